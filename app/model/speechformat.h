#pragma once
// Speech formats: the codes, their file extensions, and the texts of the conversion
// library's result codes.
#include "messages.h"

#include "convert/sndwarp.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolmar {

enum SpeechFormatCode : int {
    sfRhetorex32 = 0,
    sfRhetorex24 = 1,
    sfULaw = 2,
    sfALaw = 3,
    sfWave8 = 4,
    sfWave16 = 5,
    sfLinear16 = 6,
    sfOki32 = 7,
    sfOki24 = 8,
    sfNotSpeech = 10,
};

// Everything the editor says about one speech format: the settings and the Speech
// Formats menu, the Convert window, playback and the file-name tests all read it here.
struct SpeechFormatRow {
    int code;
    const char* extension;      // nullptr: none of its own (a wave file is found as 8-bit)
    const char* menuCaption;    // nullptr: not an application format, no Speech Formats item
    const char* convertTarget;  // the end of the Convert window's caption; nullptr: none
    sndwarp::SpeechFormatCode libraryFormat;
};

// In code order, which is also the order of the Speech Formats items.
inline constexpr std::array<SpeechFormatRow, 9> kSpeechFormats{{
    {sfRhetorex32, "R32", "Rhetorex 32K ADPCM", "Rhetorex 32Kbit/sec ADPCM", sndwarp::FormatRhetorex32},
    {sfRhetorex24, "R24", "Rhetorex 24K ADPCM", "Rhetorex 24Kbit/sec ADPCM", sndwarp::FormatRhetorex24},
    {sfULaw, "MLW", "u-Law PCM", "u-Law PCM", sndwarp::FormatULaw},
    {sfALaw, "ALW", "A-Law PCM", "A-Law PCM", sndwarp::FormatALaw},
    {sfWave8, "WAV", nullptr, "Windows Wave format 8/16-bit", sndwarp::FormatWave8},
    {sfWave16, nullptr, nullptr, nullptr, sndwarp::FormatWave16},
    {sfLinear16, "LIN", "Linear 128Kbit/Sec", "Linear 128Kbit/Sec", sndwarp::FormatLinear16},
    {sfOki32, "O32", "OKI 32K ADPCM", "OKI 32K ADPCM", sndwarp::FormatOki32},
    {sfOki24, "O24", "OKI 24K ADPCM", "OKI 24K ADPCM", sndwarp::FormatOki24},
}};

// The row of a code, nullptr for a code that names no speech format.
const SpeechFormatRow* SpeechFormatOf(int code);

// The Speech Formats items: the rows with a menu caption, in table order.
constexpr int kSpeechItemCount = 7;
// The code of an item 0 .. kSpeechItemCount - 1.
int SpeechFormatOfItem(int item);
// The item of a code, -1 for a code that is not an application format.
int SpeechItemOf(int speechFormat);

// The conversion library's code for a speech format; a code without a row goes through
// unchanged so that the library itself refuses it.
std::int16_t LibraryFormatOf(int speechFormat);

// The format of a file from the last three characters of its name, as decimal text
// ("0".."8", or "10"); "VOX" stands for the application's current format.
std::string GetSpeechFileFormat(std::string_view fileName, int speechFormat);

// The extension of an application format (0, 1, 2, 3, 6, 7, 8); others are internal errors.
std::string GetSpeechFileExt(int speechFormat);

// The text of a result code 1..19 of the conversion library.
std::string ConvertResultText(int code);

// Shows the message of a result code; 0 shows nothing, codes outside 0..19 are internal errors.
void ConvertMessage(MessageSink& ui, int code);

} // namespace tolmar
