// The operand table against the record layouts: for every function number, its
// variables, path variables, table and labels as the compiler and the searches know
// them, with the marks on the operands only one of them reads, written out by hand.
#include "app/model/operands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace tolmar {
namespace {

using Names = std::vector<std::string>;

// Every element of a record's fields named by its address ("Var(1)", "OnError",
// "OnError.LineNo", "Labels(3)"), and the elements that are of an operand's kind.
class Layout {
public:
    // std::visit dispatches on the record's alternative. An empty record adds nothing, a LabelRef
    // is handled on its own, and any other record type lists its fields through R::fields.
    explicit Layout(AnyParm& record)
    {
        // For a std::monostate or a LabelRef, the non-template Walk is an exact match, so overload
        // resolution prefers it over the template.
        std::visit([this](auto& r) { Walk(r); }, record);
    }

    // An address that is not in the map reads as "?". An operand accessor that points at no listed
    // field therefore shows as "?" and fails the comparison.
    std::string NameOf(const void* address) const
    {
        const auto it = names_.find(address);
        return it == names_.end() ? "?" : it->second;
    }

    // Each list is filled in field order, with arrays expanded index by index.
    Names variables, labels, paths, tables;

private:
    void Walk(std::monostate&) {}

    // The record of Goto is a LabelRef: the record itself is the label.
    void Walk(LabelRef& r)
    {
        // Both members are named so that function 10's operand describes itself as "Label ->
        // LineNo".
        names_[&r.Label] = "Label";
        names_[&r.LineNo] = "LineNo";
        labels.push_back("Label");
    }

    template <class R>
    void Walk(R& r)
    {
        // R::fields calls the callback once per field with its name and a reference into this
        // record. The recorded addresses are therefore those of the record passed in.
        R::fields(r, [this](const char* name, auto& field) { Add(name, field); });
    }

    template <class T>
    void Add(const std::string& name, T& field)
    {
        // A field that has size() and indexing but no view() is treated as an array and named per
        // element. For example, a three-element Var gives "Var(0)", "Var(1)" and "Var(2)". Fixed
        // texts have view(), so each one stays a single element.
        if constexpr (requires { field.size(); field[0]; } && !requires { field.view(); }) {
            for (std::size_t k = 0; k < field.size(); ++k)
                One(name + "(" + std::to_string(k) + ")", field[k]);
        } else {
            One(name, field);
        }
    }

    template <class T>
    void One(const std::string& name, T& element)
    {
        // Every element's address is recorded, whatever its kind. This lets NameOf name flag and
        // type fields such as "Play(0)" or "PathType" that are in none of the lists.
        names_[&element] = name;
        if constexpr (std::is_same_v<T, Variable>) {
            variables.push_back(name);
        } else if constexpr (std::is_same_v<T, LabelRef>) {
            // A LabelRef field also maps its LineNo, giving pairs like "OnError" and
            // "OnError.LineNo".
            names_[&element.LineNo] = name + ".LineNo";
            labels.push_back(name);
        } else if constexpr (std::is_same_v<T, FixedText<28>>) {
            paths.push_back(name);
        } else if constexpr (std::is_same_v<T, FixedText<16>>) {
            // Of the 16-character texts, only label entries and the table name count as operands.
            // Any other field of that size lands in no list.
            if (name.starts_with("Labels("))
                labels.push_back(name);
            else if (name == "TableName")
                tables.push_back(name);
        }
    }

    // The map is keyed by address. The record given to the constructor must therefore stay alive
    // and unmoved while lookups are made.
    std::map<const void*, std::string> names_;
};

struct Described {
    Names variables, paths;
    std::string table;
    Names labels;
    bool whereRows = false;
};

// The row of a function in the words of the expected table below.
Described Describe(int funcNo)
{
    // The Layout and every accessor below use this same record object, so the addresses they yield
    // can be matched.
    AnyParm record = InitialRecord(funcNo);
    const Layout layout(record);
    const FunctionOperands& ops = OperandsOf(funcNo);
    Described d;
    d.whereRows = ops.whereRows;
    for (const VariableOperand& v : ops.variables) {
        // An operand covers indices first to first + count - 1. For example, first 0 and count 2
        // give k = 0 and k = 1.
        for (int k = v.first; k < v.first + v.count; ++k) {
            std::string text = layout.NameOf(&v.field(record, k));
            if (v.gate == VarGate::IfNamed)
                text += " if named";
            if (v.gate == VarGate::WhenSet)
                text += " when " + layout.NameOf(&v.flag(record, k));
            if (v.check == CompilerCheck::IfNamed)
                text += " [compiled if named]";
            if (v.check == CompilerCheck::Unchecked)
                text += " [not compiled]";
            d.variables.push_back(text);
        }
    }
    for (const PathOperand& p : ops.paths) {
        for (int k = p.first; k < p.first + p.count; ++k) {
            std::string text = layout.NameOf(&p.field(record, k));
            if (p.typeFrom == PathTypeFrom::Function)
                text += " " + std::string(1, static_cast<char>(p.fixedType));
            else
                text += " of " + layout.NameOf(&p.recordType(record, 0));
            if (p.typeFrom == PathTypeFrom::RecordOrNone)
                text += " or none";
            // The flag accessor is only called when present, giving "PathVar(0) D when Play(0)".
            if (p.flag)
                text += " when " + layout.NameOf(&p.flag(record, k));
            d.paths.push_back(text);
        }
    }
    if (ops.table)
        d.table = layout.NameOf(&ops.table(record, 0));
    for (const LabelOperand& l : ops.labels) {
        for (int k = l.first; k < l.first + l.count; ++k) {
            // Each label pairs its text field with its line-number field, for example "Labels(1)
            // -> LabelLines(1)" or "OnError -> OnError.LineNo".
            std::string text = layout.NameOf(&l.label(record, k)) + " -> " + layout.NameOf(&l.lineNo(record, k));
            if (l.required)
                text += " required";
            if (l.inPlace)
                text += " in place";
            if (!l.searched)
                text += " [not searched]";
            d.labels.push_back(text);
        }
    }
    return d;
}

// "Var(0)" .. "Var(first + count - 1)", each followed by `tail`.
Names Seq(const std::string& name, int first, int count, const std::string& tail = "")
{
    // Seq("Var", 0, 2) gives "Var(0)" and "Var(1)". Seq("PathVar", 0, 2, " of PathType") appends
    // the tail to each.
    Names out;
    for (int k = first; k < first + count; ++k)
        out.push_back(name + "(" + std::to_string(k) + ")" + tail);
    return out;
}

// Labels(k) with LabelLines(k), k = first .. first + count - 1.
Names Entries(int first, int count, const std::string& tail = "")
{
    // Entries(1, 1, " in place") gives the single text "Labels(1) -> LabelLines(1) in place".
    Names out;
    for (int k = first; k < first + count; ++k) {
        const std::string i = "(" + std::to_string(k) + ")";
        out.push_back("Labels" + i + " -> LabelLines" + i + tail);
    }
    return out;
}

// Ref("OnTimeout", " required") gives "OnTimeout -> OnTimeout.LineNo required". This is the same
// naming One uses for a LabelRef field.
Names Ref(const std::string& name, const std::string& tail = "") { return {name + " -> " + name + ".LineNo" + tail}; }

// Parts are joined in order. Order matters because the descriptions are compared as vectors.
Names Cat(std::initializer_list<Names> parts)
{
    Names out;
    for (const Names& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Expected {
    int no;
    Names variables, paths;
    std::string table;
    Names labels;
    bool whereRows = false;
};

std::vector<Expected> ExpectedRows()
{
    // These five flag-gated, uncompiled variables are shared by functions 27, 29 and 34, the rows
    // marked whereRows.
    Names whereRows;
    for (int k = 0; k < 5; ++k)
        whereRows.push_back("Var(" + std::to_string(k) + ") when FieldNo(" + std::to_string(k) + ") [not compiled]");
    // Functions 28 and 31 to 33 share this error and no-data label pair.
    const Names dbMove = Cat({Ref("OnError"), Ref("OnNoData")});
    const Names none;
    // The rows cover every function number from 0 to 55 except 22, 23, 35 and 42. Within each row,
    // the lists must follow the operand table's own order.
    return {
        {0, Seq("Var", 0, 2), none, "", Ref("OnError")},
        {1, none, Seq("PathVar", 0, 2, " of PathType"), "", none},
        {2, Seq("Var", 0, 3), none, "", Ref("OnError")},
        {3, Seq("Var", 0, 2), none, "", Cat({Entries(0, 1, " required in place"), Entries(1, 1, " in place")})},
        {4, none, none, "", none},
        {5, {"Number"}, none, "", Entries(0, 7)},
        {6, {"Var"}, none, "", none},
        {7, {"Var"}, none, "", Cat({Ref("OnHangup"), Ref("OnError"), Ref("OnTimeout", " required")})},
        {8, {"Var"}, none, "", none},
        {9, none, none, "", Cat({Ref("GosubLabel", " required"), Ref("OnError")})},
        {10, none, none, "", {"Label -> LineNo required"}},
        {11, {"Var"}, none, "", none},
        {12, {"FileVar [compiled if named]"}, {"PathVar B"}, "",
         Cat({Ref("OnHangup"), Ref("OnError"), Ref("OnSilence", " required")})},
        {13, none, none, "", none},
        {14, none, none, "", Ref("OnError")},
        {15, none, none, "", none},
        {16, {"Var"}, {"PathVar(0) D when Play(0)", "PathVar(1) D when Play(1)", "PathVar(2) C"}, "", Ref("OnHangup")},
        {17, Cat({Seq("ExpVar", 0, 25, " if named"), {"FileVar"}}), {"ExportPath A"}, "", Ref("OnError")},
        {18, none, {"PathVar D"}, "", Cat({Ref("OnHangup"), Ref("OnError")})},
        {19, {"CallerIDVar when GetCallerID", "CalledIDVar when GetCalledID"}, none, "", Ref("OnceADayLabel")},
        {20, none, none, "", Entries(0, 19)},
        {21, {"FileVar [compiled if named]"}, {"PathVar B"}, "", Cat({Ref("OnHangup"), Ref("OnError")})},
        {24, none, none, "TableName", Cat({Ref("OnBusy"), Ref("OnError")})},
        {25, none, none, "TableName", Ref("OnError")},
        {26, none, none, "TableName", Ref("OnError")},
        {27, whereRows, none, "TableName", Ref("OnError"), true},
        {28, none, none, "TableName", dbMove},
        {29, whereRows, none, "TableName", Ref("OnError"), true},
        {30, none, none, "TableName", Cat({Ref("OnError"), Ref("OnNoData", " [not searched]")})},
        {31, none, none, "TableName", dbMove},
        {32, none, none, "TableName", dbMove},
        {33, none, none, "TableName", dbMove},
        {34, whereRows, none, "TableName", Ref("OnError"), true},
        {36, {"Var"}, none, "", none},
        {37, {"Number"}, none, "", Cat({Ref("OnNoDialTone"), Ref("OnError")})},
        {38, {"Var"}, none, "TableName", Ref("OnError")},
        {39, {"Var"}, none, "TableName", Ref("OnError")},
        {40, none, none, "TableName", Ref("OnError")},
        {41, {"Var"}, none, "", none},
        {43, none, none, "", none},
        {44, Seq("Var", 0, 2), none, "", none},
        {45, Seq("Var", 0, 2), none, "", none},
        {46, Cat({Seq("Var", 0, 2), {"Var(2) [not compiled]"}}), none, "", none},
        {47, Cat({Seq("Var", 0, 2), {"Var(2) [not compiled]"}}), none, "", none},
        {48, Seq("Var", 0, 3), none, "", none},
        {49, none, {"PathVar of PathType"}, "", Entries(0, 2, " in place")},
        {50, {"FileVar"}, {"PathVar of PathType"}, "", Entries(0, 2, " in place")},
        {51, {"FileVar"}, {"PathVar of PathType"}, "", Entries(0, 2, " in place")},
        {52, {"Var"}, none, "", none},
        {53, {"Program", "Parameters [not compiled]"}, {"PathVar E"}, "", Ref("OnError")},
        {54, Cat({Seq("Var", 0, 4), {"Var(4) [not compiled]"}}), none, "", Ref("OnError")},
        {55, Seq("Var", 0, 8), Seq("PathVar", 0, 4, " of PathType or none"), "TableName", Entries(0, 8)},
    };
}

// The fields of a layout that are of an operand's kind but no operand.
const std::map<int, Names> kNoOperands = {{55, {"Func"}}};

// The field an operand description names: its first word.
std::string FieldIn(const std::string& description) { return description.substr(0, description.find(' ')); }

TEST(OperandTable, EveryFunctionAsItsOperandsAreListed)
{
    const std::vector<Expected> rows = ExpectedRows();
    // Adding or dropping a row breaks this count before any row is checked.
    ASSERT_EQ(rows.size(), 52u);
    for (const Expected& e : rows) {
        SCOPED_TRACE("function " + std::to_string(e.no));
        // ASSERT returns from the whole test, so a listed number that names no function stops the
        // remaining rows from being checked.
        ASSERT_TRUE(OperandsOf(e.no).namesFunction);
        const Described d = Describe(e.no);
        EXPECT_EQ(d.variables, e.variables);
        EXPECT_EQ(d.paths, e.paths);
        EXPECT_EQ(d.table, e.table);
        EXPECT_EQ(d.labels, e.labels);
        EXPECT_EQ(d.whereRows, e.whereRows);
    }
    // Numbers -1 and 56 lie outside 0..55. Numbers 22, 23, 35 and 42 are the gaps that have empty
    // names. Each of them must name no function and carry no operand of any kind.
    for (int no : {-1, 22, 23, 35, 42, 56}) {
        const FunctionOperands& ops = OperandsOf(no);
        EXPECT_FALSE(ops.namesFunction) << no;
        EXPECT_TRUE(ops.variables.empty() && ops.paths.empty() && ops.labels.empty() && !ops.table) << no;
    }
}

// Each Variable, LabelRef, label entry, String*28 path field and table name of a record
// is an operand exactly once, unless it is one of the listed non-operands.
TEST(OperandTable, EveryOperandFieldOfEachRecordAppearsOnce)
{
    for (int no = 0; no < kFuncCount; ++no) {
        // Only numbers accepted by IsFunctionNumber are compared here.
        if (!IsFunctionNumber(no))
            continue;
        SCOPED_TRACE("function " + std::to_string(no));
        AnyParm record = InitialRecord(no);
        const Layout layout(record);
        const Described d = Describe(no);

        // Each description is counted under its first word, the field name. An operand listed
        // twice therefore counts 2 and fails against the 1 recorded in fields.
        std::map<std::string, int> listed;
        for (const Names* kind : {&d.variables, &d.paths, &d.labels}) {
            for (const std::string& operand : *kind)
                ++listed[FieldIn(operand)];
        }
        if (!d.table.empty())
            ++listed[d.table];

        // Each field of an operand kind counts once. LineNo members are in no list, because labels
        // are keyed by their text field.
        std::map<std::string, int> fields;
        for (const Names* kind : {&layout.variables, &layout.paths, &layout.labels, &layout.tables}) {
            for (const std::string& field : *kind)
                fields[field] = 1;
        }
        // Function 55's "Func" is of an operand kind but is not an operand, so it is dropped
        // before the comparison.
        if (const auto it = kNoOperands.find(no); it != kNoOperands.end()) {
            for (const std::string& field : it->second)
                fields.erase(field);
        }
        // Equal maps mean that every operand names a field of an operand kind, and every such
        // field is named exactly once.
        EXPECT_EQ(listed, fields);
    }
}

} // namespace
} // namespace tolmar
