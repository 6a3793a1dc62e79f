// A-law with the G.711 segment layout but this format's own sign: bit 7 of a code is set
// for a negative sample, the reverse of G.711. Files of the voice boards use it, so the
// compressor and the expander both keep it.
#include "codecs.h"
#include "pcm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace sndwarp {

namespace {

// A magnitude's 7-bit level depends only on its bits above the lowest four (no segment
// keeps more mantissa than that), so the encoder looks the positive code up by them.
constexpr auto kPositiveCodes = [] {
    std::array<std::uint8_t, (32767 >> 4) + 1> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto m = static_cast<unsigned>(i << 4);
        const int segment = std::max(static_cast<int>(std::bit_width(m)) - 8, 0); // 0 below 256, 7 from 16384
        const unsigned level = segment == 0 ? m >> 4 : (segment << 4) + ((m >> (segment + 3)) & 0x0F);
        codes[i] = static_cast<std::uint8_t>(level ^ 0x55);
    }
    return codes;
}();

} // namespace

std::uint8_t LinearToALaw(std::int16_t sample)
{
    const int m = sample == -32768 ? 32767 : (sample < 0 ? -sample : sample);
    const int sign = sample < 0 ? 0x80 : 0;
    return static_cast<std::uint8_t>(kPositiveCodes[static_cast<std::size_t>(m) >> 4] ^ sign);
}

std::int16_t ALawToLinear(std::uint8_t code)
{
    const int a = code ^ 0x55;
    const int segment = (a >> 4) & 7;
    const int mantissa = a & 0x0F;
    const int magnitude = segment == 0 ? mantissa * 16 + 8 : (mantissa * 16 + 264) << (segment - 1);
    return static_cast<std::int16_t>((code & 0x80) ? -magnitude : magnitude);
}

std::int16_t SNQ_CompressALAW(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                              std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                              std::uint32_t* outCount)
{
    auto& b = CheckBlock<PcmControlBlock>(block, TagALawCompress, "SNQ_CompressALAW");
    b.Count = 0; // a code left over from the previous call is dropped
    PackBytes(b, in, inCount, inUsed, out, capacity, outCount, LinearToALaw);
    return 1;
}

std::int16_t SNQ_ExpandALAW(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                            std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                            std::uint32_t* outCount)
{
    auto& b = CheckBlock<PcmControlBlock>(block, TagALawExpand, "SNQ_ExpandALAW");
    UnpackBytes(b, in, inCount, inUsed, out, capacity, outCount, ALawToLinear);
    return 1;
}

} // namespace sndwarp
