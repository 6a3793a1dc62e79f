// Every text of the conversion result messages and of the name tables, each written
// out once: the user reads the one, the listing and the dialogs show the other, and a
// letter changed in either is caught only against its own spelling.
#include "app/model/nametables.h"
#include "app/model/speechformat.h"
#include "tests/support/core_support.h"

#include <gtest/gtest.h>

namespace tolmar {
namespace {

using namespace std::string_literals;

// Each result code from 1 to 19 must produce exactly one message. Its text is texts[code - 1] and
// its title is the fixed convert-error title. Codes 6 and 7 both expect the audio-format text, and
// codes 8 and 9 both expect the sample-rate text.
TEST(EveryTextTest, ConvertMessageShowsTheTextOfEachResultCode)
{
    // The lines of this message are separated by carriage returns. The doubled "\r\r" leaves one
    // empty line between the heading and the numbered list.
    const std::string audio = "Illegal audio format, must be one of the following:\r\r"
                              "1. Standard 24K ADPCM\r"
                              "2. Standard 32K ADPCM\r"
                              "3. Rhetorex 24K ADPCM\r"
                              "4. Rhetorex 32K ADPCM\r"
                              "5. u-Law PCM\r"
                              "6. A-Law PCM\r"
                              "7. Windows Wave format 8-bit\r"
                              "8. Windows Wave format 16-bit\r"
                              "9. Linear 128Kbit/Sec";
    const std::string rate = "Illegal sample rate, must be:\r8000, 11025, 22050 or 44100 KHz.";
    // The entries are indexed by code - 1, so entry 0 belongs to code 1. The loop below reads all
    // 19 entries and no others.
    const std::string texts[] = {
        "No input filename specified.",
        "Error opening input filename.",
        "Error reading from input filename.",
        "Error opening output filename.",
        "Error writing to output filename.",
        audio,
        audio,
        rate,
        rate,
        "Invalid Wave file: Missing header.",
        "Invalid Wave file: Must have PCM type data.",
        "Illegal Wave file: File must be sampled at 8 or 16 bits per sample.",
        "Illegal Wave file: File must be mono.",
        "Illegal Wave file: Sample rate must be: 8000, 11025, 22050 or 44100 KHz.",
        "Illegal Wave file: Data offset mismatched.",
        "Illegal Wave file: Cannot read data section.",
        "Illegal Wave file: Fact chunk mismatched.",
        "Illegal Wave file: No data section.",
        "Illegal Wave file: No data size.",
    };
    // The upper bound of 19 matches the number of texts. Code 0 and codes above 19 are not
    // exercised here.
    for (int code = 1; code <= 19; ++code) {
        // A fresh recorder for each code makes the size check count only the messages from this
        // one call.
        test::RecordingMessages ui;
        ConvertMessage(ui, code);
        // ASSERT ends the test before shown[0] is read when no message was recorded. Streaming the
        // code names the failing result in the output.
        ASSERT_EQ(ui.shown.size(), 1u) << code;
        EXPECT_EQ(ui.shown[0].text, texts[code - 1]) << code;
        EXPECT_EQ(ui.shown[0].title, "Speech File Convert Error") << code;
    }
}

// `text` blank-padded to `width`, as the value-name tables hold their entries.
std::string Padded(const std::string& text, std::size_t width)
{
    // The text must be no wider than width. For example, Padded("No", 3) gives "No ", and "T/E="
    // at width 4 gets no blanks.
    return text + std::string(width - text.size(), ' ');
}

// Every text is padded to the same width, and the input order is kept.
std::vector<std::string> PaddedAll(const std::vector<std::string>& texts, std::size_t width)
{
    std::vector<std::string> out;
    for (const std::string& t : texts)
        out.push_back(Padded(t, width));
    return out;
}

// The decimal texts of first..last, optionally followed by a suffix.
std::vector<std::string> Numbers(int first, int last, const std::string& suffix = "")
{
    // Numbers(0, 20) yields "0" through "20", which is 21 texts. Numbers(0, 9, "=") yields "0="
    // through "9=".
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n)
        out.push_back(std::to_string(n) + suffix);
    return out;
}

// a is taken by value, so the caller's vector is left alone and b's texts follow a's. For example,
// Joined({"Ignore"}, Numbers(0, 20)) holds 22 entries.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Function numbers 0..55 each map to one entry. Numbers 22, 23, 35 and 42 have empty names.
TEST(EveryTextTest, FunctionNamesByNumber)
{
    const char* names[56] = {
        "Assign", "Assign Path", "Calculate", "Condition", "Delay", "Call Out", "Get Date", "Get Keys",
        "Get Time", "Gosub", "Goto", "Random", "Record Sound", "Remark", "Return", "R Switch",
        "Say Number", "Variable Export", "Voice", "Wait for Call", "Wait for Key", "Say File", "", "",
        "Connect Table", "Disconnect Table", "Add Record", "Delete Record", "Get First Record",
        "SELECT Records", "Insert Record", "Get Last Record", "Get Next Record", "Get Prev. Record",
        "Update Record", "", "Get Day Of Week", "Dial Number", "Get Record No.", "Get No. Of Rec.",
        "Empty Table", "Get Channel No.", "", "On/Off Hook", "Trim String", "Len String",
        "Right String", "Left String", "In String", "Check Path", "Check File", "Delete File",
        "Sound File Count", "Run", "CT Bus Connect", "Prototype",
    };
    const NameTables& t = Names();
    for (int n = 0; n < 56; ++n) {
        const std::string name = names[n];
        // Each entry is the name, then a NUL, then blanks up to 17 characters in all. For example,
        // "Goto" is followed by '\0' and 12 blanks, and a 16-letter name such as "Get First
        // Record" gets the NUL and no blanks. Appending '\0' to a std::string keeps it, so the
        // padding after it is compared too.
        EXPECT_EQ(std::string(t.FuncName[n].view()), name + '\0' + std::string(16 - name.size(), ' ')) << n;
    }
}

// Each value-name table is compared whole, vector against vector, so an entry's spelling, its
// padding, the order and the count must all match.
TEST(EveryTextTest, ValueNameTablesEntryByEntry)
{
    const NameTables& t = Names();
    struct Table {
        const char* name;
        // got binds to the table held by Names(), so each check reads that table itself.
        const std::vector<std::string>& got;
        std::vector<std::string> want;
    };
    // In the tables below, TermKeyName has 17 entries: "Ignore", the ten digits, then "*", "#" and
    // "A" to "D". HourName pads "1" to "1 " and leaves "24" as it is.
    const Table tables[] = {
        {"DataTypeName", t.DataTypeName, PaddedAll({"Long", "Double", "String"}, 10)},
        {"PathTypeName", t.PathTypeName, PaddedAll({"Export", "Message", "Number", "Voice", "General"}, 15)},
        {"YesNoName", t.YesNoName, PaddedAll({"No", "Yes"}, 3)},
        // Entries 5 and 6 are this editor's own tags for the no-dial-tone and error labels.
        {"CallOutResultName", t.CallOutResultName,
         PaddedAll({"BusyTone=", "CallAnsw=", "NoCall=", "Operator=", "NoAnsw=", "Result 5", "Result 6"}, 9)},
        {"NoOfKeysName", t.NoOfKeysName, PaddedAll(Joined({"Ignore"}, Numbers(0, 20)), 6)},
        {"TermKeyName", t.TermKeyName,
         PaddedAll(Joined(Joined({"Ignore"}, Numbers(0, 9)), {"*", "#", "A", "B", "C", "D"}), 6)},
        {"LayoutName", t.LayoutName, PaddedAll({"All", "1", "2"}, 4)},
        {"FieldSeparatorName", t.FieldSeparatorName, PaddedAll({",", ";", "Space", "Tab", "None"}, 5)},
        {"TextDelimiterName", t.TextDelimiterName, PaddedAll({"\"", "'", "None"}, 4)},
        {"HourName", t.HourName, PaddedAll(Numbers(1, 24), 2)},
        {"MinuteName", t.MinuteName, PaddedAll(Numbers(0, 59), 2)},
        {"SignallingName", t.SignallingName, PaddedAll({"DTMF", "FSK"}, 4)},
        {"KeyLabelPrefix", t.KeyLabelPrefix,
         PaddedAll(Joined(Numbers(0, 9, "="), {"#=", "*=", "A=", "B=", "C=", "D=", "H=", "U=", "T/E="}), 4)},
        {"DateFormatName", t.DateFormatName,
         PaddedAll({"YYYYMMDD", "YYYYMM", "YYYY", "YYMMDD", "YYMM", "YY", "MMDD", "MM", "DD"}, 9)},
        {"TimeFormatName", t.TimeFormatName,
         PaddedAll({"HHMMSSXX", "HHMMSS", "HHMM", "HH", "MM", "SS", "XX", "SSXX", "MMSSXX", "MMSS"}, 9)},
        {"HookActionName", t.HookActionName, PaddedAll({"On hook", "Off hook", "Shutdown"}, 9)},
        {"TrimActionName", t.TrimActionName, PaddedAll({"Leading", "Trailing", "Leading & trailing"}, 19)},
        {"CounterActionName", t.CounterActionName, PaddedAll({"Get Counter", "Set Counter"}, 12)},
    };
    // The table's name is streamed so that a failure says which table differs.
    for (const Table& table : tables)
        EXPECT_EQ(table.got, table.want) << table.name;
}

} // namespace
} // namespace tolmar
