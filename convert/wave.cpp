// Wave file samples: unsigned 8-bit (128 is silence) and signed 16-bit little-endian.
#include "codecs.h"
#include "pcm.h"

#include <algorithm>

namespace sndwarp {

namespace {

// Examples: -32768 gives (0 + 128) >> 8 = 0, 0 gives 33024 >> 8 = 128, and 32767 gives 65663 >> 8
// = 256, which is held at 255.
std::uint8_t LinearToWave8(std::int16_t sample)
{
    // Rounds to the nearest of the 256 levels.
    return static_cast<std::uint8_t>(std::min((sample + 32768 + 128) >> 8, 255));
}

// Each byte maps to a multiple of 256, so 128 gives 0, 0 gives -32768 and 255 gives 32512, and
// LinearToWave8 takes each of these back to the same byte.
std::int16_t Wave8ToLinear(std::uint8_t byte)
{
    return static_cast<std::int16_t>((byte - 128) * 256);
}

} // namespace

std::int16_t SNQ_LintoWave8(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                            std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                            std::uint32_t* outCount)
{
    // Count is kept from the previous call, so no sample is lost at a block boundary.
    auto& b = CheckBlock<PcmControlBlock>(block, TagWave8, "SNQ_LintoWave8");
    PackBytes(b, in, inCount, inUsed, out, capacity, outCount, LinearToWave8);
    return 1;
}

std::int16_t SNQ_Wave8toLin(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                            std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                            std::uint32_t* outCount)
{
    // One tag, TagWave8, serves both directions of 8-bit wave, so the same block kind passes the
    // check here and in SNQ_LintoWave8.
    auto& b = CheckBlock<PcmControlBlock>(block, TagWave8, "SNQ_Wave8toLin");
    UnpackBytes(b, in, inCount, inUsed, out, capacity, outCount, Wave8ToLinear);
    return 1;
}

std::int16_t SNQ_LintoWave16(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                             std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                             std::uint32_t* outCount)
{
    // A 16-bit wave sample already has the linear side's form, so units move unchanged and the
    // block is only checked for its tag.
    CheckBlock<PcmControlBlock>(block, TagWave16, "SNQ_LintoWave16");
    return CopyStage(block, in, inCount, inUsed, out, capacity, outCount);
}

std::int16_t SNQ_Wave16toLin(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                             std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                             std::uint32_t* outCount)
{
    // The check still runs even though the copy needs no state, so a wrong block ends the process
    // here.
    CheckBlock<PcmControlBlock>(block, TagWave16, "SNQ_Wave16toLin");
    return CopyStage(block, in, inCount, inUsed, out, capacity, outCount);
}

} // namespace sndwarp
