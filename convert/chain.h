#pragma once
// The formats' codecs and the three dispatchers that run one block through the chain
// expander -> rate converter -> compressor.
#include "stage.h"

#include <cstdint>
#include <string>

namespace sndwarp {

// What the conversion needs to know of a format code.
struct SpeechFormatCodec {
    const char* Extension; // default extension of a generated target name
    std::int32_t Bits; // bits per 8 kHz sample, for sizing the blocks
    BlockPtr (*CreateExpander)(); // nullptr: 16-bit linear needs no block
    BlockPtr (*CreateCompressor)();
    StageFunction* Expand;
    StageFunction* Compress;
};

// The codec of a format code 0 to 8, nullptr for any other code.
const SpeechFormatCodec* FindSpeechFormat(std::int32_t format);

constexpr bool IsWaveFormat(std::int32_t format)
{
    return format == 4 || format == 5;
}

// One conversion; it owns its control blocks and its converter.
struct ConvertJob {
    std::string SourceName;
    std::int32_t SourceFormat = 6;
    std::int32_t SourceKHz = 8;
    std::int32_t SourceBits = 16;
    BlockPtr SourceBlock;
    std::string TargetName;
    std::int32_t TargetFormat = 6;
    std::int32_t TargetKHz = 8;
    std::int32_t TargetBits = 16;
    BlockPtr TargetBlock;
    BlockPtr Converter;
    std::int32_t ConverterIndex = 16;
    std::uint32_t ReadSize = 0;

    // The stage about to run and what it stored.
    const std::uint16_t* StageIn = nullptr;
    std::uint32_t StageInCount = 0;
    std::uint32_t StageInUsed = 0;
    std::uint16_t* StageOut = nullptr;
    std::uint32_t StageCapacity = 0;
    std::uint32_t StageOutCount = 0;
};

void ExpandToLinear(ConvertJob& job);
void ConvertRate(ConvertJob& job);
void CompressFromLinear(ConvertJob& job);

} // namespace sndwarp
