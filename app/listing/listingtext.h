#pragma once
// The listing of a whole application: a short header, the declared variables, tables
// and path variables, then every script line with its line head and its parameters.
// It is the only human-readable form of an application and is written as a text file
// next to the application file.
#include "app/model/application.h"

#include <string>
#include <vector>

namespace tolmar::listing {

// The listing file's header lines, which the page headers repeat.
constexpr std::size_t kListingHeaderLines = 4;

// The listing file of an application file: its path with the last three characters
// replaced by "TXT" (DEMO.tlq gives DEMO.TXT). An application file whose own name ends
// so (DEMO.txt) keeps its name and gets ".TXT" appended, so the listing never replaces
// the application. Empty for a path too short to have a listing (never saved).
std::string ListingFileName(const std::string& filePath);

// The listing's lines, without line ends. `dateTime` is the text of the first header
// line. The lines' records are loaded into the working records of their functions.
std::vector<std::string> MakeListing(Application& app, const std::string& filePath, const std::string& dateTime);

// The head of a script line: number, label, function name, 43 characters.
std::string LineHead(const Application& app, int line);

// The listing file's bytes: every line ended by CR LF.
std::string ListingFileText(const std::vector<std::string>& lines);

} // namespace tolmar::listing
