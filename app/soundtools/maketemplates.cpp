// Writes the wave recorder's eight format templates into the folder given: mono PCM
// wave files with a canonical 44-byte header and no samples, one per rate and width.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

void Put16(unsigned char* p, std::uint16_t v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

bool WriteTemplate(const std::string& path, std::uint32_t rate, std::uint16_t bits)
{
    std::array<unsigned char, 44> h{};
    const std::uint16_t blockAlign = bits / 8;
    std::copy_n("RIFF", 4, h.begin());
    Put32(&h[4], 36); // the rest of the header, no data
    std::copy_n("WAVEfmt ", 8, h.begin() + 8);
    Put32(&h[16], 16);
    Put16(&h[20], 1); // PCM
    Put16(&h[22], 1); // mono
    Put32(&h[24], rate);
    Put32(&h[28], rate * blockAlign);
    Put16(&h[32], blockAlign);
    Put16(&h[34], bits);
    std::copy_n("data", 4, h.begin() + 36);
    Put32(&h[40], 0);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(h.data(), 1, h.size(), f) == h.size();
    return std::fclose(f) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: maketemplates <folder>\n");
        return 2;
    }
    struct Rate {
        const char* code;
        std::uint32_t hz;
    };
    const std::array<Rate, 4> rates{{{"08", 8000}, {"11", 11025}, {"22", 22050}, {"44", 44100}}};
    for (const std::uint16_t bits : {8, 16}) {
        for (const Rate& r : rates) {
            const std::string path =
                std::string(argv[1]) + "/M" + r.code + "K" + (bits == 8 ? "08" : "16") + "B.WAV";
            if (!WriteTemplate(path, r.hz, bits)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
