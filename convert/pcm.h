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
    // Kept in locals: the output words could otherwise alias the block's fields.
    std::uint16_t word = b.Word;
    int count = b.Count;
    while (written < capacity && used < inCount) {
        if (count == 0 && inCount - used >= 2) { // a whole word at once
            word = static_cast<std::uint16_t>(encode(samples[used]) << 8 | encode(samples[used + 1]));
            out[written++] = SwapBytes16(word);
            used += 2;
            continue;
        }
        word = static_cast<std::uint16_t>((word << 8) | encode(samples[used]));
        if (++count == 2) {
            out[written++] = SwapBytes16(word);
            count = 0;
        }
        ++used;
    }
    b.Word = word;
    b.Count = static_cast<std::int16_t>(count);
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
    std::uint16_t word = b.Word;
    int count = 0;
    while (used < inCount && written < capacity) {
        if (count == 0) {
            word = SwapBytes16(in[used]);
            count = 2;
        }
        samples[written++] = decode(static_cast<std::uint8_t>(TakeTopBits(word, 8)));
        if (--count == 0)
            ++used;
    }
    b.Word = word;
    b.Count = static_cast<std::int16_t>(count);
    *inUsed = used;
    *outCount = written;
}

} // namespace sndwarp
