#include "speechformat.h"

#include "programerror.h"

#include <algorithm>
#include <cctype>

namespace tolmar {
namespace {

struct Extension {
    const char* ext;
    int format;
};

// In the order the names are compared; a wave file is always found as 8-bit.
constexpr Extension kExtensions[] = {
    {"WAV", sfWave8}, {"R32", sfRhetorex32}, {"R24", sfRhetorex24}, {"MLW", sfULaw},
    {"ALW", sfALaw}, {"LIN", sfLinear16}, {"O32", sfOki32}, {"O24", sfOki24},
};

std::string Upper(std::string_view s)
{
    std::string u(s);
    std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return u;
}

} // namespace

std::string GetSpeechFileFormat(std::string_view fileName, int speechFormat)
{
    const std::string ext = Upper(fileName.size() > 3 ? fileName.substr(fileName.size() - 3) : fileName);
    for (const Extension& e : kExtensions) {
        if (ext == e.ext)
            return std::to_string(e.format);
    }
    if (ext == "VOX")
        return std::to_string(speechFormat);
    return std::to_string(sfNotSpeech);
}

std::string GetSpeechFileExt(int speechFormat)
{
    switch (speechFormat) {
    case sfWave8:
    case sfWave16:
        break;
    default:
        for (const Extension& e : kExtensions) {
            if (e.format == speechFormat)
                return e.ext;
        }
    }
    ProgramError("Illegal speech format =" + std::to_string(speechFormat) + " in GetSpeechFileExt.");
}

std::string ConvertResultText(int code)
{
    static const char* const texts[] = {
        "",
        "No input filename specified.",
        "Error opening input filename.",
        "Error reading from input filename.",
        "Error opening output filename.",
        "Error writing to output filename.",
        "Illegal audio format, must be one of the following:\r\r1. Standard 24K ADPCM\r2. Standard 32K ADPCM\r"
        "3. Rhetorex 24K ADPCM\r4. Rhetorex 32K ADPCM\r5. u-Law PCM\r6. A-Law PCM\r"
        "7. Windows Wave format 8-bit\r8. Windows Wave format 16-bit\r9. Linear 128Kbit/Sec",
        nullptr, // 7: as 6
        "Illegal sample rate, must be:\r8000, 11025, 22050 or 44100 KHz.",
        nullptr, // 9: as 8
        "Invalid Wave file: Missing header.",
        "Invalid Wave file: Must have PCM type data.",
        "Illegal Wave file: File must be sampled at 8 or 16 bits per sample.",
        "Illegal Wave file: File must be mono.",
        "Illegal Wave file: Sample rate must be: 8000, 11025, 22050 or 44100 KHz.",
        "Illegal Wave file: Data offset mismatched.",
        "Illegal Wave file: Cannot read data section.",
        "Illegal Wave file: Fact chunk mismatched.",
        "Illegal Wave file: No data section.",
        "Illegal Wave file: No data size.",
    };
    if (code < 1 || code > 19)
        return {};
    if (!texts[code])
        return texts[code - 1];
    return texts[code];
}

void ConvertMessage(MessageSink& ui, int code)
{
    if (code < 0 || code > 19)
        ProgramError("Illegal return value " + std::to_string(code) + " in Global ConvertMessage.");
    if (code == 0)
        return;
    ui.ShowMessage(ConvertResultText(code), "Speech File Convert Error", MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace tolmar
