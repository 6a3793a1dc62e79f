// Variable and label lists, typed constants and label tags.
#include "app/lineedit/fieldtext.h"
#include "app/lineedit/lists.h"
#include "app/model/application.h"
#include "app/model/programerror.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tolmar {
namespace {

// A typed number: optional sign, digits, at most one decimal point, at least one digit,
// blanks around it allowed, nothing else. Typing is filtered, but pasted text is not, and
// a text that is not a number must be refused rather than stored as some other value.
struct TypedNumber {
    bool negative = false;
    std::string whole;    // digits before the point, leading zeros removed
    std::string fraction; // digits after the point
};

std::optional<TypedNumber> ParseNumber(const std::string& typed)
{
    const std::string t = TrimBlanks(typed);
    TypedNumber n;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        n.negative = t[i++] == '-';
    bool point = false;
    bool digits = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            (point ? n.fraction : n.whole) += c;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    n.whole.erase(0, n.whole.find_first_not_of('0') == std::string::npos ? n.whole.size() : n.whole.find_first_not_of('0'));
    return n;
}

// The decimal text of a whole number within the Long range, or nothing.
std::optional<std::string> LongConstant(const std::string& typed)
{
    const auto n = ParseNumber(typed);
    if (!n || n->fraction.find_first_not_of('0') != std::string::npos || n->whole.size() > 10)
        return std::nullopt;
    const long long v = (n->negative ? -1 : 1) * (n->whole.empty() ? 0LL : std::stoll(n->whole));
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return std::to_string(v);
}

// The decimal text of a Double as the listings write numbers: 15 significant digits, no
// zero before the point of a number below one (".5"), no trailing zeros.
std::optional<std::string> DoubleConstant(const std::string& typed)
{
    if (!ParseNumber(typed))
        return std::nullopt;
    const std::string t = TrimBlanks(typed);
    errno = 0;
    const double v = std::strtod(t.c_str(), nullptr);
    if (errno == ERANGE && std::fabs(v) > 1.0)
        return std::nullopt;
    if (!std::isfinite(v))
        return std::nullopt;
    if (v == 0.0)
        return std::string("0");
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", v);
    std::string s = buffer;
    if (s.compare(0, 2, "0.") == 0)
        s.erase(0, 1);
    else if (s.compare(0, 3, "-0.") == 0)
        s.erase(1, 1);
    return s;
}

bool IsDeclaredName(const Application& app, const std::string& entry)
{
    return std::any_of(app.PrgHdr_Variable.begin(), app.PrgHdr_Variable.end(),
                       [&](const Variable& v) { return !v.Name.isEmpty() && IsListedAs(v.Name.view(), entry); });
}

} // namespace

void GetListBoxVar(const Application& app, bool showLong, bool showDouble, bool showString,
                   ComboBox& combo, const Variable& value)
{
    combo.Clear();
    bool selected = false;
    const bool show[3] = {showLong, showDouble, showString};
    for (const Variable& v : app.PrgHdr_Variable) {
        // A file may name a slot whose type says it is free; it is not offered.
        if (v.Name.isEmpty() || v.Type == dtEmpty)
            continue;
        if (v.Type < dtLong || v.Type > dtString)
            ProgramError("Illegal PrgHdr_Variable.Type " + SignedText(v.Type) + " in Global GetListBoxVar.");
        if (!show[v.Type])
            continue;
        const int index = combo.AddItem(ListedText(v.Name.view()));
        if (value.Type == v.Type && value.Name == v.Name) {
            combo.Select(index);
            selected = true;
        }
    }
    switch (value.Type) {
    case dtLongConst: case dtDoubleConst: case dtStringConst:
        combo.SetText(value.Name.value());
        break;
    default:
        // The value comes from a line's record, which a damaged file can fill with any
        // type: one that names no variable is shown like a variable no longer declared.
        if (!selected)
            combo.Select(0);
        break;
    }
}

bool AssignListBoxVar(const Application& app, const ComboBox& combo, Long dataType, Variable& value)
{
    static const char* const kTypeWords[] = {"LONG", "DOUBLE", "STRING"};
    if (dataType == dtEmpty) {
        // A list without entries (fewer data types offered than declared) has nothing to copy.
        if (combo.listIndex < 0)
            return false;
        value = app.PrgHdr_Variable[GetListboxVarNo(app, combo)];
        return true;
    }
    if (dataType < dtLong || dataType > dtString)
        ProgramError("Illegal datatype " + SignedText(dataType) + " in Global AssignListBoxVar.");
    const bool blank = RTrimBlanks(combo.text).empty();
    if (combo.listIndex >= 0) {
        // A damaged file can declare a name of blanks only, which its entry shows as
        // nothing; only a blank choice that names no declared variable is impossible.
        if (blank && !IsDeclaredName(app, combo.text))
            ProgramError(std::string("Illegal parameter ") + kTypeWords[dataType] + " in Global AssignListBoxVar.");
        value = app.PrgHdr_Variable[GetListboxVarNo(app, combo)];
        return true;
    }
    std::optional<std::string> name;
    switch (dataType) {
    case dtLong: name = LongConstant(combo.text); break;
    case dtDouble: name = DoubleConstant(combo.text); break;
    default: name = combo.text; break;
    }
    if (!name || !FitsField(*name, decltype(value.Name)::width))
        return false;
    value.Type = dataType + dtLongConst;
    value.Name.set(*name);
    return true;
}

int GetListboxVarNo(const Application& app, const ComboBox& combo)
{
    const std::string name = RTrimBlanks(combo.text);
    int found = -1;
    for (int i = 0; i < kMaxVariables; ++i) {
        const Variable& v = app.PrgHdr_Variable[i];
        if (!v.Name.isEmpty() && IsListedAs(v.Name.view(), name))
            found = i;
    }
    if (found < 0)
        ProgramError("Variable name '" + name + "' not found in Global GetListboxVarNo.");
    return found;
}

void GetListBoxLabel(const Application& app, ComboBox& combo, const FixedText<16>& label)
{
    combo.Clear();
    for (int i = 0; i < app.LineCount; ++i) {
        if (!app.Lines[i].Label.isEmpty())
            combo.AddItem(app.Lines[i].Label.value());
    }
    const std::string wanted = label.value();
    int selected = -1;
    for (int j = 0; j < combo.ListCount(); ++j) {
        if (combo.items[j] == wanted)
            selected = j;
    }
    if (selected >= 0)
        combo.Select(selected);
    else
        combo.SetText(wanted);
}

bool ReadLabel(const ComboBox& combo, FixedText<16>& label)
{
    return WriteField(label, TrimBlanks(combo.text));
}

bool RequiredLabelMissing(ComboBox& combo)
{
    if (!RTrimBlanks(combo.text).empty())
        return false;
    combo.SetText({});
    return true;
}

std::string AppendLabelParm(const std::string& text, const std::string& prefix, const FixedText<16>& label)
{
    const std::string value = label.value();
    return value.empty() ? RTrimBlanks(text) : text + prefix + value;
}

} // namespace tolmar
