/*
 * Creates the byte formats' control blocks, with the type code choosing the block's tag; codes out
 * of range go to InvalidCreateType.
 */
#include "codecs.h"
#include "pcm.h"

namespace sndwarp {

BlockPtr SNQ_PCMCreate(int type)
{
    // Indexed by type, so type 2 gives TagALawCompress.
    constexpr std::int16_t kTags[] = {TagULawCompress, TagULawExpand, TagALawCompress, TagALawExpand};
    if (type < 0 || type > 3)
        InvalidCreateType("SNQ_PCMCreate", "PCM");
    return NewBlock<PcmControlBlock>("SNQ_PCMCreate", kTags[type]);
}

BlockPtr SNQ_WaveCreate(int type)
{
    if (type != 0 && type != 1)
        InvalidCreateType("SNQ_WaveCreate", "WAVE");
    // Type 0 is 8-bit wave, type 1 16-bit.
    return NewBlock<PcmControlBlock>("SNQ_WaveCreate", type == 0 ? TagWave8 : TagWave16);
}

} // namespace sndwarp
