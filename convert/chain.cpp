/*
 * Maps format codes 0 to 8 to their codec rows and runs one stage of the expander, rate converter
 * and compressor chain over the job's current buffers. Each dispatcher picks its stage from the
 * job (source format, converter index or target format) and passes the matching block to RunStage.
 * The caller must set StageIn, StageInCount, StageOut and StageCapacity before each dispatcher,
 * then read StageOutCount after it.
 */
#include "chain.h"

#include "codecs.h"
#include "resample.h"

namespace sndwarp {

namespace {

// Fixes the type argument at compile time, so a create routine that takes a type fits the table's
// no-argument pointers; for example, Make<SNQ_PCMCreate, 3> builds the A-law expander.
template <BlockPtr (*Create)(int), int Type>
BlockPtr Make()
{
    return Create(Type);
}

// Rows by format code. The 24K formats are 4-bit codes at 6 kHz: 3 bits per 8 kHz sample.
constexpr SpeechFormatCodec kFormats[] = {
    {"R32", 4, Make<SNQ_Rhet32Create, 1>, Make<SNQ_Rhet32Create, 0>, SNQ_ExpandRhet32, SNQ_CompressRhet32},
    {"R24", 3, Make<SNQ_Rhet24Create, 1>, Make<SNQ_Rhet24Create, 0>, SNQ_ExpandRhet24, SNQ_CompressRhet24},
    {"ULW", 8, Make<SNQ_PCMCreate, 1>, Make<SNQ_PCMCreate, 0>, SNQ_ExpandULAW, SNQ_CompressULAW},
    {"ALW", 8, Make<SNQ_PCMCreate, 3>, Make<SNQ_PCMCreate, 2>, SNQ_ExpandALAW, SNQ_CompressALAW},
    {"WAV", 8, Make<SNQ_WaveCreate, 0>, Make<SNQ_WaveCreate, 0>, SNQ_Wave8toLin, SNQ_LintoWave8},
    {"WAV", 16, Make<SNQ_WaveCreate, 1>, Make<SNQ_WaveCreate, 1>, SNQ_Wave16toLin, SNQ_LintoWave16},
    {"LIN", 16, nullptr, nullptr, CopyStage, CopyStage},
    {"O32", 4, Make<SNQ_Oki32Create, 1>, Make<SNQ_Oki32Create, 0>, SNQ_ExpandOki32, SNQ_CompressOki32},
    {"O24", 3, Make<SNQ_OKI24Create, 1>, Make<SNQ_OKI24Create, 0>, SNQ_ExpandOki24, SNQ_CompressOki24},
};

// The results are zeroed first, so an unknown format gives an output count of 0 and the next stage
// sees no input.
void RunStage(StageFunction* stage, ControlBlock* block, ConvertJob& job)
{
    job.StageInUsed = 0;
    job.StageOutCount = 0;
    if (stage != nullptr)
        stage(block, job.StageIn, job.StageInCount, &job.StageInUsed, job.StageOut, job.StageCapacity,
              &job.StageOutCount);
}

} // namespace

const SpeechFormatCodec* FindSpeechFormat(std::int32_t format)
{
    // The row index is the format code itself; for example, 6 selects LIN, whose stages copy and
    // which needs no blocks.
    if (format < 0 || format >= static_cast<std::int32_t>(std::size(kFormats)))
        return nullptr;
    return &kFormats[format];
}

void ExpandToLinear(ConvertJob& job)
{
    const SpeechFormatCodec* codec = FindSpeechFormat(job.SourceFormat);
    RunStage(codec ? codec->Expand : nullptr, job.SourceBlock.get(), job);
}

void ConvertRate(ConvertJob& job)
{
    // With equal rates job.Converter is null, and CopyStage passes the samples through.
    StageFunction* stage = job.ConverterIndex == RatesEqual ? CopyStage : ConverterStage(job.ConverterIndex);
    RunStage(stage, job.Converter.get(), job);
}

void CompressFromLinear(ConvertJob& job)
{
    const SpeechFormatCodec* codec = FindSpeechFormat(job.TargetFormat);
    RunStage(codec ? codec->Compress : nullptr, job.TargetBlock.get(), job);
}

} // namespace sndwarp
