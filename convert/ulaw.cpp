// u-law (G.711) on 16-bit samples.
#include "codecs.h"
#include "pcm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace sndwarp {

namespace {

constexpr int kClip = 32635;
constexpr int kBias = 132;

// A biased magnitude's exponent (the position of its highest bit above bit 7) and
// mantissa (the four bits below that bit) depend only on its bits above the lowest
// three, so the encoder looks them up by those.
constexpr auto kSegmentCodes = [] {
    std::array<std::uint8_t, ((kClip + kBias) >> 3) + 1> codes{};
    for (std::size_t i = kBias >> 3; i < codes.size(); ++i) {
        const auto biased = static_cast<unsigned>(i << 3);
        const int exponent = std::bit_width(biased) - 8;
        codes[i] = static_cast<std::uint8_t>(exponent << 4 | ((biased >> (exponent + 3)) & 0x0F));
    }
    return codes;
}();

} // namespace

std::uint8_t LinearToULaw(std::int16_t sample)
{
    const int sign = sample < 0 ? 0x80 : 0;
    const int magnitude = std::min(sample < 0 ? -sample : static_cast<int>(sample), kClip);
    return static_cast<std::uint8_t>(~(sign | kSegmentCodes[static_cast<std::size_t>(magnitude + kBias) >> 3]));
}

std::int16_t ULawToLinear(std::uint8_t code)
{
    const int u = static_cast<std::uint8_t>(~code);
    const int exponent = (u >> 4) & 7;
    const int mantissa = u & 0x0F;
    const int magnitude = ((mantissa * 8 + kBias) << exponent) - kBias;
    return static_cast<std::int16_t>((u & 0x80) ? -magnitude : magnitude);
}

std::int16_t SNQ_CompressULAW(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                              std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                              std::uint32_t* outCount)
{
    auto& b = CheckBlock<PcmControlBlock>(block, TagULawCompress, "SNQ_CompressULAW");
    b.Count = 0; // a code left over from the previous call is dropped
    PackBytes(b, in, inCount, inUsed, out, capacity, outCount, LinearToULaw);
    return 1;
}

std::int16_t SNQ_ExpandULAW(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                            std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                            std::uint32_t* outCount)
{
    auto& b = CheckBlock<PcmControlBlock>(block, TagULawExpand, "SNQ_ExpandULAW");
    UnpackBytes(b, in, inCount, inUsed, out, capacity, outCount, ULawToLinear);
    return 1;
}

} // namespace sndwarp
