#pragma once
// The byte formats' common block and their packing: two 8-bit codes per 16-bit word, the
// first code in the word's first byte.
#include "stage.h"

#include <cstdint>

namespace sndwarp {

struct PcmControlBlock : ControlBlock {
    using ControlBlock::ControlBlock;

    std::uint16_t Word = 0; // codes being packed (compressors) or unpacked (expanders)
    std::int16_t Count = 0; // codes placed in Word, or codes left in it
};

std::uint8_t LinearToULaw(std::int16_t sample);
std::int16_t ULawToLinear(std::uint8_t code);
std::uint8_t LinearToALaw(std::int16_t sample);
std::int16_t ALawToLinear(std::uint8_t code);

// Packs one code per sample into words. A code left waiting when the call ends stays in
// the block's Word; whether it pairs with the next call's first code depends on the
// caller resetting Count on entry.
template <class Encode>
void PackBytes(PcmControlBlock& b, const std::uint16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,
               std::uint16_t* out, std::uint32_t capacity, std::uint32_t* outCount, Encode encode)
{
    const std::int16_t* samples = Samples(in);
    std::uint32_t used = 0;
    std::uint32_t written = 0;
    while (written < capacity && used < inCount) {
        b.Word = static_cast<std::uint16_t>((b.Word << 8) | encode(samples[used]));
        if (++b.Count == 2) {
            out[written++] = SwapBytes16(b.Word);
            b.Count = 0;
        }
        ++used;
    }
    *inUsed = used;
    *outCount = written;
}

// Unpacks two codes from every input word, first the code of its first byte.
template <class Decode>
void UnpackBytes(PcmControlBlock& b, const std::uint16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,
                 std::uint16_t* out, std::uint32_t capacity, std::uint32_t* outCount, Decode decode)
{
    std::int16_t* samples = Samples(out);
    std::uint32_t used = 0;
    std::uint32_t written = 0;
    b.Count = 0;
    while (used < inCount && written < capacity) {
        if (b.Count == 0) {
            b.Word = SwapBytes16(in[used]);
            b.Count = 2;
        }
        samples[written++] = decode(static_cast<std::uint8_t>(TakeTopBits(b.Word, 8)));
        if (--b.Count == 0)
            ++used;
    }
    *inUsed = used;
    *outCount = written;
}

} // namespace sndwarp
