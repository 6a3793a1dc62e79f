#pragma once
// Rhetorex 32K ADPCM: 8000 samples per second, one 4-bit code per sample, four codes per
// word. An adaptive quantizer with a logarithmic step state and a two-coefficient
// adaptive predictor; encoder and decoder run the same state update, so the encoder's
// reconstruction equals the decoder's output sample for sample.
#include "adpcm_nibbles.h"

#include <cstdint>
#include <span>

namespace sndwarp {

// The state one side of the codec keeps: step state S, estimate P, predictor
// coefficients A and B, and the last three reconstructed samples.
struct Rhet32State {
    std::int16_t Step = 0;
    std::int16_t Estimate = 0;
    std::int16_t CoefA = 0;
    std::int16_t CoefB = 0;
    std::int16_t Recon = 0;
    std::int16_t Recon1 = 0;
    std::int16_t Recon2 = 0;
};

// The stages and their create routine are declared in codecs.h.

// Codes one sample and moves the state on; the reconstruction is then in `Recon`.
std::uint8_t Rhet32EncodeSample(Rhet32State& enc, std::int16_t x);

// Decodes one 4-bit code and moves the state on; returns the reconstruction.
std::int16_t Rhet32DecodeNibble(Rhet32State& dec, unsigned nibble);

// Encodes `in` into packed words; a call that ends inside a word writes it partly filled.
SpanCounts Rhet32Encode(Rhet32State& enc, NibblePacker& packer, std::span<const std::int16_t> in,
                        std::span<std::uint16_t> out);

// Rhetorex 24K's compressor: the 8-to-6 kHz converter `converter` over `in`, making at
// most `room` samples, each coded by the Rhetorex 32K compress block `core` as it is made
// into at most `capacity` words. The same as SNQ_Convert08to06 into a buffer followed by
// SNQ_CompressRhet32 over what it made, without the buffer, and the converter's filter
// overlaps the coder's chain of dependent operations.
void Rhet32CompressResampled(ControlBlock* core, ControlBlock* converter, const std::uint16_t* in,
                             std::uint32_t inCount, std::uint32_t* inUsed, std::uint32_t room, std::uint16_t* out,
                             std::uint32_t capacity, std::uint32_t* outCount);

// Decodes one word into four samples.
void SNQ_ExpandRhet32Word(std::uint16_t word, std::int16_t* samples, Rhet32State& dec);

// Decodes whole words only: a word is taken when all four of its samples fit in `out`.
SpanCounts Rhet32Decode(Rhet32State& dec, std::span<const std::uint16_t> in, std::span<std::int16_t> out);

} // namespace sndwarp
