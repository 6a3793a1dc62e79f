// Fixed-width texts, name tables, operator texts and the speech-format vocabulary.
#include "app/model/fixedtext.h"
#include "app/model/nametables.h"
#include "app/model/speechformat.h"
#include "tests/support/core_support.h"
#include "tests/support/stored_texts.h"

#include <gtest/gtest.h>

namespace tolmar {
namespace {

using namespace std::string_literals;

using test::Field;

// The value ends at the last NUL. Blanks and earlier NULs in front of it stay part of the value.
TEST(RTrimZTest, ValueIsEverythingBeforeTheLastNul)
{
    struct Case {
        std::string field, value;
    };
    const Case cases[] = {
        {Field("", 28), ""},
        {Field("abc", 28), "abc"},
        {Field("ab ", 28), "ab "},          // a blank in front of the NUL stays
        {" x\0"s, " x"},                    // leading blanks stay
        {"a\0b\0  "s, "a\0b"s},             // only the last NUL ends the value
        {"\xE6\xF8\xE5\0 "s, "\xE6\xF8\xE5"s}, // bytes above 127 pass unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(RTrimZ(c.field), c.value);
}

TEST(RTrimZTest, FieldWithoutNulIsAnInternalError)
{
    // None of these fields holds a NUL: text with blanks, an empty string, and all blanks. The
    // message quotes the field as given.
    for (const std::string& bad : {"abc" + std::string(25, ' '), ""s, std::string(28, ' ')}) {
        EXPECT_EQ(test::ProgramErrorOf([&] { RTrimZ(bad); }),
                  "String '" + bad + "' not terminated with null character in Global RTrimZ.");
    }
}

TEST(FixedTextTest, LongValuesKeepTheirNul)
{
    // of keeps at most N - 1 bytes and then a NUL, so "abcdef" in four bytes becomes "abc\0". A
    // default FixedText is a NUL and blanks, and counts as empty.
    EXPECT_EQ(std::string(FixedText<5>::of("3.10").view()), "3.10\0"s);
    EXPECT_EQ(std::string(FixedText<4>::of("abcdef").view()), "abc\0"s);
    EXPECT_EQ(FixedText<4>::of("abcdef").value(), "abc");
    EXPECT_EQ(std::string(FixedText<6>().view()), "\0     "s);
    EXPECT_TRUE(FixedText<6>().isEmpty());
}

TEST(NullToSpaceTest, NulsBecomeBlanks)
{
    // Every NUL becomes a blank, not only the terminating one.
    EXPECT_EQ(NullToSpace(Field("Goto", 17)), "Goto" + std::string(13, ' '));
    EXPECT_EQ(NullToSpace("\0a\0"s), " a ");
}

TEST(MakePathFileNameTest, OneBackslashBetween)
{
    // A backslash is added only when the path lacks a trailing one. An empty path still gets one.
    EXPECT_EQ(MakePathFileName("C:\\VOICE", "HELLO.R32"), "C:\\VOICE\\HELLO.R32");
    EXPECT_EQ(MakePathFileName("C:\\VOICE\\", "HELLO.R32"), "C:\\VOICE\\HELLO.R32");
    EXPECT_EQ(MakePathFileName("", "A"), "\\A");
}

TEST(NameTablesTest, FunctionNamesAreFields)
{
    const NameTables& t = Names();
    // Function names are 17-byte fields. "Disconnect Table" fills 16 of them and its NUL the last,
    // and unused numbers hold an empty field.
    EXPECT_EQ(std::string(t.FuncName[35].view()), Field("", 17));
    EXPECT_EQ(NullToSpace(t.FuncName[35].view()), std::string(17, ' '));
    EXPECT_EQ(t.FuncName[35].value(), "");
    EXPECT_EQ(std::string(t.FuncName[25].view()), "Disconnect Table\0"s);
    EXPECT_EQ(t.FuncName[0].value(), "Assign");
    EXPECT_EQ(t.FuncName[33].value(), "Get Prev. Record");
    EXPECT_EQ(t.FuncName[52].value(), "Sound File Count");
    EXPECT_EQ(t.FuncName[55].value(), "Prototype");
    for (int n : {22, 23, 42})
        EXPECT_TRUE(t.FuncName[n].isEmpty()) << n;
}

TEST(NameTablesTest, ValueTablesArePaddedWithoutNul)
{
    const NameTables& t = Names();
    struct Case {
        const std::vector<std::string>& table;
        std::size_t size;
        std::size_t index;
        std::string text;
    };
    // Each table has a fixed number of entries. The entries shown within one table share one
    // width, padded with blanks and holding no NUL.
    const Case cases[] = {
        {t.DataTypeName, 3, 1, "Double    "},
        {t.PathTypeName, 5, 3, "Voice          "},
        {t.YesNoName, 2, 1, "Yes"},
        {t.CallOutResultName, 7, 0, "BusyTone="},
        {t.CallOutResultName, 7, 4, "NoAnsw=  "},
        {t.CallOutResultName, 7, 5, "Result 5 "},
        {t.CallOutResultName, 7, 6, "Result 6 "},
        {t.NoOfKeysName, 22, 0, "Ignore"},
        {t.NoOfKeysName, 22, 1, "0     "},
        {t.NoOfKeysName, 22, 21, "20    "},
        {t.TermKeyName, 17, 11, "*     "},
        {t.TermKeyName, 17, 12, "#     "},
        {t.TermKeyName, 17, 16, "D     "},
        {t.LayoutName, 3, 2, "2   "},
        {t.FieldSeparatorName, 5, 3, "Tab  "},
        {t.TextDelimiterName, 3, 0, "\"   "},
        {t.HourName, 24, 0, "1 "},
        {t.HourName, 24, 23, "24"},
        {t.MinuteName, 60, 59, "59"},
        {t.SignallingName, 2, 1, "FSK "},
        {t.KeyLabelPrefix, 19, 9, "9=  "},
        {t.KeyLabelPrefix, 19, 10, "#=  "},
        {t.KeyLabelPrefix, 19, 11, "*=  "},
        {t.KeyLabelPrefix, 19, 18, "T/E="},
        {t.DateFormatName, 9, 8, "DD       "},
        {t.TimeFormatName, 10, 9, "MMSS     "},
        {t.HookActionName, 3, 2, "Shutdown "},
        {t.TrimActionName, 3, 2, "Leading & trailing "},
        {t.CounterActionName, 2, 1, "Set Counter "},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.table.size(), c.size) << c.text;
        EXPECT_EQ(c.table[c.index], c.text);
    }
}

TEST(OperatorTextTest, CodesAndInternalErrors)
{
    const char* arithmetic[] = {" + ", " - ", " * ", " / ", " ^ ", " & "};
    const char* relational[] = {" = ", " <> ", " < ", " > ", " <= ", " >= "};
    // Codes 0 to 5 map in order. Any code outside that range raises an internal error, with the
    // number in its text.
    for (int code = 0; code < 6; ++code) {
        EXPECT_EQ(StringArithmeticOpr(code), arithmetic[code]);
        EXPECT_EQ(StringRelationalOpr(code), relational[code]);
    }
    EXPECT_EQ(test::ProgramErrorOf([] { StringArithmeticOpr(6); }),
              "Illegal Operator  6 in Global StringArithmeticOpr.");
    EXPECT_EQ(test::ProgramErrorOf([] { StringRelationalOpr(-1); }),
              "Illegal operator -1 in Global StringRelationalOpr.");
}

TEST(SpeechFormatTest, FormatFromTheLastThreeCharacters)
{
    struct Case {
        std::string name;
        int speechFormat;
        std::string format;
    };
    // Only the last three characters decide the format, in any letter case, so "hellowav" still
    // gives "4". Fewer than three characters or an unknown ending give "10". "vox" returns the
    // speechFormat argument as text, so 1 gives "1" and 7 gives "7".
    const Case cases[] = {
        {"HELLO.wav", 0, "4"}, {"hello.WAV", 0, "4"}, {"hello.Wav", 0, "4"},
        {"greeting.o24", 0, "8"}, {"greeting.vox", 1, "1"}, {"greeting.VOX", 7, "7"},
        {"notes.txt", 0, "10"}, {"a.024", 0, "10"}, {"R32", 0, "0"}, {"x.r24", 0, "1"},
        {"x.mlw", 0, "2"}, {"x.ALW", 0, "3"}, {"x.lin", 0, "6"}, {"x.O32", 0, "7"},
        {"ab", 0, "10"}, {"", 0, "10"}, {"hellowav", 0, "4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSpeechFileFormat(c.name, c.speechFormat), c.format) << c.name;
}

TEST(SpeechFormatTest, ExtensionOfTheApplicationFormat)
{
    // Codes 4 and 5 have no extension here and raise an internal error, as do 9 and -1.
    const std::pair<int, const char*> cases[] = {
        {0, "R32"}, {1, "R24"}, {2, "MLW"}, {3, "ALW"}, {6, "LIN"}, {7, "O32"}, {8, "O24"},
    };
    for (const auto& [format, ext] : cases)
        EXPECT_EQ(GetSpeechFileExt(format), ext);
    for (int bad : {4, 5, 9, -1})
        EXPECT_EQ(test::ProgramErrorOf([&] { GetSpeechFileExt(bad); }),
                  "Illegal speech format =" + std::to_string(bad) + " in GetSpeechFileExt.");
}

// Every row as the settings, the Speech Formats menu, the Convert window and the
// conversion library know it; an empty text stands for "none".
TEST(SpeechFormatTest, TableRows)
{
    struct Row {
        int code;
        const char* extension;
        const char* menuCaption;
        const char* convertTarget;
        int libraryFormat;
        int menuItem;
    };
    const Row rows[] = {
        {0, "R32", "Rhetorex 32K ADPCM", "Rhetorex 32Kbit/sec ADPCM", 0, 0},
        {1, "R24", "Rhetorex 24K ADPCM", "Rhetorex 24Kbit/sec ADPCM", 1, 1},
        {2, "MLW", "u-Law PCM", "u-Law PCM", 2, 2},
        {3, "ALW", "A-Law PCM", "A-Law PCM", 3, 3},
        {4, "WAV", "", "Windows Wave format 8/16-bit", 4, -1},
        {5, "", "", "", 5, -1},
        {6, "LIN", "Linear 128Kbit/Sec", "Linear 128Kbit/Sec", 6, 4},
        {7, "O32", "OKI 32K ADPCM", "OKI 32K ADPCM", 7, 5},
        {8, "O24", "OKI 24K ADPCM", "OKI 24K ADPCM", 8, 6},
    };
    // Maps a null pointer to an empty text, so null and "" compare alike.
    const auto text = [](const char* t) { return std::string(t ? t : ""); };
    for (const Row& r : rows) {
        const SpeechFormatRow* row = SpeechFormatOf(r.code);
        ASSERT_NE(row, nullptr) << r.code;
        EXPECT_EQ(text(row->extension), r.extension) << r.code;
        EXPECT_EQ(text(row->menuCaption), r.menuCaption) << r.code;
        EXPECT_EQ(text(row->convertTarget), r.convertTarget) << r.code;
        EXPECT_EQ(row->libraryFormat, r.libraryFormat) << r.code;
        EXPECT_EQ(LibraryFormatOf(r.code), r.libraryFormat) << r.code;
        EXPECT_EQ(SpeechItemOf(r.code), r.menuItem) << r.code;
        // Only the seven formats with a menu item are checked both ways. Codes 4 and 5 have item
        // -1.
        if (r.menuItem >= 0) {
            EXPECT_EQ(SpeechFormatOfItem(r.menuItem), r.code);
        }
    }
    EXPECT_EQ(kSpeechItemCount, 7);
    // Codes -1, 9 and 10 have no row.
    for (int none : {-1, 9, 10})
        EXPECT_EQ(SpeechFormatOf(none), nullptr) << none;
    EXPECT_EQ(SpeechItemOf(10), -1);
    EXPECT_EQ(SpeechFormatOfItem(7), -1);
    // A code without a row reaches the library as it is, for the library to refuse.
    EXPECT_EQ(LibraryFormatOf(12), 12);
}

TEST(ConvertMessageTest, ResultTexts)
{
    test::RecordingMessages ui;
    // Result 0 shows no message.
    ConvertMessage(ui, 0);
    EXPECT_TRUE(ui.shown.empty());

    const std::pair<int, std::string> cases[] = {
        {1, "No input filename specified."},
        {5, "Error writing to output filename."},
        {9, "Illegal sample rate, must be:\r8000, 11025, 22050 or 44100 KHz."},
        {10, "Invalid Wave file: Missing header."},
        {19, "Illegal Wave file: No data size."},
    };
    for (const auto& [code, text] : cases) {
        ConvertMessage(ui, code);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, text);
        EXPECT_EQ(ui.shown.back().title, "Speech File Convert Error");
        EXPECT_EQ(ui.shown.back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.shown.back().buttons, MsgButtons::Ok);
    }

    // Codes 6 and 7 show the same text, a list whose lines are joined by ten carriage returns.
    ConvertMessage(ui, 6);
    const std::string six = ui.shown.back().text;
    ConvertMessage(ui, 7);
    EXPECT_EQ(ui.shown.back().text, six);
    EXPECT_EQ(std::count(six.begin(), six.end(), '\r'), 10);
    EXPECT_TRUE(six.starts_with("Illegal audio format, must be one of the following:\r\r1. Standard 24K ADPCM\r"));
    EXPECT_TRUE(six.ends_with("\r9. Linear 128Kbit/Sec"));

    // Codes 20 and -3 lie outside the known results and raise an internal error.
    EXPECT_EQ(test::ProgramErrorOf([&] { ConvertMessage(ui, 20); }),
              "Illegal return value 20 in Global ConvertMessage.");
    EXPECT_EQ(test::ProgramErrorOf([&] { ConvertMessage(ui, -3); }),
              "Illegal return value -3 in Global ConvertMessage.");
}

} // namespace
} // namespace tolmar
