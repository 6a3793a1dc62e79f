#pragma once
// Packing of 4-bit ADPCM codes, shared by the Rhetorex and OKI codecs: four codes per
// word, the first in the high half of the word's first byte, the second in its low half,
// the third and fourth likewise in the second byte.
#include "stage.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace sndwarp {

// Input units consumed and output units written by one call over spans.
struct SpanCounts {
    std::uint32_t used = 0;
    std::uint32_t written = 0;
};

// The word an encoder is filling. A call that ends inside a word writes the partial word
// and keeps filling it on its next call, which writes it again once it is full; until
// then the partial word's newest codes sit at its low end with older codes above them.
// Only the last word of a stream is ever left partial by a conversion, whose blocks hold
// whole words everywhere else.
struct NibblePacker {
    std::uint16_t Word = 0;
    std::int16_t Count = 0; // codes placed in Word since it was last full
};

// Runs `encode` (sample -> 4-bit code) over `in`, packing the codes into `out`.
template <class Encode>
SpanCounts PackNibbles(NibblePacker& packer, std::span<const std::int16_t> in,
                       std::span<std::uint16_t> out, Encode&& encode)
{
    SpanCounts n;
    std::uint16_t word = packer.Word;
    int count = packer.Count;
    while (n.used < in.size() && n.written < out.size()) {
        word = static_cast<std::uint16_t>((word << 4) | encode(in[n.used]));
        ++n.used;
        if (++count == 4) {
            out[n.written++] = SwapBytes16(word);
            count = 0;
        }
    }
    if (count != 0 && n.written < out.size())
        out[n.written++] = SwapBytes16(word);
    packer.Word = word;
    packer.Count = static_cast<std::int16_t>(count);
    return n;
}

// Calls `decode` (4-bit code -> sample) for the four codes of one word, in file order.
template <class Decode>
void UnpackNibbles(std::uint16_t fileWord, std::int16_t* samples, Decode&& decode)
{
    const std::uint16_t word = SwapBytes16(fileWord);
    samples[0] = decode((word >> 12) & 15);
    samples[1] = decode((word >> 8) & 15);
    samples[2] = decode((word >> 4) & 15);
    samples[3] = decode(word & 15);
}

// The control block of a 32K codec: the encoder's state with the word it fills, and the
// decoder's state. One kind serves both directions; the tag tells which.
template <class Encoder, class Decoder>
struct Adpcm32ControlBlock : ControlBlock {
    using ControlBlock::ControlBlock;

    Encoder Enc;
    NibblePacker Packer;
    Decoder Dec;
};

// Creates a 32K codec's block: type 0 compresses (the family's first tag), type 1 expands.
template <class Block>
BlockPtr CreateAdpcm32Block(int type, std::string_view routine, std::string_view kind, std::int16_t compressTag)
{
    if (type != 0 && type != 1)
        InvalidCreateType(routine, kind);
    return NewBlock<Block>(routine, static_cast<std::int16_t>(compressTag + type));
}

// Stores a stage's counts and gives its status.
inline std::int16_t StageDone(SpanCounts n, std::uint32_t* inUsed, std::uint32_t* outCount)
{
    *inUsed = n.used;
    *outCount = n.written;
    return 1;
}

} // namespace sndwarp
