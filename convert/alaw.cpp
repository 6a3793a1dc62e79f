// A-law with the G.711 segment layout but this format's own sign: bit 7 of a code is set
// for a negative sample, the reverse of G.711. Files of the voice boards use it, so the
// compressor and the expander both keep it.
#include "codecs.h"
#include "pcm.h"

namespace sndwarp {

std::uint8_t LinearToALaw(std::int16_t sample)
{
    const int m = sample == -32768 ? 32767 : (sample < 0 ? -sample : sample);
    int v;
    if (m >= 16384)
        v = 96 + (m >> 10);
    else if (m >= 8192)
        v = 80 + (m >> 9);
    else if (m >= 4096)
        v = 64 + (m >> 8);
    else if (m >= 2048)
        v = 48 + (m >> 7);
    else if (m >= 1024)
        v = 32 + (m >> 6);
    else if (m >= 512)
        v = 16 + (m >> 5);
    else
        v = m >> 4;
    if (sample < 0)
        v += 128;
    return static_cast<std::uint8_t>(v ^ 0x55);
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
