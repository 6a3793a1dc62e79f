#pragma once
// OKI 32K ADPCM as the voice boards play it: 8000 samples per second, one 4-bit code per
// sample, four codes per word, the usual OKI step table of 49 steps, and a predictor on
// 13-bit samples (the 16-bit input shifted right by 3).
//
// The decoder adds two corrections that the encoder does not mirror: at the start of
// every piece of 24 words it takes the previous piece's mean out of the estimate, and it
// clears the estimate after a stretch of smallest steps. Its output therefore follows the
// encoder's reconstruction only up to an offset that changes at those points; files of
// the common "VOX" flavour of OKI ADPCM do not decode the same way.
#include "adpcm_nibbles.h"

#include <cstdint>
#include <span>

namespace sndwarp {

struct Oki32Encoder {
    std::int16_t Index = 0;
    std::int16_t Estimate = 0; // P, 13-bit scale
};

struct Oki32Decoder {
    std::int16_t Mean = 0;  // mean of the previous piece, taken out at the next one
    std::int16_t Quiet = 0; // falls to 0 after a stretch of smallest steps
    std::int16_t Index = 0;
    std::int16_t Estimate = 0; // P, 13-bit scale
};

// The stages and their create routine are declared in codecs.h.

// Words per decoder piece.
inline constexpr std::uint32_t kOki32PieceWords = 24;

// One coded sample: its code and the predictor sum from which a decoder without the
// corrections above would form its output.
struct Oki32Coded {
    std::uint8_t code;
    std::int32_t sum;
};

Oki32Coded Oki32EncodeSample(Oki32Encoder& enc, std::int16_t x);

// The 16-bit sample of a predictor sum, limited rather than wrapped.
std::int16_t Oki32Sample(std::int32_t sum);

// Encodes `in` into packed words; a call that ends inside a word writes it partly filled.
SpanCounts Oki32Encode(Oki32Encoder& enc, NibblePacker& packer, std::span<const std::int16_t> in,
                       std::span<std::uint16_t> out);

// Decodes one piece of 1 to 24 words into 4 samples per word; returns the samples written.
std::uint32_t SNQ_ExpandOki32Block(const std::uint16_t* words, std::int16_t* samples, std::uint32_t wordCount,
                                   Oki32Decoder& dec);

// Cuts `in` into pieces of 24 words from its start, the last piece holding the rest, and
// decodes them while their samples fit in `out`.
SpanCounts Oki32Decode(Oki32Decoder& dec, std::span<const std::uint16_t> in, std::span<std::int16_t> out);

} // namespace sndwarp
