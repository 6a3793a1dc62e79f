/*
 * Maps speech format codes to their table rows, Speech Formats menu items, conversion library
 * codes and file extensions by walking kSpeechFormats, and turns the conversion library's result
 * codes into message texts. Menu item numbers are positions among the captioned rows only, so
 * SpeechFormatOfItem and SpeechItemOf count those rows as they walk.
 */
#include "speechformat.h"

#include "programerror.h"

#include <algorithm>
#include <cctype>

namespace tolmar {
namespace {

// Counts the rows with a menu caption; the static_assert below stops the build when a caption is
// added or removed without changing kSpeechItemCount.
constexpr int CountMenuItems()
{
    int n = 0;
    for (const SpeechFormatRow& row : kSpeechFormats)
        n += row.menuCaption != nullptr;
    return n;
}
static_assert(CountMenuItems() == kSpeechItemCount);

std::string Upper(std::string_view s)
{
    std::string u(s);
    // Each char goes to std::toupper as unsigned char, since a negative char value is outside the
    // range it accepts.
    std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return u;
}

} // namespace

const SpeechFormatRow* SpeechFormatOf(int code)
{
    for (const SpeechFormatRow& row : kSpeechFormats) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

int SpeechFormatOfItem(int item)
{
    for (const SpeechFormatRow& row : kSpeechFormats) {
        // item counts down once per captioned row: item 4 passes rows 0 to 3, skips the two wave
        // rows and returns sfLinear16. A negative item never reaches 0 and gives -1.
        if (row.menuCaption && item-- == 0)
            return row.code;
    }
    return -1;
}

int SpeechItemOf(int speechFormat)
{
    int item = 0;
    for (const SpeechFormatRow& row : kSpeechFormats) {
        // A row without a caption, such as sfWave8, has no item; sfOki32 follows five captioned
        // rows and is item 5.
        if (row.code == speechFormat)
            return row.menuCaption ? item : -1;
        item += row.menuCaption != nullptr;
    }
    return -1;
}

std::int16_t LibraryFormatOf(int speechFormat)
{
    const SpeechFormatRow* row = SpeechFormatOf(speechFormat);
    return static_cast<std::int16_t>(row ? row->libraryFormat : speechFormat);
}

std::string GetSpeechFileFormat(std::string_view fileName, int speechFormat)
{
    // Only the last three characters count, upper-cased: "greeting.wav" gives "WAV" and so "4"; a
    // shorter name is compared whole.
    const std::string ext = Upper(fileName.size() > 3 ? fileName.substr(fileName.size() - 3) : fileName);
    // No two rows share an extension, so the order of the comparisons does not matter.
    for (const SpeechFormatRow& row : kSpeechFormats) {
        if (row.extension && ext == row.extension)
            return std::to_string(row.code);
    }
    // VOX has no row; such a file is taken to be in the format passed in.
    if (ext == "VOX")
        return std::to_string(speechFormat);
    return std::to_string(sfNotSpeech);
}

std::string GetSpeechFileExt(int speechFormat)
{
    const SpeechFormatRow* row = SpeechFormatOf(speechFormat);
    if (row && row->menuCaption)
        return row->extension;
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
    // Code 0 and codes out of range give an empty text.
    if (code < 1 || code > 19)
        return {};
    // Codes 7 and 9 share the texts of 6 and 8: texts[7] is nullptr, so code 7 returns texts[6].
    if (!texts[code])
        return texts[code - 1];
    return texts[code];
}

void ConvertMessage(MessageSink& ui, int code)
{
    if (code < 0 || code > 19)
        ProgramError("Illegal return value " + std::to_string(code) + " in Global ConvertMessage.");
    // 0 is the library's success code, so nothing is shown.
    if (code == 0)
        return;
    ui.ShowMessage(ConvertResultText(code), "Speech File Convert Error", MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace tolmar
