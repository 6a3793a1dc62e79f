// Passes 4 and 5: no label may be borne by two lines, then every label operand gets
// the number of the line that bears its label, written back into the line's buffer.
// Both go through one index of the lines' labels, so a compile stays linear in the
// number of lines.
#include "passes.h"

#include "app/model/programerror.h"

#include <optional>
#include <unordered_map>

namespace tolmar::compiler {
namespace {

// Labels compare by value, exactly: letter case and blanks before the NUL count.
class LabelIndex {
public:
    explicit LabelIndex(const Application& app)
    {
        const int count = LinesToCompile(app);
        for (int j = 0; j < count; ++j) {
            const std::string_view label = FieldValue(app.Lines[j].Label);
            if (label.empty())
                continue;
            auto [it, added] = first_.try_emplace(label, j);
            // Lines come in ascending order, so the first pair found for a first line
            // has the lowest second line.
            if (!added && (!duplicate_ || it->second < duplicate_->first))
                duplicate_ = {it->second, j};
            last_[label] = j;
        }
    }

    // The line that bears the label; no line bears the empty label.
    std::optional<int> LineOf(std::string_view label) const
    {
        const auto it = last_.find(label);
        return it == last_.end() ? std::nullopt : std::optional<int>(it->second);
    }

    // The first pair of lines bearing one label: the lowest first line, then the
    // lowest second line.
    const std::optional<std::pair<int, int>>& FirstDuplicate() const { return duplicate_; }

private:
    // Keys view the labels in the line records, which these passes do not change.
    std::unordered_map<std::string_view, int> first_, last_;
    std::optional<std::pair<int, int>> duplicate_;
};

// Writes the number of the line that bears the label into lineNo, or reports the
// operand's line under the title given and leaves lineNo as it was.
bool FindLabel(const LabelIndex& labels, EditorView& view, std::string_view label, Long& lineNo, int currentLine,
               const char* title)
{
    if (const std::optional<int> target = labels.LineOf(label)) {
        lineNo = *target;
        return true;
    }
    ReportOnLine(view, currentLine, "Label '" + std::string(label) + "' not found in line" + SignedText(currentLine),
                 title);
    return false;
}

bool GetLineNo(const LabelIndex& labels, EditorView& view, std::string_view label, Long& lineNo, int currentLine)
{
    return FindLabel(labels, view, label, lineNo, currentLine, "Compilation Error - GetLineNo");
}

bool ResolveLabels(const LabelIndex& labels, EditorView& view, int line, const LabelOperand& operand, AnyParm& record)
{
    for (int k = operand.first; k < operand.first + operand.count; ++k) {
        const std::string_view label = FieldValue(operand.label(record, k));
        if (label.empty() && !operand.required)
            continue; // keeps the line number it holds
        Long& lineNo = operand.lineNo(record, k);
        const bool found = operand.inPlace ? FindLabel(labels, view, label, lineNo, line, kCompilationError)
                                           : GetLineNo(labels, view, label, lineNo, line);
        if (!found)
            return false;
    }
    return true;
}

} // namespace

bool DuplicatedLabels(Application& app, EditorView& view)
{
    const LabelIndex labels(app);
    const auto& pair = labels.FirstDuplicate();
    if (!pair)
        return false;
    const auto [i, j] = *pair;
    ReportOnLine(view, i, "Label '" + std::string(FieldValue(app.Lines[i].Label)) + "' duplicated in line" +
                              SignedText(i) + " and" + SignedText(j));
    return true;
}

bool UpdateLabels(Application& app, EditorView& view)
{
    const LabelIndex labels(app);
    const auto hasLabels = [](const FunctionOperands& ops) { return !ops.labels.empty(); };
    return ForEachLine(app, view, hasLabels, [&](int line, const FunctionOperands& ops, AnyParm& record) {
        for (const LabelOperand& operand : ops.labels) {
            if (!ResolveLabels(labels, view, line, operand, record))
                return false;
        }
        // Stored also when every label was empty: the buffer then gets the same bytes.
        UpdateFuncParm(app, line, app.Lines[line].FuncNo);
        return true;
    });
}

} // namespace tolmar::compiler
