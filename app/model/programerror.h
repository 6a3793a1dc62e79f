#pragma once
// Internal errors: an impossible value reached a routine that cannot go on. The
// program shows "Program Error" with the critical icon and ends. Everything goes
// through ProgramError so that the widget layer can show its box and tests can
// catch the error instead of ending the process; nothing else ends the program.
#include <functional>
#include <stdexcept>
#include <string>

namespace tolmar {

// Called with the message text; must not return (show the box and end, or throw).
using ProgramErrorHandler = std::function<void(const std::string& text)>;

// Installs the handler and returns the previous one.
ProgramErrorHandler SetProgramErrorHandler(ProgramErrorHandler handler);

[[noreturn]] void ProgramError(const std::string& text);

// Thrown by the handler tests install (see ProgramErrorCatcher in the tests).
struct ProgramErrorRaised : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number as the messages write it: one blank before a number that is not negative,
// a minus sign otherwise (" 22", "-1").
std::string SignedText(long long n);

} // namespace tolmar
