// Any file in any format pair through the entry point: the first four bytes choose the
// formats and rates (a few of them out of range), the rest is the source file.
#include "memory_file.h"
#include "sndwarp.h"

#include <cstdlib>

namespace {

// Rate codes tried: the four accepted ones and two that are refused.
constexpr std::int16_t kRates[] = {8, 11, 22, 44, 16, -1};

std::int16_t Format(std::uint8_t byte)
{
    return static_cast<std::int16_t>(byte % 11) - 1; // -1 to 9: two invalid codes
}

std::int16_t Rate(std::uint8_t byte)
{
    return kRates[byte % std::size(kRates)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    MemoryFile source(data + 4, size - 4);
    MemoryFile target(nullptr, 0);
    const std::int16_t result = _Convert(source.Path().c_str(), Format(data[0]), Rate(data[1]), target.Path().c_str(),
                                         Format(data[2]), Rate(data[3]));
    if (result < 0 || result > 19 || result == 1)
        std::abort();
    return 0;
}
