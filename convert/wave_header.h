#pragma once
// The 44-byte header of a wave file, little-endian:
//
//   offset size field
//    0     4   "RIFF"
//    4     4   RIFF size: data size + 36
//    8     4   "WAVE"
//   12     4   "fmt "
//   16     4   format chunk size: 16
//   20     2   format tag: 1 (PCM)
//   22     2   channels: 1
//   24     4   samples per second: 8000, 11025, 22050 or 44100
//   28     4   bytes per second
//   32     2   block alignment: bytes per sample
//   34     2   bits per sample: 8 or 16
//   36     4   "data"
//   40     4   data size: the sample bytes that follow
//
// A header read from a source holds its first 36 bytes as they stand and, at 36 and 40,
// the identifier and size of the chunk in which the samples start.
#include "file.h"

#include <array>
#include <cstdint>

namespace sndwarp {

struct WaveHeader {
    static constexpr std::size_t Size = 44;
    std::array<std::uint8_t, Size> Bytes{};

    std::uint16_t FormatTag() const;
    std::uint16_t Channels() const;
    std::uint32_t SamplesPerSecond() const;
    std::uint16_t BitsPerSample() const;
    std::uint32_t DataSize() const;
};

WaveHeader WaveHeaderCreate(std::uint32_t samplesPerSecond, std::uint16_t bitsPerSample);

// Reads and checks a source's header; on 0 the file stands at the first sample byte.
// Otherwise the ConvertResult that refuses it: 3 or 10 to 19.
std::int16_t WaveHeaderRead(WaveHeader& header, File& source);

// Sets the data size and the RIFF size in the header at the start of the target.
void WaveHeaderUpdateSizes(File& target, std::uint64_t dataBytes);

} // namespace sndwarp
