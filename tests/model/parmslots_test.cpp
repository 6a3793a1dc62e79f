// The parameter buffers: records read in place from an opened file's bytes must leave
// every buffer exactly as copying them at the open would have.
#include "app/model/parmslots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tolmar {
namespace {

std::shared_ptr<const FileBytes> FileOf(const std::string& text)
{
    return std::make_shared<const FileBytes>(text.begin(), text.end());
}

// A record of `length` bytes at `at` in a file.
std::span<const Byte> At(const std::shared_ptr<const FileBytes>& file, std::size_t at, std::size_t length)
{
    return {file->data() + at, length};
}

std::string Front(const ParmBuffer& buffer, std::size_t n)
{
    return std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

// Four slots whose buffers start as "...." throughout.
struct Slots {
    Slots()
    {
        for (ParmBuffer& b : slots)
            b.fill('.');
    }
    void Take(const std::shared_ptr<const FileBytes>& file, const std::vector<std::span<const Byte>>& records)
    {
        slots.TakeRecords(file, records.size(), [&](std::size_t i) { return records[i]; });
    }
    ParmSlots slots{4};
};

TEST(ParmSlots, RecordsOfAFileAreReadWhereTheyLieUntilABufferIsUsed)
{
    Slots s;
    auto file = FileOf("xxAAAAbbbbbbCC");
    const std::weak_ptr<const FileBytes> kept = file;
    s.Take(file, {At(file, 2, 4), At(file, 6, 6), At(file, 12, 2)});
    file.reset();
    EXPECT_TRUE(s.slots.ReadsFile());
    EXPECT_FALSE(kept.expired()) << "the buffers still read the file's bytes";
    EXPECT_EQ(s.slots.Front(1, 6), kept.lock()->data() + 6) << "read in place";
    // Asking for more than the file's record reads the buffer, its tail included.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.slots.Front(1, 7)), 7), "bbbbbb.");

    EXPECT_EQ(Front(s.slots[0], 6), "AAAA..");
    const ParmSlots& read = s.slots;
    EXPECT_EQ(Front(read[1], 8), "bbbbbb..");
    // A buffer written after the open keeps what was written.
    s.slots[2][0] = 'Z';
    EXPECT_EQ(Front(read[2], 3), "ZC.");
    EXPECT_EQ(Front(read[3], 2), "..") << "a slot behind the file's lines is untouched";

    // Once every buffer holds its bytes, the file is let go.
    std::vector<ParmBuffer> all(s.slots.begin(), s.slots.end());
    EXPECT_FALSE(s.slots.ReadsFile());
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(Front(all[0], 5), "AAAA.");
}

TEST(ParmSlots, ARecordOutsideTheFileIsCopiedAtOnce)
{
    // Records converted from an older layout live only as long as the parsed file.
    Slots s;
    const auto file = FileOf("AAAA");
    std::vector<Byte> converted{'u', 'p', 'g'};
    s.Take(file, {At(file, 0, 4), {converted.data(), converted.size()}});
    converted.assign({'-', '-', '-'});
    EXPECT_EQ(Front(s.slots[1], 4), "upg.");
    EXPECT_EQ(Front(s.slots[0], 4), "AAAA");
}

TEST(ParmSlots, ASecondFileLeavesEveryBufferAsCopyingWouldHave)
{
    Slots s;
    auto first = FileOf("AAAAAAAAbbCCCCCCDDDD");
    const std::weak_ptr<const FileBytes> firstKept = first;
    s.Take(first, {At(first, 0, 8), At(first, 8, 2), At(first, 10, 6), At(first, 16, 4)});
    first.reset();
    s.slots[1][9] = 'w'; // behind its record, where no record of either file reaches

    // Fewer lines, some records shorter than the ones before them.
    const auto second = FileOf("11112222222");
    s.Take(second, {At(second, 0, 4), At(second, 4, 7)});
    EXPECT_TRUE(firstKept.expired()) << "only the latest file's bytes are kept";

    const std::vector<ParmBuffer> all(s.slots.begin(), s.slots.end());
    EXPECT_EQ(Front(all[0], 9), "1111AAAA.") << "the longer record's tail stays, as after a copy";
    EXPECT_EQ(Front(all[1], 11), "2222222..w.");
    EXPECT_EQ(Front(all[2], 7), "CCCCCC.") << "slots behind the second file keep the first file's records";
    EXPECT_EQ(Front(all[3], 5), "DDDD.");
}

TEST(ParmSlots, ACopyStandsAlone)
{
    Slots s;
    const auto file = FileOf("AAAABBBB");
    s.Take(file, {At(file, 0, 4), At(file, 4, 4)});
    const ParmSlots copy = s.slots;
    s.slots[0][0] = 'x';
    s.slots.resize(1);
    EXPECT_EQ(Front(copy[0], 5), "AAAA.");
    EXPECT_EQ(Front(copy[1], 5), "BBBB.");
    EXPECT_EQ(s.slots.size(), 1u);
    EXPECT_EQ(Front(s.slots[0], 5), "xAAA.");
}

} // namespace
} // namespace tolmar
