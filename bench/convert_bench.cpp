// One conversion through libsndwarp.so, as a process of its own, so that its whole time
// can be set beside another converter's process (see convert_vs_sox.sh).
//   convert_bench SOURCE SOURCE_FORMAT SOURCE_KHZ TARGET TARGET_FORMAT TARGET_KHZ
// Exits with the conversion's result code.
#include "sndwarp.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s SOURCE SOURCE_FORMAT SOURCE_KHZ TARGET TARGET_FORMAT TARGET_KHZ\n", argv[0]);
        return 100;
    }
    const auto number = [](const char* text) { return static_cast<std::int16_t>(std::atoi(text)); };
    return _Convert(argv[1], number(argv[2]), number(argv[3]), argv[4], number(argv[5]), number(argv[6]));
}
