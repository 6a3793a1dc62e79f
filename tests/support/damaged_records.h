#pragma once
// Records as a file may bring them: the reader accepts any value in a coded field and
// only insists that every text field keeps its NUL. A damaged record keeps some fields
// of the record it starts from (so valid names meet invalid codes) and fills the others
// with values near the ends of the name tables or anything at all.
#include "app/model/application.h"
#include "app/model/image.h"

#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tolmar::test {

// A number a coded field may hold: small ones either side of every table's ends
// (path type codes 65..69 included), the extremes, or any 32 bits.
inline std::int64_t AnyStoredNumber(std::mt19937& random)
{
    switch (random() % 5) {
    case 0: return static_cast<std::int64_t>(random() % 20) - 10;
    case 1: return static_cast<std::int64_t>(random() % 100) - 10;
    case 2: return random() % 2 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
    default: return static_cast<std::int32_t>(random());
    }
}

// Overwrites `record` (an image of the function's record) field by field: each number or
// text is kept or replaced at random; a replaced text is any bytes, its NUL, then blanks.
inline void DamageRecordImage(int funcNo, Byte* record, std::mt19937& random)
{
    AnyParm shape = InitialRecord(funcNo);
    std::visit([&](auto& r) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (!std::is_same_v<R, std::monostate>) {
            std::size_t offset = 0;
            auto leaf = [&](auto& value, std::size_t at) {
                using U = std::remove_cvref_t<decltype(value)>;
                if (random() % 2)
                    return;
                if constexpr (std::is_same_v<U, Long>) {
                    PutLong(record + at, static_cast<Long>(AnyStoredNumber(random)));
                } else if constexpr (std::is_same_v<U, Integer>) {
                    PutInteger(record + at, static_cast<Integer>(AnyStoredNumber(random)));
                } else {
                    const std::size_t length = random() % U::width;
                    for (std::size_t i = 0; i < U::width; ++i)
                        record[at + i] = i < length ? static_cast<Byte>(random()) : i == length ? 0 : ' ';
                }
            };
            image_detail::Walk(r, offset, leaf);
        }
    }, shape);
}

// Damages the record in line `line`'s buffer.
inline void DamageLine(Application& app, int line, std::mt19937& random)
{
    DamageRecordImage(app.Lines[line].FuncNo, app.FuncParmBuffer[line].data(), random);
}

// A name as only a file holds it: a blank before its NUL, or a NUL inside.
template <std::size_t N>
void DamageName(FixedText<N>& field, std::mt19937& random)
{
    std::string name = field.value();
    if (name.empty() || random() % 2)
        name += ' ';
    else
        name[random() % name.size()] = '\0';
    if (name.size() < N) {
        std::copy(name.begin(), name.end(), field.bytes.begin());
        field.bytes[name.size()] = '\0';
    }
}

// Damages the name of one of `items` whose name is set; `nameOf` picks the name field.
template <class Items, class NameOf>
void DamageOneName(Items& items, std::size_t count, NameOf nameOf, std::mt19937& random)
{
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < count; ++i) {
        if (!nameOf(items[i]).isEmpty())
            named.push_back(i);
    }
    if (!named.empty())
        DamageName(nameOf(items[named[random() % named.size()]]), random);
}

// Damages the name of one declared variable, one path variable and one line label, and
// sometimes leaves a named variable slot with the type of a free one (the reader admits it).
inline void DamageSomeNames(Application& app, std::mt19937& random)
{
    DamageOneName(app.PrgHdr_Variable, kMaxVariables, [](Variable& v) -> auto& { return v.Name; }, random);
    if (random() % 4 == 0) {
        std::vector<Variable*> named;
        for (Variable& v : app.PrgHdr_Variable) {
            if (!v.Name.isEmpty())
                named.push_back(&v);
        }
        if (!named.empty())
            named[random() % named.size()]->Type = dtEmpty;
    }
    DamageOneName(app.PrgHdr_PathVariable, kPathVariableEntries, [](PathVariable& p) -> auto& { return p.Name; }, random);
    DamageOneName(app.Lines, std::size_t(app.LineCount), [](FuncLine& l) -> auto& { return l.Label; }, random);
}

// The record of a line in hex, for a failure message that can be replayed.
inline std::string RecordHex(const Application& app, int line)
{
    std::ostringstream out;
    const auto& buffer = app.FuncParmBuffer[line];
    for (Long i = 0; i < FuncRecLen(app.Lines[line].FuncNo); ++i)
        out << std::hex << std::setw(2) << std::setfill('0') << int(buffer[i]);
    return out.str();
}

} // namespace tolmar::test
