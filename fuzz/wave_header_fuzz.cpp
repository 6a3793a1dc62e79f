// Any bytes as the start of a wave source: the header reader refuses or accepts them
// without reading or writing out of bounds.
#include "memory_file.h"
#include "wave_header.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryFile file(data, size);
    sndwarp::File source;
    if (!source.OpenRead(file.Path().c_str()))
        std::abort();
    sndwarp::WaveHeader header;
    const std::int16_t result = sndwarp::WaveHeaderRead(header, source);
    if (result != 0 && result != 3 && (result < 10 || result > 19))
        std::abort();
    return 0;
}
