// Writes the About box's sound: half a second of a soft two-tone chime, mono, 8 kHz,
// 16-bit PCM in a wave file. Run at build time; the file ships beside the program.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void PutLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeaboutwav <output.wav>\n");
        return 2;
    }
    constexpr int rate = 8000;
    constexpr int samples = rate / 2;
    constexpr double pi = 3.14159265358979323846;
    std::vector<unsigned char> data;
    for (int n = 0; n < samples; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double tone = n < samples / 2 ? 660.0 : 880.0;
        // Fade in and out so the sound starts and ends without a click.
        const double envelope = std::sin(pi * n / samples);
        const double v = 0.4 * envelope * std::sin(2 * pi * tone * t);
        PutLE(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    }
    std::vector<unsigned char> file{'R', 'I', 'F', 'F'};
    PutLE(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        file.push_back(static_cast<unsigned char>(c));
    PutLE(file, 16, 4);       // format block size
    PutLE(file, 1, 2);        // PCM
    PutLE(file, 1, 2);        // mono
    PutLE(file, rate, 4);
    PutLE(file, rate * 2, 4); // bytes a second
    PutLE(file, 2, 2);        // block align
    PutLE(file, 16, 2);       // bits a sample
    for (char c : {'d', 'a', 't', 'a'})
        file.push_back(static_cast<unsigned char>(c));
    PutLE(file, static_cast<std::uint32_t>(data.size()), 4);
    file.insert(file.end(), data.begin(), data.end());

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(file.data(), 1, file.size(), f) != file.size() || std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
