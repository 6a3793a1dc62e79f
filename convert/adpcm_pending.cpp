// PLACEHOLDERS for the ADPCM codecs that have not landed yet (Rhetorex and OKI, 32K and
// 24K). Their format codes are valid, so the argument checks pass and a conversion runs,
// but these stages produce no samples. Delete each stub when its real routine lands, and
// this file (with its line in CMakeLists.txt) when it is empty.
#include "codecs.h"

namespace sndwarp {

namespace {

BlockPtr PendingCreate(std::string_view routine, std::string_view kind, int type, std::int16_t compressTag)
{
    if (type != 0 && type != 1)
        InvalidCreateType(routine, kind);
    return NewBlock<ControlBlock>(routine, static_cast<std::int16_t>(compressTag + type));
}

std::int16_t PendingStage(ControlBlock* block, std::int16_t tag, std::string_view routine, std::uint32_t inCount,
                          std::uint32_t* inUsed, std::uint32_t* outCount)
{
    CheckBlock<ControlBlock>(block, tag, routine);
    *inUsed = inCount;
    *outCount = 0;
    return 1;
}

} // namespace

#define SNDWARP_PENDING_STAGE(name, tag)                                                                           \
    std::int16_t name(ControlBlock* block, const std::uint16_t*, std::uint32_t inCount, std::uint32_t* inUsed,     \
                      std::uint16_t*, std::uint32_t, std::uint32_t* outCount)                                      \
    {                                                                                                              \
        return PendingStage(block, tag, #name, inCount, inUsed, outCount);                                         \
    }

BlockPtr SNQ_Rhet24Create(int type) { return PendingCreate("SNQ_Rhet24Create", "Rhet24", type, TagRhet24Compress); }
SNDWARP_PENDING_STAGE(SNQ_CompressRhet24, TagRhet24Compress)
SNDWARP_PENDING_STAGE(SNQ_ExpandRhet24, TagRhet24Expand)

BlockPtr SNQ_OKI24Create(int type) { return PendingCreate("SNQ_OKI24Create", "OKI24", type, TagOki24Compress); }
SNDWARP_PENDING_STAGE(SNQ_CompressOki24, TagOki24Compress)
SNDWARP_PENDING_STAGE(SNQ_ExpandOki24, TagOki24Expand)

} // namespace sndwarp
