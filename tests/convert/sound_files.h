#pragma once
// Temporary folders, file bytes and wave files built field by field for the Sndwarp tests.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sndwarp::test {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with its contents. Its
// path is short, so names built in it stay well under the library's name limit.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "swXXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::string& name, const Bytes& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Append16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Append32(Bytes& b, std::uint32_t v)
{
    Append16(b, v & 0xFFFF);
    Append16(b, v >> 16);
}

inline void AppendId(Bytes& b, const char* id)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(id[i]));
}

inline std::uint32_t Get32(const Bytes& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline Bytes SampleBytes(const std::vector<std::int16_t>& samples)
{
    Bytes b;
    for (std::int16_t s : samples)
        Append16(b, static_cast<std::uint16_t>(s));
    return b;
}

inline std::vector<std::int16_t> BytesToSamples(const Bytes& b, std::size_t from = 0)
{
    std::vector<std::int16_t> s;
    for (std::size_t i = from; i + 1 < b.size(); i += 2)
        s.push_back(static_cast<std::int16_t>(b[i] | b[i + 1] << 8));
    return s;
}

// A wave file, every field settable; the defaults make a valid mono 16-bit 8 kHz file.
struct WaveSpec {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    Bytes formatExtra; // bytes after the 16 of a PCM format chunk
    std::vector<std::pair<std::string, Bytes>> chunksBeforeData;
    bool dataChunk = true;
    Bytes data;
    std::int64_t dataSize = -1; // the size written in the data chunk; -1: data.size()
    Bytes trailing; // bytes after the data

    Bytes Build() const
    {
        Bytes b;
        AppendId(b, "RIFF");
        Append32(b, 0);
        AppendId(b, "WAVE");
        AppendId(b, "fmt ");
        Append32(b, static_cast<std::uint32_t>(16 + formatExtra.size()));
        Append16(b, formatTag);
        Append16(b, channels);
        Append32(b, rate);
        Append32(b, rate * channels * bits / 8);
        Append16(b, static_cast<std::uint16_t>(channels * bits / 8));
        Append16(b, bits);
        b.insert(b.end(), formatExtra.begin(), formatExtra.end());
        for (const auto& [id, content] : chunksBeforeData) {
            AppendId(b, id.c_str());
            Append32(b, static_cast<std::uint32_t>(content.size()));
            b.insert(b.end(), content.begin(), content.end());
        }
        if (dataChunk) {
            AppendId(b, "data");
            Append32(b, static_cast<std::uint32_t>(dataSize < 0 ? data.size() : dataSize));
            b.insert(b.end(), data.begin(), data.end());
        }
        b.insert(b.end(), trailing.begin(), trailing.end());
        const std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
        std::memcpy(&b[4], &riff, 4);
        return b;
    }
};

// A deterministic test signal: a few sines with some noise, well inside the 16-bit range.
inline std::vector<std::int16_t> Speechlike(std::size_t count, std::uint32_t seed = 1)
{
    std::vector<std::int16_t> s(count);
    std::uint32_t x = seed;
    double a = 0;
    double b = 0;
    for (auto& v : s) {
        x = x * 1664525u + 1013904223u;
        a += 0.0712;
        b += 0.3301;
        const double noise = static_cast<double>(x >> 16) / 65536.0 - 0.5;
        v = static_cast<std::int16_t>(9000 * __builtin_sin(a) + 5000 * __builtin_sin(b) + 3000 * noise);
    }
    return s;
}

} // namespace sndwarp::test
