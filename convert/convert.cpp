// The library's one entry point: check the arguments, open the files, run the source
// block by block through expander, rate converter and compressor, close.
#include "sndwarp.h"

#include "chain.h"
#include "file.h"
#include "resample.h"
#include "wave_header.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace sndwarp {

namespace {

bool IsAcceptedKHz(std::int32_t khz)
{
    return khz == 8 || khz == 11 || khz == 22 || khz == 44;
}

std::uint32_t SamplesPerSecond(std::int32_t khz)
{
    switch (khz) {
    case 11:
        return 11025;
    case 22:
        return 22050;
    case 44:
        return 44100;
    default:
        return 8000;
    }
}

// The source name with its extension replaced; a dot in a folder name is not an extension.
std::string DefaultTargetName(const std::string& source, const char* extension)
{
    const std::size_t slash = source.find_last_of("/\\");
    std::size_t dot = source.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        dot = source.size();
    return source.substr(0, dot) + "." + extension;
}

void CreateConverter(ConvertJob& job)
{
    job.ConverterIndex = SelectRateConverter(job.SourceKHz, job.TargetKHz);
    job.Converter = job.ConverterIndex == RatesEqual ? nullptr : SNQ_ConvertCreate(job.ConverterIndex);
}

// Bytes read per block and each stage's capacity. Each capacity is the byte size of its
// stage's output for a full block, passed as a count of 16-bit units, so no stage stops
// at its capacity before its input is used up.
struct BlockSizes {
    std::uint32_t Read;
    std::uint32_t Expand;
    std::uint32_t Resample;
    std::uint32_t Compress;
    std::uint32_t Largest;
};

BlockSizes SizeBlocks(const ConvertJob& job)
{
    BlockSizes s{};
    s.Read = 16 * job.SourceBits * job.SourceKHz;
    for (;;) {
        s.Expand = 16 * s.Read / job.SourceBits;
        s.Resample = job.TargetKHz * s.Expand / job.SourceKHz;
        s.Compress = job.TargetBits * s.Resample / 16;
        s.Largest = std::max({s.Expand, s.Resample, s.Compress});
        if (s.Largest >= 32767)
            return s;
        s.Read *= 2;
    }
}

std::int16_t Convert(ConvertJob& job)
{
    const SpeechFormatCodec* source = FindSpeechFormat(job.SourceFormat);
    if (source == nullptr)
        return ResultSourceFormat;
    job.SourceBlock = source->CreateExpander ? source->CreateExpander() : nullptr;
    job.SourceBits = source->Bits;
    if (!IsWaveFormat(job.SourceFormat))
        job.SourceKHz = 8; // every headerless format is 8 kHz, whatever the caller says

    const SpeechFormatCodec* target = FindSpeechFormat(job.TargetFormat);
    if (target == nullptr)
        return ResultTargetFormat;
    job.TargetBlock = target->CreateCompressor ? target->CreateCompressor() : nullptr;
    job.TargetBits = target->Bits;
    if (!IsWaveFormat(job.TargetFormat))
        job.TargetKHz = 8;

    if (!IsAcceptedKHz(job.SourceKHz))
        return ResultSourceRate;
    if (!IsAcceptedKHz(job.TargetKHz))
        return ResultTargetRate;

    if (job.TargetName.empty())
        job.TargetName = DefaultTargetName(job.SourceName, target->Extension);

    CreateConverter(job);

    File sourceFile;
    if (!sourceFile.OpenRead(job.SourceName.c_str()))
        return ResultOpenSource;
    File targetFile;
    // The identity check comes before truncation, so a source named as its own target
    // is left whole.
    if (!targetFile.OpenReadWrite(job.TargetName.c_str()) || targetFile.SameFileAs(sourceFile) ||
        !targetFile.Truncate())
        return ResultOpenTarget;

    const bool waveTarget = IsWaveFormat(job.TargetFormat);
    if (waveTarget) {
        const WaveHeader header =
            WaveHeaderCreate(SamplesPerSecond(job.TargetKHz), static_cast<std::uint16_t>(job.TargetBits));
        if (!targetFile.Write(header.Bytes.data(), header.Bytes.size()))
            return ResultWriteTarget;
    }

    // A wave source's header decides its rate and sample width, whatever the caller said.
    const bool waveSource = IsWaveFormat(job.SourceFormat);
    std::uint32_t remaining = 0;
    if (waveSource) {
        WaveHeader header;
        if (const std::int16_t refused = WaveHeaderRead(header, sourceFile); refused != ResultOk)
            return refused;
        job.SourceKHz = static_cast<std::int32_t>(header.SamplesPerSecond() / 1000);
        job.SourceBits = header.BitsPerSample();
        job.SourceFormat = job.SourceBits == 8 ? FormatWave8 : FormatWave16;
        job.Converter.reset();
        CreateConverter(job);
        job.SourceBlock = FindSpeechFormat(job.SourceFormat)->CreateExpander();
        remaining = header.DataSize();
    }

    const BlockSizes sizes = SizeBlocks(job);
    job.ReadSize = sizes.Read;
    // Each buffer holds Largest 16-bit units, so even a stage that filled its whole
    // capacity would stay inside it. They are cleared in one go rather than unit by unit.
    const auto bufferA = std::make_unique<std::uint16_t[]>(sizes.Largest);
    const auto bufferB = std::make_unique<std::uint16_t[]>(sizes.Largest);

    std::int16_t result = ResultOk;
    std::uint64_t written = 0;
    for (;;) {
        const std::uint32_t want = waveSource ? std::min(remaining, job.ReadSize) : job.ReadSize;
        const std::int64_t got = sourceFile.Read(bufferA.get(), want);
        if (got < 0) {
            result = ResultReadSource;
            break;
        }
        if (got == 0)
            break;

        job.StageIn = bufferA.get();
        job.StageInCount = static_cast<std::uint32_t>(got) / 2; // an odd last byte is dropped
        job.StageOut = bufferB.get();
        job.StageCapacity = sizes.Expand;
        ExpandToLinear(job);

        job.StageIn = bufferB.get();
        job.StageInCount = job.StageOutCount;
        job.StageOut = bufferA.get();
        job.StageCapacity = sizes.Resample;
        ConvertRate(job);

        job.StageIn = bufferA.get();
        job.StageInCount = job.StageOutCount;
        job.StageOut = bufferB.get();
        job.StageCapacity = sizes.Compress;
        CompressFromLinear(job);

        const std::size_t bytes = 2 * static_cast<std::size_t>(job.StageOutCount);
        if (!targetFile.Write(bufferB.get(), bytes)) {
            result = ResultWriteTarget;
            break;
        }
        written += bytes;
        if (waveSource)
            remaining -= static_cast<std::uint32_t>(got);
    }

    // Also after a failed block, so the target stays a valid wave file of what it holds.
    if (waveTarget)
        WaveHeaderUpdateSizes(targetFile, written);
    return result;
}

} // namespace

} // namespace sndwarp

extern "C" std::int16_t _Convert(const char* SourceName, std::int16_t SourceFormat, std::int16_t SourceKHz,
                                 const char* TargetName, std::int16_t TargetFormat, std::int16_t TargetKHz)
{
    using namespace sndwarp;
    try {
        ConvertJob job;
        job.SourceName = SourceName ? SourceName : "";
        job.SourceFormat = SourceFormat;
        job.SourceKHz = SourceKHz;
        job.TargetName = TargetName ? TargetName : "";
        job.TargetFormat = TargetFormat;
        job.TargetKHz = TargetKHz;
        return Convert(job);
    } catch (const std::bad_alloc&) {
        OutOfMemory("_Convert");
    }
}
