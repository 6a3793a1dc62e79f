#include "programerror.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tolmar {
namespace {

[[noreturn]] void EndWithMessage(const std::string& text)
{
    std::fprintf(stderr, "Program Error: %s\n", text.c_str());
    std::exit(EXIT_FAILURE);
}

ProgramErrorHandler& Handler()
{
    static ProgramErrorHandler handler = EndWithMessage;
    return handler;
}

} // namespace

ProgramErrorHandler SetProgramErrorHandler(ProgramErrorHandler handler)
{
    return std::exchange(Handler(), handler ? std::move(handler) : EndWithMessage);
}

void ProgramError(const std::string& text)
{
    Handler()(text);
    // A handler that returns would let the caller continue with an impossible value.
    EndWithMessage(text);
}

std::string SignedText(long long n)
{
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

} // namespace tolmar
