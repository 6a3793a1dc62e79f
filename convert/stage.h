#pragma once
// The stage chain: every codec and every sample-rate converter is a stage of one calling
// form, with its state in one control block.
//
// HOW A CODEC STAGE IS ADDED
//  1. State: derive a struct from ControlBlock holding the codec's fields (all zero at
//     creation; the constructor takes the tag). A block that owns other blocks (the 24K
//     codecs own a converter and a 32K core) holds them as BlockPtr members, so that
//     SNQ_CodecFree, which deletes through the virtual destructor, frees them too.
//  2. Create: implement the codec's create routine declared in codecs.h (e.g.
//     SNQ_Rhet32Create(type)): refuse an unknown type with InvalidCreateType(routine,
//     kind), allocate with NewBlock<YourBlock>(routine, tag), return it as BlockPtr.
//  3. Stages: implement the two StageFunction declarations of codecs.h. A stage starts
//     with `auto& b = CheckBlock<YourBlock>(block, tag, "SNQ_...")`, sets *inUsed and
//     *outCount to 0, consumes input and produces output until the input is used up or
//     the capacity is reached, stores both counts and returns 1.
//  4. Registration: every format code already has its row in the format table of
//     chain.cpp (extension, bits, create routines, expand and compress stages), naming the
//     routines of codecs.h; nothing is registered at run time.
//  5. Sources: add the .cpp to the source list in convert/CMakeLists.txt and its test to
//     tests/convert/CMakeLists.txt.
//
// Units: on the linear side a unit is one signed 16-bit sample; on the coded side one
// 16-bit word exactly as it lies in the file. Packed codes are in file order: a stage
// assembles a value first code highest and stores it with SwapBytes16, and a reading
// stage swaps each word before taking codes from the top.
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace sndwarp {

// Words are read from and written to files as they lie in memory.
static_assert(std::endian::native == std::endian::little, "Sndwarp assumes a little-endian host");

struct ControlBlock {
    explicit ControlBlock(std::int16_t tag) : Tag(tag) {}
    virtual ~ControlBlock() = default;
    ControlBlock(const ControlBlock&) = delete;
    ControlBlock& operator=(const ControlBlock&) = delete;

    std::int16_t Tag; // the block's kind; -1 once freed
};

// Marks the block freed and deletes it (with whatever it owns).
void SNQ_CodecFree(ControlBlock* block);

struct BlockDeleter {
    void operator()(ControlBlock* block) const { SNQ_CodecFree(block); }
};
using BlockPtr = std::unique_ptr<ControlBlock, BlockDeleter>;

// Stage(Block, In, InCount, InUsed, Out, Capacity, OutCount) -> 1.
using StageFunction = std::int16_t(ControlBlock* block, const std::uint16_t* in, std::uint32_t inCount,
                                   std::uint32_t* inUsed, std::uint16_t* out, std::uint32_t capacity,
                                   std::uint32_t* outCount);

// Moves min(InCount, Capacity) units unchanged; needs no block.
StageFunction CopyStage;

// Internal faults: "CONVERT.lib error: " and the message on the standard error stream,
// then the process ends with status 1. Only programming errors reach them.
[[noreturn]] void SNQ_LogError(std::string_view message);
[[noreturn]] void InvalidControlBlock(std::string_view routine);
[[noreturn]] void InvalidCreateType(std::string_view routine, std::string_view kind);
[[noreturn]] void OutOfMemory(std::string_view routine);

template <class Block>
Block& CheckBlock(ControlBlock* block, std::int16_t tag, std::string_view routine)
{
    if (block == nullptr || block->Tag != tag)
        InvalidControlBlock(routine);
    return static_cast<Block&>(*block);
}

template <class Block, class... Args>
BlockPtr NewBlock(std::string_view routine, Args&&... args)
{
    Block* block = new (std::nothrow) Block(std::forward<Args>(args)...);
    if (block == nullptr)
        OutOfMemory(routine);
    return BlockPtr(block);
}

constexpr std::uint16_t SwapBytes16(std::uint16_t value)
{
    return static_cast<std::uint16_t>((value >> 8) | (value << 8));
}

// Returns the top n bits of a 16-bit register and shifts them out of it.
constexpr std::uint16_t TakeTopBits(std::uint16_t& reg, int n)
{
    const auto top = static_cast<std::uint16_t>(reg >> (16 - n));
    reg = static_cast<std::uint16_t>(reg << n);
    return top;
}

// The linear side's samples share the words' storage (signed and unsigned 16-bit
// integers may alias).
inline const std::int16_t* Samples(const std::uint16_t* words)
{
    return reinterpret_cast<const std::int16_t*>(words);
}
inline std::int16_t* Samples(std::uint16_t* words)
{
    return reinterpret_cast<std::int16_t*>(words);
}

} // namespace sndwarp
