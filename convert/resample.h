#pragma once
// Sample-rate converters: rational factors L/M done by a polyphase FIR filter.
#include "stage.h"

#include <cstdint>
#include <vector>

namespace sndwarp {

// Rows of the rate table; the row is also the converter's control-block tag.
enum ConverterRow : std::int32_t {
    Row06to08 = 0,
    Row08to06 = 1,
    Row08to11 = 2,
    Row08to22 = 4,
    Row08to44 = 5,
    Row11to08 = 6,
    Row11to22 = 7,
    Row11to44 = 8,
    Row22to08 = 10,
    Row22to11 = 11,
    Row22to44 = 12,
    Row44to08 = 13,
    Row44to11 = 14,
    Row44to22 = 15,
    RatesEqual = 16, // no converter: the samples are copied
};

struct ConvertControlBlock : ControlBlock {
    using ControlBlock::ControlBlock;

    std::int16_t LastIndex = 0; // n - 1 of the prototype
    std::int16_t L = 1;
    std::int16_t M = 1;
    std::int16_t Taps = 0; // coefficients per phase
    std::int16_t Phase = 0; // within 0 to L-1 between outputs
    const std::int16_t* Prototype = nullptr;
    std::int16_t Width = 0; // Taps rounded up to a multiple of 8, the extra coefficients 0
    std::vector<std::int16_t> Matrix; // L phases of Width coefficients, oldest sample's first
    std::vector<std::int16_t> History; // recent input, oldest first; see resample_loop.h
    std::uint32_t HistoryEnd = 0; // one past the newest sample in History

    // What one step does from phase p (by p + M, which is 0 to L + M - 1): the input
    // samples it takes, the phase it filters with and that phase's coefficients, and the
    // step after it, so that the loop neither divides nor indexes.
    struct PhaseStep {
        const PhaseStep* Next;
        const std::int16_t* Coefficients;
        std::uint32_t Take;
        std::int32_t Phase;
    };
    std::vector<PhaseStep> Steps;
};

// Input kept beyond the filter's taps before the history is moved down, so the move
// happens once per about this many samples instead of once per sample.
inline constexpr std::uint32_t kHistorySlack = 4096;

// The row for a pair of kilohertz rate codes (8, 11, 22, 44; 6 and 8 for the 24K codecs);
// RatesEqual for equal rates and for any pair without a row.
std::int32_t SelectRateConverter(std::int32_t sourceKHz, std::int32_t targetKHz);

// A converter for a row of the table (0 to 15 except 3 and 9), its delay line silent.
BlockPtr SNQ_ConvertCreate(std::int32_t row);

// The engine every converter stage runs, on a block already checked.
void SNQ_Resample(ConvertControlBlock& block, const std::int16_t* in, std::uint32_t inCount,
                  std::uint32_t* inUsed, std::int16_t* out, std::uint32_t capacity, std::uint32_t* outCount);

// The converter stage of a row that a conversion between files uses (2 to 15), or nullptr;
// rows 0 and 1 serve only the 24K codecs, which call their stages directly.
StageFunction* ConverterStage(std::int32_t row);

StageFunction SNQ_Convert06to08;
StageFunction SNQ_Convert08to06;
StageFunction SNQ_Convert08to11;
StageFunction SNQ_Convert08to22;
StageFunction SNQ_Convert08to44;
StageFunction SNQ_Convert11to08;
StageFunction SNQ_Convert11to22;
StageFunction SNQ_Convert11to44;
StageFunction SNQ_Convert22to08;
StageFunction SNQ_Convert22to11;
StageFunction SNQ_Convert22to44;
StageFunction SNQ_Convert44to08;
StageFunction SNQ_Convert44to11;
StageFunction SNQ_Convert44to22;

} // namespace sndwarp
