#pragma once
// Where the operands of each function lie in its parameter record: its variables, path
// variables, table name and goto labels, each kind in the order it is checked. One row
// per function number. The compile passes check these operands and the searches
// (searches.h) look for a name among them; neither reads anything about a record's
// operands but what its row says.
//
// The two readers differ on a few operands, and the row marks them: the compiler leaves
// some variables the searches count unchecked (VariableOperand::check), and it resolves
// Insert Record's out-of-range label, which no search looks at (LabelOperand::searched).
#include "parmrecords.h"
#include "records.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tolmar {

// A field of a working record, reached through the record of its function; `index`
// picks the element of an array field and is ignored by a plain field.
template <class T>
using FieldAt = T& (*)(AnyParm& record, int index);

// When a line uses a variable operand. Each reader judges "named" as it compares names:
// the compile by the value (a field of blanks without its NUL is empty too), the
// searches by the whole field (only the empty value itself is empty).
enum class VarGate {
    Always,
    IfNamed, // only when its name is not empty
    WhenSet, // only while the flag field (element k for element k) is not 0
};

// What the compile does with a variable operand.
enum class CompilerCheck {
    AsGated,   // checked whenever the line uses it
    IfNamed,   // checked only when its name is not empty, whatever the gate says
    Unchecked, // never checked (the WHERE rows' variables are checked with their rows)
};

struct VariableOperand {
    FieldAt<Variable> field;
    int first = 0; // the elements first .. first + count - 1 of an array field
    int count = 1;
    VarGate gate = VarGate::Always;
    FieldAt<Long> flag = nullptr;
    CompilerCheck check = CompilerCheck::AsGated;
};

// Where a path operand's path type comes from.
enum class PathTypeFrom {
    Function,       // fixed by the function: `fixedType`
    Record,         // the record's PathType, which must be a path type code
    RecordOrNone,   // the same, where 0 means the compile checks no path operand of the line
};

struct PathOperand {
    FieldAt<FixedText<28>> field;
    int first = 0;
    int count = 1;
    PathTypeFrom typeFrom = PathTypeFrom::Function;
    Long fixedType = 0;
    FieldAt<Long> recordType = nullptr;
    FieldAt<Long> flag = nullptr; // when set, element k counts only while flag(k) is not 0
};

struct LabelOperand {
    FieldAt<FixedText<16>> label;
    FieldAt<Long> lineNo;
    int first = 0;
    int count = 1;
    bool required = false; // resolved (and so reported) even when empty
    bool inPlace = false;  // reported under the pass's own title, not the GetLineNo one
    bool searched = true;  // false: resolved by the compile, but no search looks at it
};

struct FunctionOperands {
    bool namesFunction = false;
    std::vector<VariableOperand> variables{};
    bool whereRows = false; // the WHERE rows of the record-selecting database functions
                            // (their variables are listed, unchecked, in `variables`)
    std::vector<PathOperand> paths{};
    FieldAt<FixedText<16>> table = nullptr;
    std::vector<LabelOperand> labels{};
};

// The row of a function number; a number that names no function (also one outside
// 0..55) gets a row with namesFunction false.
const FunctionOperands& OperandsOf(int funcNo);

// ---- Field accessors, one instantiation per record field ----

namespace detail {

template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Record = C;
    using Field = T;
};

template <class T> struct ElementOf {
    static T& at(T& field, int) { return field; }
};
template <class T, std::size_t N> struct ElementOf<std::array<T, N>> {
    static T& at(std::array<T, N>& field, int index) { return field[static_cast<std::size_t>(index)]; }
};

} // namespace detail

template <auto Member>
auto& FieldOf(AnyParm& record, int index)
{
    using M = detail::MemberOf<decltype(Member)>;
    return detail::ElementOf<typename M::Field>::at(std::get<typename M::Record>(record).*Member, index);
}

template <auto Member>
FixedText<16>& LabelOf(AnyParm& record, int index) { return FieldOf<Member>(record, index).Label; }

template <auto Member>
Long& LineNoOf(AnyParm& record, int index) { return FieldOf<Member>(record, index).LineNo; }

} // namespace tolmar
