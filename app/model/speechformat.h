#pragma once
// Speech formats: the codes, their file extensions, and the texts of the conversion
// library's result codes.
#include "messages.h"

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
