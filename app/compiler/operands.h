#pragma once
// Where the operands of each function lie in its parameter record, and which compile
// pass checks them, in checking order. One row per function number; the passes read
// nothing about a function's record but what its row says.
//
// This is the compiler's view of the operands. The Goto searches keep their own view
// on purpose: the compiler skips some fields they count (the count of Right/Left
// String, Run's parameters, the board number of CT Bus Connect) and resolves Insert
// Record's out-of-range label, which they do not look at.
#include "app/model/parmrecords.h"
#include "app/model/records.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tolmar::compiler {

// A field of a working record, reached through the record of its function; `index`
// picks the element of an array field and is ignored by a plain field.
template <class T>
using FieldAt = T& (*)(AnyParm& record, int index);

// When a variable operand counts.
enum class VarGate {
    Always,
    IfNamed, // only when its name is not empty
    WhenSet, // only while the flag field is not 0
};

struct VariableOperand {
    FieldAt<Variable> field;
    int first = 0; // the elements first .. first + count - 1 of an array field
    int count = 1;
    VarGate gate = VarGate::Always;
    FieldAt<Long> flag = nullptr;
};

// Where a path operand's path type comes from.
enum class PathTypeFrom {
    Function,       // fixed by the function: `fixedType`
    Record,         // the record's PathType, which must be 'A' to 'E'
    RecordOrNone,   // the same, where 0 means the line has no path operands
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
};

struct FunctionOperands {
    bool namesFunction = false;
    std::vector<VariableOperand> variables{};
    bool whereRows = false; // the WHERE rows of the record-selecting database functions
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

} // namespace tolmar::compiler
