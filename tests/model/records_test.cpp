// Parameter records: lengths, initial images, image round trips and the buffer moves.
#include "app/model/application.h"
#include "app/model/nametables.h"
#include "tests/support/core_support.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <sstream>

namespace tolmar {
namespace {

using Bytes = std::vector<Byte>;

// The expected image of a record written as the layout tables give it:
// "V" an empty Variable, "L" an empty LabelRef, "S<n>" an empty String*n, "l<v>" a Long;
// a leading count repeats a token ("7S16", "2l-1").
Bytes Expected(const std::string& layout)
{
    Bytes out;
    std::istringstream in(layout);
    std::string token;
    // An empty String*n is a NUL followed by n - 1 blanks, so "S4" gives 00 20 20 20.
    const auto emptyText = [&](int n) {
        out.push_back(0);
        out.insert(out.end(), n - 1, ' ');
    };
    // Writes lowest byte first through an unsigned cast, so -1 becomes FF FF FF FF.
    const auto putLong = [&](long v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<Byte>(static_cast<unsigned long>(v) >> (8 * i)));
    };
    while (in >> token) {
        std::size_t pos = 0;
        int count = 1;
        // std::stoi consumes the leading digits and leaves pos after them. "7S16" gives count 7,
        // kind S and arg "16"; "2l-1" gives count 2, kind l and arg "-1".
        if (std::isdigit(static_cast<unsigned char>(token[0]))) {
            count = std::stoi(token, &pos);
        }
        const char kind = token[pos];
        const std::string arg = token.substr(pos + 1);
        for (int k = 0; k < count; ++k) {
            switch (kind) {
            // A Variable is a Long of -1 and then an empty 28-byte name (32 bytes). A LabelRef is
            // an empty 16-byte label and then a Long of -1 (20 bytes).
            case 'V': putLong(-1); emptyText(28); break;
            case 'L': emptyText(16); putLong(-1); break;
            case 'S': emptyText(std::stoi(arg)); break;
            case 'l': putLong(std::stol(arg)); break;
            default: ADD_FAILURE() << "bad token " << token;
            }
        }
    }
    return out;
}

const std::map<int, std::string>& InitialLayouts()
{
    // Keyed by function number. One entry per number that has a record, 52 in all.
    static const std::map<int, std::string> layouts = {
        {0, "2V L"}, {1, "l-1 2S28"}, {2, "3V l0 L"}, {3, "2V l0 2S16 2l-1"}, {4, "l10"},
        {5, "7S16 7l-1 l5 l1 V"}, {6, "l0 V"}, {7, "V l0 l0 l0 L L L l10 l1"}, {8, "l0 V"},
        {9, "L L"}, {10, "L"}, {11, "V l0 l10"}, {12, "S28 V l10 l0 l0 l1 l0 l0 l0 L L L l2"},
        {13, "S52"}, {14, "l-1 L"}, {15, "l150"}, {16, "V l0 l0 L 2l0 3S28 2S16"},
        {17, "25V l0 l0 S28 V L"}, {18, "S28 5S16 l0 L L"},
        {19, "l2 l0 l1 l0 L l0 l0 V l0 l0 l0 V"}, {20, "19S16 19l-1 l0 l10 l1"},
        {21, "S28 V l0 l0 l0 L L"}, {24, "S16 l3 L L"}, {25, "S16 L"}, {26, "S16 L"},
        {27, "S16 L 5l0 5l0 5V"}, {28, "S16 L L"}, {29, "S16 L 5l0 5l0 5V"}, {30, "S16 L L"},
        {31, "S16 L L"}, {32, "S16 L L"}, {33, "S16 L L"}, {34, "S16 L 5l0 5l0 5V"},
        {36, "l0 V"}, {37, "V l0 L L"}, {38, "S16 L V"}, {39, "S16 L V"}, {40, "S16 L"},
        {41, "V"}, {43, "l0"}, {44, "l2 2V"}, {45, "2V"}, {46, "3V"}, {47, "3V"}, {48, "3V"},
        {49, "l-1 S28 2S16 2l-1"}, {50, "l-1 S28 V 2S16 2l-1"}, {51, "l-1 S28 V 2S16 2l-1"},
        {52, "l0 V"}, {53, "S28 V V l0 L"}, {54, "5V l0 L"},
        {55, "V 8l0 8V 8S16 8l-1 l-1 4S28 S16"},
    };
    return layouts;
}

struct RecordsTest : ::testing::Test {
    std::unique_ptr<Application> app = std::make_unique<Application>();
    // Each test starts from a freshly cleared application.
    void SetUp() override { ClearApplication(*app); }
    // Copies the first n bytes of a line's parameter buffer for comparison.
    Bytes Buffer(int line, std::size_t n) const
    {
        return Bytes(app->FuncParmBuffer[line].begin(), app->FuncParmBuffer[line].begin() + n);
    }
};

TEST(FuncRecLenTest, EveryFunctionNumber)
{
    // A number missing from this map must have length 0 and must not pass IsFunctionNumber.
    const std::map<int, Long> expected = {
        {0, 84}, {1, 60}, {2, 120}, {3, 108}, {4, 4}, {5, 180}, {6, 36}, {7, 112}, {8, 36},
        {9, 40}, {10, 20}, {11, 40}, {12, 152}, {13, 52}, {14, 24}, {15, 4}, {16, 184},
        {17, 888}, {18, 152}, {19, 120}, {20, 392}, {21, 112}, {24, 60}, {25, 36}, {26, 36},
        {27, 236}, {28, 56}, {29, 236}, {30, 56}, {31, 56}, {32, 56}, {33, 56}, {34, 236},
        {36, 36}, {37, 76}, {38, 68}, {39, 68}, {40, 36}, {41, 32}, {43, 4}, {44, 68},
        {45, 64}, {46, 96}, {47, 96}, {48, 96}, {49, 72}, {50, 104}, {51, 104}, {52, 36},
        {53, 116}, {54, 184}, {55, 612},
    };
    // The exported table and FuncRecLen must agree entry by entry.
    const auto table = GetFuncRecordLength();
    for (int n = 0; n < kFuncCount; ++n) {
        const auto it = expected.find(n);
        const Long want = it == expected.end() ? 0 : it->second;
        EXPECT_EQ(FuncRecLen(n), want) << "function " << n;
        EXPECT_EQ(table[n], want) << "function " << n;
        EXPECT_EQ(IsFunctionNumber(n), it != expected.end()) << "function " << n;
    }
    // 56 and -1 lie outside the table and still give 0.
    EXPECT_EQ(FuncRecLen(56), 0);
    EXPECT_EQ(FuncRecLen(-1), 0);
}

TEST_F(RecordsTest, InitialImageOfEveryFunction)
{
    for (const auto& [funcNo, layout] : InitialLayouts()) {
        InitFuncParm(*app, 0, funcNo);
        EXPECT_EQ(Buffer(0, FuncRecLen(funcNo)), Expected(layout)) << "function " << funcNo;
    }
    EXPECT_EQ(InitialLayouts().size(), 52u);
}

TEST_F(RecordsTest, CallOutInitialImageByteForByte)
{
    // The expected 180 bytes are seven empty labels (112) and seven label lines of -1 (28). Then
    // come Rings 5 and WaitForDialTone 1 (8), and the Variable's Type -1 with its empty 28-byte
    // name (32).
    InitFuncParm(*app, 7, 5);
    Bytes want;
    for (int i = 0; i < 7; ++i) {
        want.push_back(0);
        want.insert(want.end(), 15, ' ');
    }
    want.insert(want.end(), 28, 0xFF);
    for (Byte b : {0x05, 0, 0, 0, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})
        want.push_back(b);
    want.push_back(0);
    want.insert(want.end(), 27, ' ');
    EXPECT_EQ(Buffer(7, 180), want);
}

// A random image must come back byte for byte. Any field that normalises its bytes, such as text
// padding, would fail here.
TEST_F(RecordsTest, ImageRoundTripIsByteIdenticalForEveryType)
{
    std::mt19937 random(1234);
    for (int funcNo = 0; funcNo < kFuncCount; ++funcNo) {
        if (!IsFunctionNumber(funcNo))
            continue;
        Bytes image(FuncRecLen(funcNo));
        for (Byte& b : image)
            b = static_cast<Byte>(random());
        AnyParm record = InitialRecord(funcNo);
        // Checked before the raw pointers are used. If ImageSize exceeded the vector, ReadImage
        // and WriteImage would run past it.
        ASSERT_EQ(ImageSize(record), image.size()) << "function " << funcNo;
        ReadImage(record, image.data());
        Bytes back(image.size());
        WriteImage(record, back.data());
        EXPECT_EQ(back, image) << "function " << funcNo;
    }
}

TEST_F(RecordsTest, FieldsLandAtTheirOffsets)
{
    // A few fields behind arrays and nested records, where a wrong order shows first.
    auto& callOut = app->WorkingParm<CallOutParm>(5);
    // Four distinct bytes reveal both a wrong offset and a wrong byte order.
    callOut.Rings = 0x01020304;
    callOut.Number.Name.set("123");
    UpdateFuncParm(*app, 0, 5);
    EXPECT_EQ(GetLong(&app->FuncParmBuffer[0][140]), 0x01020304);
    EXPECT_EQ(app->FuncParmBuffer[0][152], '1');

    auto& proto = app->WorkingParm<PrototypeParm>(55);
    proto.PathType = 68;
    proto.TableName.set("T");
    UpdateFuncParm(*app, 1, 55);
    // TableName "T" at 596 must be followed by its NUL at 597.
    EXPECT_EQ(GetLong(&app->FuncParmBuffer[1][480]), 68);
    EXPECT_EQ(app->FuncParmBuffer[1][596], 'T');
    EXPECT_EQ(app->FuncParmBuffer[1][597], 0);

    auto& exp = app->WorkingParm<VarExpParm>(17);
    exp.OnError.LineNo = 77;
    UpdateFuncParm(*app, 2, 17);
    // The LabelRef OnError starts at 868, so its LineNo sits at 868 + 16 = 884.
    EXPECT_EQ(GetLong(&app->FuncParmBuffer[2][884]), 77);
}

TEST_F(RecordsTest, UpdateWritesOnlyTheImageLength)
{
    // VarExpParm is 888 bytes long. Every byte from 888 up must keep the 0xAB mark.
    app->FuncParmBuffer[3].fill(0xAB);
    UpdateFuncParm(*app, 3, 17);
    for (std::size_t i = 888; i < kParmBufferSize; ++i)
        ASSERT_EQ(app->FuncParmBuffer[3][i], 0xAB) << "byte " << i;
    // The working record was never written, so its image is all zero up to its last byte.
    for (std::size_t i = 0; i < 888; ++i)
        ASSERT_EQ(app->FuncParmBuffer[3][i], 0) << "byte " << i;
}

TEST_F(RecordsTest, WorkingRecordsStartAllZero)
{
    // A default-constructed Application that was never cleared. Its LabelRef record for number 10
    // writes 20 zero bytes.
    const Application fresh;
    Bytes image(FuncRecLen(10));
    WriteImage(fresh.Working[10], image.data());
    EXPECT_EQ(image, Bytes(20, 0));
}

TEST_F(RecordsTest, CopyAndLoadMoveImagesBetweenLinesAndRecords)
{
    auto& cond = app->WorkingParm<ConditionParm>(3);
    cond.Labels[0].set("THEN");
    cond.LabelLines[0] = 12;
    UpdateFuncParm(*app, 4, 3);

    app->FuncParmBuffer[9].fill(0xCD);
    CopyFuncParm(*app, 9, 4, 3);
    EXPECT_EQ(Buffer(9, 108), Buffer(4, 108));
    EXPECT_EQ(app->FuncParmBuffer[9][108], 0xCD);

    CopyFuncParm(*app, 9, 0, 35); // a number without a record copies nothing
    EXPECT_EQ(Buffer(9, 108), Buffer(4, 108));

    // The working record is emptied, so only LoadFuncParm can bring back "THEN" and 12.
    cond = ConditionParm{};
    app->Lines[9].FuncNo = 3;
    LoadFuncParm(*app, 9);
    EXPECT_EQ(app->WorkingParm<ConditionParm>(3).Labels[0].value(), "THEN");
    EXPECT_EQ(app->WorkingParm<ConditionParm>(3).LabelLines[0], 12);
}

TEST_F(RecordsTest, NumbersWithoutRecordAreInternalErrors)
{
    struct Case {
        int funcNo;
        bool init;
        std::string text;
    };
    // Each message is compared in full. A non-negative number carries an extra blank where -1
    // carries its sign.
    const Case cases[] = {
        {22, false, "Illegal Function Number  22 in UpdateFuncParm."},
        {35, false, "Illegal Function Number  35 in UpdateFuncParm."},
        {56, false, "Illegal Function Number  56 in UpdateFuncParm."},
        {-1, false, "Illegal Function Number -1 in UpdateFuncParm."},
        {22, true, "Illegal Function Number  22 in InitFuncParm."},
        {42, true, "Illegal Function Number  42 in InitFuncParm."},
    };
    for (const Case& c : cases) {
        const std::string text = test::ProgramErrorOf([&] {
            c.init ? InitFuncParm(*app, 0, c.funcNo) : UpdateFuncParm(*app, 0, c.funcNo);
        });
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(RecordsTest, ClearApplicationEmptiesDeclarationsAndKeepsLinesAndWorkingRecords)
{
    test::MakeEveryFunctionApp(*app);
    app->Changed = true;
    app->Compiled = true;
    app->FormatVersion.set("3.09");
    app->Initial[4] = DelayParm{999};
    app->WorkingParm<DelayParm>(4).Delay = 1234;
    const FuncLine line0 = app->Lines[0];
    const ParmBuffer buffer0 = app->FuncParmBuffer[0];

    ClearApplication(*app);

    EXPECT_FALSE(app->Changed);
    EXPECT_FALSE(app->Compiled);
    // Reset to a five-byte field holding "3.10" and its NUL.
    EXPECT_EQ(std::string(app->FormatVersion.view()), std::string("3.10\0", 5));
    for (const Variable& v : app->PrgHdr_Variable) {
        EXPECT_EQ(v.Type, -1);
        EXPECT_TRUE(v.Name.isEmpty());
    }
    for (const PathVariable& p : app->PrgHdr_PathVariable)
        EXPECT_EQ(p, EmptyPathVariable);
    for (const DBTable& t : app->PrgHdr_DBTable) {
        EXPECT_TRUE(t.Name.isEmpty());
        for (const Variable& f : t.Field)
            EXPECT_EQ(f, EmptyVariable);
    }
    EXPECT_EQ(app->LineCount, 0);
    EXPECT_TRUE(app->ListItems.empty());
    EXPECT_EQ(app->Lines[0], line0);
    EXPECT_EQ(app->FuncParmBuffer[0], buffer0);
    // The initial record returns to its default delay of 10, while the working record keeps 1234.
    EXPECT_EQ(app->InitialParm<DelayParm>(4).Delay, 10);
    EXPECT_EQ(app->WorkingParm<DelayParm>(4).Delay, 1234);
}

TEST(PathVariableEntriesTest, TypeAndSlotMapToFileOrder)
{
    auto app = std::make_unique<Application>();
    // Type and slot select an entry of PrgHdr_PathVariable. The last type and slot, 4 and 19, land
    // on entry 99.
    app->PathVar(3, 3).Name.set("VoiceD3"); // type 'D', slot 3
    EXPECT_EQ(app->PrgHdr_PathVariable[18].Name.value(), "VoiceD3");
    app->PathVar(4, 19).Name.set("Last");
    EXPECT_EQ(app->PrgHdr_PathVariable[99].Name.value(), "Last");
}

TEST(EveryFunctionFixtureTest, HoldsOneLineOfEachFunction)
{
    auto app = std::make_unique<Application>();
    test::MakeEveryFunctionApp(*app);
    // One line for each of the 52 numbers that have a record.
    EXPECT_EQ(app->LineCount, 52);
    EXPECT_EQ(app->ListItems.size(), 52u);
    for (int n = 0; n < kFuncCount; ++n)
        EXPECT_EQ(test::LineOfFunction(*app, n) >= 0, IsFunctionNumber(n)) << n;
}

} // namespace
} // namespace tolmar
