#pragma once
// The rate converter's engine as a template over what receives each output: the
// converter stages store the outputs, and a 24K compressor codes each one as it is made
// (see rhetorex32.cpp), so the filter's work overlaps the coder's chain of dependent
// operations instead of running in a pass of its own.
#include "resample.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace sndwarp::resample_loop {

// Input copied ahead of the filter at a time is at least this many samples, unless the
// call's input ends sooner; the history then moves down only once in that many.
constexpr std::uint32_t kMinimumRun = 64;
static_assert(kMinimumRun < kHistorySlack / 2);

// An output beyond 16 bits, limited (see the end of Filter).
[[gnu::cold, gnu::noinline]] inline std::int16_t Limit(std::int64_t y)
{
    return y < 0 ? -32768 : 32767;
}

// The FIR sum of one output over the newest Width samples: each product p is scaled down
// by 16 (p >> 4, rounding toward minus infinity), the scaled products are summed, and the
// sum is scaled down by 2048 and limited to 16 bits.
//
// Since p = 16 (p >> 4) + (p & 15), 16 times that sum is the plain sum of the products,
// less the sum of their low four bits (`low`, 0 to 15 Width). So the output is
// floor((sum - low) / 32768): floor(sum / 32768), or one less when the remainder of sum
// is below low. The plain sum is a dot product the compiler vectorises (pmaddwd) at a
// third of the work of scaling each 32-bit product, and `low` is needed only for the few
// remainders below 15 Width. The plain sum is taken in two halves, each of which fits 32
// bits: resample.cpp checks that each half of a phase's coefficients sums in magnitude
// below 65536.
template <int Width>
inline std::int16_t Filter(const std::int16_t* x, const std::int16_t* c)
{
    std::int32_t older = 0;
    std::int32_t newer = 0;
    for (int k = 0; k < Width / 2; ++k)
        older += x[k] * c[k];
    for (int k = Width / 2; k < Width; ++k)
        newer += x[k] * c[k];
    const std::int64_t sum = std::int64_t{older} + newer;
    std::int64_t y = sum >> 15;
    const auto remainder = static_cast<std::int32_t>(sum & 32767);
    if (remainder < 15 * Width) [[unlikely]] {
        // The low four bits of a product are those of its low 16 bits (pmullw).
        std::uint16_t low = 0;
        for (int k = 0; k < Width; ++k)
            low = static_cast<std::uint16_t>(low + (static_cast<std::uint16_t>(x[k] * c[k]) & 15));
        y -= remainder < low;
    }
    // Limiting is rare: a branch, which the function apart keeps GCC from turning into
    // conditional moves that every output would wait for.
    if (static_cast<std::uint64_t>(y) + 32768u > 65535u) [[unlikely]]
        return Limit(y);
    return static_cast<std::int16_t>(y);
}

// One output per step: advance the phase by M, take in one input sample for each L it
// passes, then filter with the phase's coefficients. The phase and the history live in
// the block, so a call that runs out of input in the middle resumes there next time and
// the output does not depend on how the input is cut into calls. `emit` receives each
// output in turn; at most `capacity` are made. `emit` is taken and given back by value, so
// that what it keeps can stay in registers through the loop.
template <int Width, class Emit>
Emit Run(ConvertControlBlock& b, const std::int16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,
         std::uint32_t capacity, std::uint32_t* outCount, const Emit& initial)
{
    Emit emit = initial;
    const int l = b.L;
    const int m = b.M;
    const ConvertControlBlock::PhaseStep* steps = b.Steps.data();
    const std::int16_t* matrix = b.Matrix.data();
    std::int16_t* history = b.History.data();
    const auto historySize = static_cast<std::uint32_t>(b.History.size());
    int phase = b.Phase;
    std::uint32_t used = 0;
    std::uint32_t written = 0;
    std::uint32_t end = b.HistoryEnd; // one past the newest sample taken
    // Input is copied into the history ahead of its use, in long runs: a filter's wide
    // reads of samples stored one or two at a time just before would wait for those
    // stores. [end, filled) holds in[used, ...); it is dropped when the call returns.
    std::uint32_t filled = end;
    // No output takes more input than this: the phase is below L before each step.
    const auto most = static_cast<std::uint32_t>((l - 1 + m) / l);

    while (inCount != 0 && written < capacity) {
        const std::uint32_t left = inCount - used; // not taken yet, what is copied ahead included
        std::uint32_t ahead = filled - end;
        if (ahead < left && ahead < kMinimumRun) {
            // Afterwards ahead >= min(left, kMinimumRun): the move leaves the slack less
            // what was ahead, and without it at least half the slack is free.
            if (historySize - filled < kHistorySlack / 2) {
                filled = ahead + Width;
                std::memmove(history, history + end - Width, filled * sizeof *history);
                end = Width;
            }
            const std::uint32_t n = std::min(historySize - filled, left - ahead);
            std::memcpy(history + filled, in + used + ahead, n * sizeof *in);
            filled += n;
            ahead += n;
        }

        // Outputs that surely find their input copied ahead and leave some input over, so
        // none of them is the last of the call: they need no checks.
        const std::uint32_t run = std::min(std::min(ahead, left - 1) / most, capacity - written);
        if (run != 0) {
            const std::int16_t* window = history + end - Width;
            const ConvertControlBlock::PhaseStep* step = &steps[phase + m];
            for (std::uint32_t i = 0; i < run; ++i) {
                window += step->Take;
                emit(Filter<Width>(window, step->Coefficients));
                phase = step->Phase;
                step = step->Next;
            }
            const auto taken = static_cast<std::uint32_t>(window - (history + end - Width));
            end += taken;
            used += taken;
            written += run;
            continue;
        }

        // The last output of the call; all the input left is copied ahead by now (left
        // is at most `most`, below kMinimumRun).
        phase += m;
        const auto needed = static_cast<std::uint32_t>(phase / l);
        if (needed > left) {
            // This output waits for the next call's input; what is left is taken now.
            end += left;
            used += left;
            phase -= static_cast<int>(left) * l + m;
            break;
        }
        end += needed;
        used += needed;
        phase -= static_cast<int>(needed) * l;
        emit(Filter<Width>(history + end - Width, matrix + phase * Width));
        ++written;
        if (used == inCount)
            break;
    }
    b.Phase = static_cast<std::int16_t>(phase);
    b.HistoryEnd = end;
    *inUsed = used;
    *outCount = written;
    return emit;
}

} // namespace sndwarp::resample_loop

namespace sndwarp {

// SNQ_Resample with each output handed to `emit` (a callable taking one sample) as it is
// made, rather than stored; returns `emit` as the last output left it.
template <class Emit>
Emit ResampleEach(ConvertControlBlock& b, const std::int16_t* in, std::uint32_t inCount, std::uint32_t* inUsed,
                  std::uint32_t capacity, std::uint32_t* outCount, const Emit& emit)
{
    using resample_loop::Run;
    // The loop's length known to the compiler for each width of the table.
    switch (b.Width) {
    case 8:
        return Run<8>(b, in, inCount, inUsed, capacity, outCount, emit);
    case 16:
        return Run<16>(b, in, inCount, inUsed, capacity, outCount, emit);
    case 32:
        return Run<32>(b, in, inCount, inUsed, capacity, outCount, emit);
    case 64:
        return Run<64>(b, in, inCount, inUsed, capacity, outCount, emit);
    default:
        return Run<128>(b, in, inCount, inUsed, capacity, outCount, emit);
    }
}

} // namespace sndwarp
