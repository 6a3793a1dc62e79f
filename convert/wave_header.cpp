/*
 * Builds, reads and patches the 44-byte header of mono PCM wave files, with each field read or
 * written byte by byte in little-endian order. Reading takes the fixed 36 bytes and checks the
 * format tag, bits, channels and rate. It then skips any extra format bytes and places the next
 * chunk's identifier and size at offsets 36 and 40, stepping over a "fact" chunk. WaveHeaderCreate
 * leaves both size fields zero, and WaveHeaderUpdateSizes fills them in later by reading the
 * header back from the start of the target.
 */
#include "wave_header.h"

#include "sndwarp.h"

#include <algorithm>
#include <cstring>

namespace sndwarp {

namespace {

// While a source is read, DataId and DataSizeAt hold whichever chunk header follows the format
// chunk, not necessarily "data".
enum Offset : std::size_t {
    RiffId = 0,
    RiffSize = 4,
    WaveId = 8,
    FmtId = 12,
    FmtSize = 16,
    FormatTagAt = 20,
    ChannelsAt = 22,
    RateAt = 24,
    BytesPerSecondAt = 28,
    BlockAlignAt = 32,
    BitsAt = 34,
    DataId = 36,
    DataSizeAt = 40,
};

constexpr std::uint32_t kRiffOverhead = 36; // header bytes counted in the RIFF size
constexpr std::size_t kFixedPart = 36; // what precedes the first chunk after "fmt "
constexpr std::uint32_t kPcmFormatSize = 16;

// Bytes are combined explicitly, so the value does not depend on the host's byte order.
std::uint16_t Get16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t Get32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Only the four characters are copied, never the terminating null of the literal.
void PutId(std::uint8_t* p, const char (&id)[5])
{
    std::memcpy(p, id, 4);
}

bool IsId(const std::uint8_t* p, const char (&id)[5])
{
    return std::memcmp(p, id, 4) == 0;
}

bool IsAcceptedRate(std::uint32_t rate)
{
    return rate == 8000 || rate == 11025 || rate == 22050 || rate == 44100;
}

} // namespace

std::uint16_t WaveHeader::FormatTag() const { return Get16(&Bytes[FormatTagAt]); }
std::uint16_t WaveHeader::Channels() const { return Get16(&Bytes[ChannelsAt]); }
std::uint32_t WaveHeader::SamplesPerSecond() const { return Get32(&Bytes[RateAt]); }
std::uint16_t WaveHeader::BitsPerSample() const { return Get16(&Bytes[BitsAt]); }
std::uint32_t WaveHeader::DataSize() const { return Get32(&Bytes[DataSizeAt]); }

WaveHeader WaveHeaderCreate(std::uint32_t samplesPerSecond, std::uint16_t bitsPerSample)
{
    WaveHeader h;
    std::uint8_t* b = h.Bytes.data();
    PutId(b + RiffId, "RIFF");
    PutId(b + WaveId, "WAVE");
    PutId(b + FmtId, "fmt ");
    Put32(b + FmtSize, kPcmFormatSize);
    Put16(b + FormatTagAt, 1);
    Put16(b + ChannelsAt, 1);
    Put32(b + RateAt, samplesPerSecond);
    // For example, 22050 samples of 16 bits give 44100 bytes per second and a block alignment of
    // 2; 8-bit samples give an alignment of 1.
    Put32(b + BytesPerSecondAt, samplesPerSecond * bitsPerSample / 8);
    Put16(b + BlockAlignAt, static_cast<std::uint16_t>(bitsPerSample / 8));
    Put16(b + BitsAt, bitsPerSample);
    PutId(b + DataId, "data");
    return h;
}

// A read that fails refuses the header; a read cut short by the end of the file leaves
// the bytes it did not deliver as they were, which ends in "no data section".
std::int16_t WaveHeaderRead(WaveHeader& header, File& source)
{
    std::uint8_t* b = header.Bytes.data();
    const std::int64_t got = source.Read(b, kFixedPart);
    // A negative count is a read error, while a count below 36 means the file ended inside the
    // fixed part.
    if (got < 0)
        return ResultReadSource;
    if (got < static_cast<std::int64_t>(kFixedPart))
        return ResultWaveMissingHeader;
    if (header.FormatTag() != 1)
        return ResultWaveNotPcm;
    if (header.BitsPerSample() != 8 && header.BitsPerSample() != 16)
        return ResultWaveBits;
    if (header.Channels() != 1)
        return ResultWaveNotMono;
    if (!IsAcceptedRate(header.SamplesPerSecond()))
        return ResultWaveRate;

    // Extra format bytes (or a size below 16, which has none) are skipped, never stored.
    const std::uint32_t formatSize = Get32(b + FmtSize);
    // A format size of 18 skips 2 bytes; a size of 16 or less skips nothing.
    if (!source.Skip(formatSize > kPcmFormatSize ? formatSize - kPcmFormatSize : 0))
        return ResultWaveFormatChunk;

    // Zeroed first, so a read cut short copies zeros into the identifier and the "data" check
    // below refuses it.
    std::uint8_t chunk[8] = {};
    if (source.Read(chunk, sizeof chunk) < 0)
        return ResultWaveChunkHeader;
    std::memcpy(b + DataId, chunk, sizeof chunk);

    // The fact chunk's size, now in the data-size slot, tells how far to skip. The next chunk's
    // identifier and size then overwrite offsets 36 to 43. Only one fact chunk is stepped over.
    if (IsId(b + DataId, "fact")) {
        if (!source.Skip(header.DataSize()))
            return ResultWaveFact;
        if (source.Read(b + DataId, 4) < 0)
            return ResultWaveNoData;
        if (source.Read(b + DataSizeAt, 4) < 0)
            return ResultWaveNoDataSize;
    }
    // Any other chunk identifier here is refused, so the samples must start in the chunk that
    // follows the format chunk or the fact chunk.
    if (!IsId(b + DataId, "data"))
        return ResultWaveNoData;
    return ResultOk;
}

void WaveHeaderUpdateSizes(File& target, std::uint64_t dataBytes)
{
    // Sizes beyond the 32-bit fields are held at their largest value.
    const auto data = static_cast<std::uint32_t>(std::min<std::uint64_t>(dataBytes, 0xFFFFFFFFu - kRiffOverhead));
    WaveHeader h;
    // The header is read back so that the fields written at creation are kept; only the sizes at
    // offsets 4 and 40 change.
    target.Seek(0);
    target.Read(h.Bytes.data(), WaveHeader::Size);
    Put32(h.Bytes.data() + DataSizeAt, data);
    // For example, 16000 data bytes give a RIFF size of 16036. The clamp keeps data plus 36 at or
    // below 0xFFFFFFFF.
    Put32(h.Bytes.data() + RiffSize, data + kRiffOverhead);
    // The read moved the position past the header, so it is reset before the header is rewritten
    // in place.
    target.Seek(0);
    target.Write(h.Bytes.data(), WaveHeader::Size);
}

} // namespace sndwarp
