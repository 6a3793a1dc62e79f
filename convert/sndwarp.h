#pragma once
// Sndwarp, the speech-file conversion library: its one exported function and the codes
// that cross it. The editor loads libsndwarp.so by name and resolves ConvertSymbol.
#include <cstdint>

extern "C" {

// Converts the file SourceName (format SourceFormat, rate code SourceKHz) into TargetName
// (created or truncated). An empty TargetName makes the source name with the target
// format's default extension. Rate codes are 8, 11, 22 and 44 (8000, 11025, 22050, 44100
// samples per second); only wave files use them, every other format is 8 kHz. Returns a
// sndwarp::ConvertResult. Not reentrant: one conversion at a time per process.
__attribute__((visibility("default"))) std::int16_t _Convert(const char* SourceName, std::int16_t SourceFormat,
                                                              std::int16_t SourceKHz, const char* TargetName,
                                                              std::int16_t TargetFormat, std::int16_t TargetKHz);
}

namespace sndwarp {

using ConvertFunction = std::int16_t (*)(const char*, std::int16_t, std::int16_t, const char*, std::int16_t,
                                         std::int16_t);
inline constexpr const char* ConvertSymbol = "_Convert";

// Format codes, the same numbers as the editor's speech format codes.
enum SpeechFormatCode : std::int16_t {
    FormatRhetorex32 = 0,
    FormatRhetorex24 = 1,
    FormatULaw = 2,
    FormatALaw = 3,
    FormatWave8 = 4,
    FormatWave16 = 5,
    FormatLinear16 = 6,
    FormatOki32 = 7,
    FormatOki24 = 8,
};

enum ConvertResult : std::int16_t {
    ResultOk = 0,
    ResultNoInputName = 1, // never returned: an empty source name gives ResultOpenSource
    ResultOpenSource = 2,
    ResultReadSource = 3,
    ResultOpenTarget = 4,
    ResultWriteTarget = 5,
    ResultSourceFormat = 6,
    ResultTargetFormat = 7,
    ResultSourceRate = 8,
    ResultTargetRate = 9,
    ResultWaveMissingHeader = 10,
    ResultWaveNotPcm = 11,
    ResultWaveBits = 12,
    ResultWaveNotMono = 13,
    ResultWaveRate = 14,
    ResultWaveFormatChunk = 15,
    ResultWaveChunkHeader = 16,
    ResultWaveFact = 17,
    ResultWaveNoData = 18,
    ResultWaveNoDataSize = 19,
};

} // namespace sndwarp
