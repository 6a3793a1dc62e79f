// The 24K ADPCM formats (Rhetorex 24K and OKI 24K): the 32K codecs of the same family run
// at 6000 samples per second behind a rate converter. The files hold the same packed
// words as the 32K formats; only the rate differs, so a 24K file played as 32K runs at
// four thirds of its speed.
#include "codecs.h"
#include "resample.h"
#include "rhetorex32.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <vector>

namespace sndwarp {
namespace {

struct Codec24ControlBlock : ControlBlock {
    using ControlBlock::ControlBlock;

    BlockPtr Converter; // 8 to 6 kHz for a compress block, 6 to 8 kHz for an expand block
    BlockPtr Core; // the 32K block of the same family and direction
    std::vector<std::uint16_t> Between; // the 6 kHz samples of one call
};

struct Family24 {
    std::string_view CreateRoutine;
    std::string_view Kind;
    std::int16_t CompressTag;
    std::int16_t ExpandTag;
    BlockPtr (*CreateCore)(int type);
    StageFunction* CompressCore;
    StageFunction* ExpandCore;
    // The converter and the compress core in one pass, or nullptr (see rhetorex32.h).
    decltype(Rhet32CompressResampled)* CompressResampled;
};

constexpr Family24 kRhetorex = {"SNQ_Rhet24Create", "Rhet24",           TagRhet24Compress,      TagRhet24Expand,
                                SNQ_Rhet32Create,   SNQ_CompressRhet32, SNQ_ExpandRhet32, Rhet32CompressResampled};
constexpr Family24 kOki = {"SNQ_OKI24Create", "OKI24",           TagOki24Compress, TagOki24Expand,
                           SNQ_Oki32Create,   SNQ_CompressOki32, SNQ_ExpandOki32, nullptr};

BlockPtr Create(const Family24& family, int type)
{
    if (type != 0 && type != 1)
        InvalidCreateType(family.CreateRoutine, family.Kind);
    BlockPtr block =
        NewBlock<Codec24ControlBlock>(family.CreateRoutine, type == 0 ? family.CompressTag : family.ExpandTag);
    auto& b = static_cast<Codec24ControlBlock&>(*block);
    b.Converter = SNQ_ConvertCreate(type == 0 ? Row08to06 : Row06to08);
    b.Core = family.CreateCore(type);
    return block;
}

std::uint16_t* Between(Codec24ControlBlock& b, std::size_t samples, std::string_view routine)
{
    try {
        if (b.Between.size() < samples)
            b.Between.resize(samples);
    } catch (const std::bad_alloc&) {
        OutOfMemory(routine);
    }
    return b.Between.data();
}

std::int16_t Compress(const Family24& family, std::string_view routine, ControlBlock* block,
                      const std::uint16_t* in, std::uint32_t inCount, std::uint32_t* inUsed, std::uint16_t* out,
                      std::uint32_t capacity, std::uint32_t* outCount)
{
    auto& b = CheckBlock<Codec24ControlBlock>(block, family.CompressTag, routine);
    *inUsed = 0;
    *outCount = 0;
    // n samples at 8 kHz make at most (3n + 3) / 4 at 6 kHz, which with the up to three
    // codes the core holds over from its last call fill at most 4 x Capacity codes when
    // 3n + 15 <= 16 x Capacity; so the core always codes every 6 kHz sample it is given.
    const std::uint64_t limit = std::uint64_t{16} * capacity;
    const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(inCount, limit >= 15 ? (limit - 15) / 3 : 0));
    // The converter gets room for one sample more than n can make: it takes in the last
    // samples, which only begin the next output, only while it has room for that output,
    // and the conversion never offers a stage again what the stage left.
    const auto room = static_cast<std::uint32_t>((std::uint64_t{3} * n + 3) / 4 + 1);
    if (family.CompressResampled != nullptr) {
        family.CompressResampled(b.Core.get(), b.Converter.get(), in, n, inUsed, room, out, capacity, outCount);
        return 1;
    }
    std::uint16_t* between = Between(b, room, routine);
    std::uint32_t produced = 0;
    SNQ_Convert08to06(b.Converter.get(), in, n, inUsed, between, room, &produced);
    std::uint32_t coded = 0;
    family.CompressCore(b.Core.get(), between, produced, &coded, out, capacity, outCount);
    return 1;
}

std::int16_t Expand(const Family24& family, std::string_view routine, ControlBlock* block, const std::uint16_t* in,
                    std::uint32_t inCount, std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                    std::uint32_t* outCount)
{
    auto& b = CheckBlock<Codec24ControlBlock>(block, family.ExpandTag, routine);
    *inUsed = 0;
    *outCount = 0;
    // Decode only the words whose 8 kHz samples all fit in Capacity: while the converter
    // writes c samples it takes in (phase + c M) / L samples, and each word gives four.
    const auto& converter = static_cast<const ConvertControlBlock&>(*b.Converter);
    const std::uint64_t takes = (converter.Phase + std::uint64_t{capacity} * converter.M) / converter.L;
    const auto words = static_cast<std::uint32_t>(std::min<std::uint64_t>(inCount, takes / 4));
    std::uint16_t* between = Between(b, 4 * std::size_t{words}, routine);
    std::uint32_t decoded = 0;
    family.ExpandCore(b.Core.get(), in, words, inUsed, between, 4 * words, &decoded);
    std::uint32_t converted = 0;
    SNQ_Convert06to08(b.Converter.get(), between, decoded, &converted, out, capacity, outCount);
    return 1;
}

} // namespace

BlockPtr SNQ_Rhet24Create(int type)
{
    return Create(kRhetorex, type);
}

BlockPtr SNQ_OKI24Create(int type)
{
    return Create(kOki, type);
}

std::int16_t SNQ_CompressRhet24(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                                std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                                std::uint32_t* outCount)
{
    return Compress(kRhetorex, "SNQ_CompressRhet24", block, in, inCount, inUsed, out, capacity, outCount);
}

std::int16_t SNQ_ExpandRhet24(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                              std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                              std::uint32_t* outCount)
{
    return Expand(kRhetorex, "SNQ_ExpandRhet24", block, in, inCount, inUsed, out, capacity, outCount);
}

std::int16_t SNQ_CompressOki24(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                               std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                               std::uint32_t* outCount)
{
    return Compress(kOki, "SNQ_CompressOki24", block, in, inCount, inUsed, out, capacity, outCount);
}

std::int16_t SNQ_ExpandOki24(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                             std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                             std::uint32_t* outCount)
{
    return Expand(kOki, "SNQ_ExpandOki24", block, in, inCount, inUsed, out, capacity, outCount);
}

} // namespace sndwarp
