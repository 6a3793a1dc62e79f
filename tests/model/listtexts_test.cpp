// The line list's texts: texts kept where a file put them, texts of the list's own, and
// the gathering of storage that replaced texts leave behind.
#include "app/model/listtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolmar {
namespace {

FileBytes FileOf(const std::string& text)
{
    return FileBytes(text.begin(), text.end());
}

std::vector<std::string> Texts(const ListTexts& list)
{
    return {list.begin(), list.end()};
}

TEST(ListTexts, TextsOfAnAdoptedFileAreReadWhereTheyLie)
{
    ListTexts list;
    const FileBytes file = FileOf("header0000\tA\t0001\tB\t");
    FileBytes adopted = file;
    const std::uint8_t* bytes = adopted.data();
    list.Adopt(std::move(adopted));
    list.PushStored(bytes + 6, 7);
    list.PushStored(bytes + 13, 7);
    EXPECT_EQ(list, (std::vector<std::string>{"0000\tA\t", "0001\tB\t"}));
    EXPECT_EQ(static_cast<const void*>(list[1].data()), static_cast<const void*>(bytes + 13)) << "not copied";

    // Moving the list keeps the file's bytes, and the texts with them.
    ListTexts moved = std::move(list);
    EXPECT_EQ(Texts(moved), (std::vector<std::string>{"0000\tA\t", "0001\tB\t"}));
    EXPECT_TRUE(list.empty());
}

TEST(ListTexts, EditsKeepEveryOtherText)
{
    ListTexts list;
    FileBytes file = FileOf("0000\tA0001\tB");
    const std::uint8_t* bytes = file.data();
    list.Adopt(std::move(file));
    list.PushStored(bytes, 6);
    list.PushStored(bytes + 6, 6);
    list.push_back("0002\tC");
    list.insert(1, "0001\tnew");
    list.Set(0, "0000\tchanged");
    list.erase(2);
    // A text set from a part of itself.
    list.Set(2, list[2].substr(0, 4));
    list.resize(4);
    EXPECT_EQ(list, (std::vector<std::string>{"0000\tchanged", "0001\tnew", "0002", ""}));
    list.InsertEmpty(1, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"0000\tchanged", "", "", "0001\tnew", "0002", ""}));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.HeldBytes(), 0u);
}

// Ten thousand lines renumbered again and again, as inserting at the top does: the storage
// the old texts leave behind is given back, and no text in use is lost on the way.
TEST(ListTexts, StorageLeftBehindIsGatheredWithoutLosingATextInUse)
{
    const std::size_t lines = 10000;
    std::string stored;
    for (std::size_t i = 0; i < lines; ++i)
        stored += std::string(4 - std::to_string(i).size(), '0') + std::to_string(i) + std::string(176, ' ');
    FileBytes file = FileOf(stored);
    const std::uint8_t* bytes = file.data();
    ListTexts list;
    list.Adopt(std::move(file));
    for (std::size_t i = 0; i < lines; ++i)
        list.PushStored(bytes + 180 * i, 180);

    std::vector<std::string> expected(lines);
    std::size_t mostHeld = 0;
    for (int round = 1; round <= 12; ++round) {
        for (std::size_t i = 0; i < lines; ++i) {
            expected[i] = std::to_string(round) + ":" + std::string(list[i].substr(0, 4)) + std::string(150, '.');
            list.Set(i, expected[i]);
        }
        mostHeld = std::max(mostHeld, list.HeldBytes());
    }
    EXPECT_EQ(Texts(list), expected);
    const std::size_t live = lines * expected[0].size();
    EXPECT_LE(mostHeld, 2 * live + (8u << 20)) << "what replaced texts leave behind is given back";
}

TEST(ListTexts, ACopyStandsOnItsOwn)
{
    FileBytes file = FileOf("0000\tA");
    const std::uint8_t* bytes = file.data();
    auto list = std::make_unique<ListTexts>();
    list->Adopt(std::move(file));
    list->PushStored(bytes, 6);
    list->push_back("0001\tB");

    ListTexts copy = *list;
    ListTexts assigned;
    assigned.push_back("old");
    assigned = *list;
    list->Set(0, "0000\tchanged");
    list.reset();
    EXPECT_EQ(copy, (std::vector<std::string>{"0000\tA", "0001\tB"}));
    EXPECT_EQ(assigned, (std::vector<std::string>{"0000\tA", "0001\tB"}));
}

} // namespace
} // namespace tolmar
