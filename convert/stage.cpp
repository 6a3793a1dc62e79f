/*
 * Frees control blocks, offers a stage that copies units unchanged, and reports internal faults.
 * Each fault helper builds a message naming the routine that found the fault and passes it to
 * SNQ_LogError, which prints it and ends the process, so none of them returns.
 */
#include "stage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sndwarp {

void SNQ_CodecFree(ControlBlock* block)
{
    // A null block is accepted and does nothing.
    if (block == nullptr)
        return;
    block->Tag = -1;
    delete block;
}

std::int16_t CopyStage(ControlBlock*, const std::uint16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,
                       std::uint16_t* out, std::uint32_t capacity, std::uint32_t* outCount)
{
    // For example, 10 units offered with room for 4 moves 4, and the caller offers the other 6 on
    // a later call.
    const std::uint32_t n = std::min(inCount, capacity);
    if (n != 0)
        std::memmove(out, in, n * sizeof *in);
    *inUsed = n;
    *outCount = n;
    return 1;
}

void SNQ_LogError(std::string_view message)
{
    std::fprintf(stderr, "CONVERT.lib error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::exit(1);
}

void InvalidControlBlock(std::string_view routine)
{
    SNQ_LogError(std::string(routine) + "() has been passed an invalid control block.");
}

void InvalidCreateType(std::string_view routine, std::string_view kind)
{
    SNQ_LogError(std::string(routine) + "() has been passed an invalid " + std::string(kind) + " type");
}

void OutOfMemory(std::string_view routine)
{
    // Since SNQ_LogError never returns, this routine gets only its own wording and never reaches
    // the general message below.
    if (routine == "SNQ_WaveCreate")
        SNQ_LogError("SNQ_WaveCreate() Out Of Memory.");
    SNQ_LogError("In " + std::string(routine) + ": Out Of Memory. ");
}

} // namespace sndwarp
