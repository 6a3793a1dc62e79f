// The 44 header bytes of wave targets, byte by byte as players read them: conversions
// whose sample count is known, so both sizes are known too.
#include "sndwarp.h"
#include "sound_files.h"

#include <gtest/gtest.h>

namespace sndwarp::test {
namespace {

struct HeaderCase {
    const char* name;
    int targetFormat, targetKHz;
    Bytes source;       // a 16-bit linear file at 8 kHz, or a wave file
    int sourceFormat, sourceKHz;
    Bytes header;       // the expected first 44 bytes of the target
};

Bytes Linear(std::size_t samples)
{
    return SampleBytes(std::vector<std::int16_t>(samples, 1000));
}

Bytes Wave16(std::uint32_t rate, std::size_t samples)
{
    WaveSpec w;
    w.rate = rate;
    w.data = Linear(samples);
    return w.Build();
}

TEST(WaveTargetHeader, HoldsTheFortyFourBytesOfItsFormatAndSizes)
{
    const HeaderCase cases[] = {
        {"16-bit 8 kHz, 1000 samples", FormatWave16, 8, Linear(1000), FormatLinear16, 8,
         {'R', 'I', 'F', 'F', 0xF4, 0x07, 0x00, 0x00, 'W', 'A', 'V', 'E',
          'f', 'm', 't', ' ', 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
          0x40, 0x1F, 0x00, 0x00,  // 8000 samples per second
          0x80, 0x3E, 0x00, 0x00,  // 16000 bytes per second
          0x02, 0x00, 0x10, 0x00,  // 2-byte blocks of 16 bits
          'd', 'a', 't', 'a', 0xD0, 0x07, 0x00, 0x00}},
        {"8-bit 8 kHz, 1000 samples", FormatWave8, 8, Linear(1000), FormatLinear16, 8,
         {'R', 'I', 'F', 'F', 0x0C, 0x04, 0x00, 0x00, 'W', 'A', 'V', 'E',
          'f', 'm', 't', ' ', 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
          0x40, 0x1F, 0x00, 0x00,  // 8000 samples per second
          0x40, 0x1F, 0x00, 0x00,  // 8000 bytes per second
          0x01, 0x00, 0x08, 0x00,  // 1-byte blocks of 8 bits
          'd', 'a', 't', 'a', 0xE8, 0x03, 0x00, 0x00}},
        {"16-bit 22 kHz from 22 kHz, 300 samples", FormatWave16, 22, Wave16(22050, 300), FormatWave16, 22,
         {'R', 'I', 'F', 'F', 0x7C, 0x02, 0x00, 0x00, 'W', 'A', 'V', 'E',
          'f', 'm', 't', ' ', 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
          0x22, 0x56, 0x00, 0x00,  // 22050 samples per second
          0x44, 0xAC, 0x00, 0x00,  // 44100 bytes per second
          0x02, 0x00, 0x10, 0x00,
          'd', 'a', 't', 'a', 0x58, 0x02, 0x00, 0x00}},
        {"16-bit 44 kHz from 44 kHz, 300 samples", FormatWave16, 44, Wave16(44100, 300), FormatWave16, 44,
         {'R', 'I', 'F', 'F', 0x7C, 0x02, 0x00, 0x00, 'W', 'A', 'V', 'E',
          'f', 'm', 't', ' ', 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
          0x44, 0xAC, 0x00, 0x00,  // 44100 samples per second
          0x88, 0x58, 0x01, 0x00,  // 88200 bytes per second
          0x02, 0x00, 0x10, 0x00,
          'd', 'a', 't', 'a', 0x58, 0x02, 0x00, 0x00}},
        {"8-bit 11 kHz from 11 kHz, 300 samples", FormatWave8, 11, Wave16(11025, 300), FormatWave16, 11,
         {'R', 'I', 'F', 'F', 0x50, 0x01, 0x00, 0x00, 'W', 'A', 'V', 'E',
          'f', 'm', 't', ' ', 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
          0x11, 0x2B, 0x00, 0x00,  // 11025 samples per second
          0x11, 0x2B, 0x00, 0x00,  // 11025 bytes per second
          0x01, 0x00, 0x08, 0x00,
          'd', 'a', 't', 'a', 0x2C, 0x01, 0x00, 0x00}},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir / "in", c.source);
        ASSERT_EQ(_Convert((dir / "in").c_str(), static_cast<std::int16_t>(c.sourceFormat),
                           static_cast<std::int16_t>(c.sourceKHz), (dir / "out.wav").c_str(),
                           static_cast<std::int16_t>(c.targetFormat), static_cast<std::int16_t>(c.targetKHz)),
                  ResultOk);
        const Bytes out = ReadFile(dir / "out.wav");
        ASSERT_GE(out.size(), 44u);
        EXPECT_EQ(Bytes(out.begin(), out.begin() + 44), c.header);
        EXPECT_EQ(out.size(), 44 + Get32(c.header, 40));
    }
}

} // namespace
} // namespace sndwarp::test
