#pragma once
// Generated wave data for the sound tests: a tone of a given length and format.
#include "app/soundtools/wavefile.h"

#include <QtMath>

namespace tolmar::test {

inline WaveData Tone(int ms, int rate = 8000, int bits = 16, int channels = 1)
{
    WaveData w;
    w.sampleRate = rate;
    w.bitsPerSample = bits;
    w.channels = channels;
    const int frames = rate * ms / 1000;
    for (int i = 0; i < frames; ++i) {
        const double v = qSin(2 * M_PI * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                w.samples.append(static_cast<char>(128 + static_cast<int>(v * 100)));
            } else {
                const qint16 s = static_cast<qint16>(v * 10000);
                w.samples.append(static_cast<char>(s & 0xFF));
                w.samples.append(static_cast<char>((s >> 8) & 0xFF));
            }
        }
    }
    return w;
}

} // namespace tolmar::test
