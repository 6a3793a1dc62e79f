// Every dialog, opened for Modify on its line of the every-function application and
// accepted unchanged, writes back exactly the record it loaded: no field is dropped,
// moved or normalised on the way. The working record is reset between load and OK, so a
// field the dialog shows but does not write shows up as a difference (the line numbers
// beside labels, which no dialog writes, are -1 in both). Where its parameter text is
// written out below, the line's list text must come back as well.
#include "app/dialogs/dialogtable.h"
#include "app/model/image.h"
#include "app/model/nametables.h"
#include "tests/support/core_support.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace tolmar {
namespace {

// The parameter part of the list text (after the function-name column and its Tab).
const std::map<int, std::string>& KnownParameterTexts()
{
    static const std::map<int, std::string> texts = {
        {1, "General:  GenDir = GenDir2"},
        {2, "Amount = Amount * 1.5 E=L0"},
        {5, "5551234 BusyTone=L0 CallAnsw=L0 NoCall=L0 Operator=L0 NoAnsw=L0 Result5=L3 Result6=L3  NOR= 4 Wait=Yes"},
        {6, "Text=YYMMDD   "},
        {7, "Keys NOK=4 TK=# DHD=No  H=L14 E=L0 T=L7 10sec. Term=No "},
        {8, "Text=HHMMSS   "},
        {11, "1 <= Counter <= 6"},
        {17, "ExpDir\\EXPORT.TXT Exp=Name & Number & Amount  FS=;  TD=\" E=L0"},
        {20, "0=L9 1=L10 2=L9 3=L10 4=L9 5=L10 6=L9 7=L10 8=L9 9=L10 #=L9 *=L10 A=L9 B=L10 C=L9 D=L10  DHD=No  H=L9 U=L10 T/E=L9  15sec. Term=No "},
        {24, "Customers T=3sec. B=L24 E=L0"},
        {25, "Customers E=L0"},
        {26, "Customers E=L0"},
        {27, "Customers E=L0 F=1: Name=Name F=2: Number>=100"},
        {28, "Customers E=L0 ET=L25"},
        {29, "Customers E=L0 F=1: Name=Name F=2: Number>=100"},
        {30, "Customers E=L0 R=L25"},
        {31, "Customers E=L0 ET=L25"},
        {32, "Customers E=L0 ND=L25"},
        {33, "Customers E=L0 ND=L25"},
        {34, "Customers E=L0 F=1: Name=Name F=2: Number>=100"},
        {36, "Counter   1=Sunday, 2=Monday ... 7=Saturday"},
        {37, "Number WFDT NDT=L14 E=L0"},
        {38, "Customers E=L0 Record number=Counter"},
        {39, "Customers Variable Counter=No. of records in database table E=L0"},
        {40, "Customers E=L0"},
        {43, "Off hook "},
        {52, "Set Counter   Variable = Counter"},
        {54, "H.100  BN=0 FS=Counter FT=2 TS=Digits TT=4 E=L0"},
        {55, "F=12 C0=Yes V0=Counter V1=Name V2=Amount V3=Digits V4=Keys V5=Number V6=Text V7=FileName L0=L0 PT=General PV0=GenDir PV1=GenDir2 PV2=GenDir3 PV3=GenDir4 DB=Customers"},
    };
    return texts;
}

TEST(DialogRoundTrip, AnUnchangedLineComesBackByteForByte)
{
    for (const int funcNo : DialogFunctions()) {
        auto state = std::make_unique<EditorState>();
        test::MakeEveryFunctionApp(state->app);
        test::RecordingMessages messages;
        const int line = test::LineOfFunction(state->app, funcNo);
        ASSERT_GE(line, 0) << funcNo;
        state->EditLine = true;
        state->CurLine.FuncNo = static_cast<Integer>(funcNo);
        state->CurParmText = NullToSpace(Names().FuncName[funcNo].view());
        LineEditContext context{*state, messages, line};
        std::unique_ptr<CommandDialog> dialog = MakeDialogModel(funcNo, context);
        dialog->Load();
        state->app.Working[funcNo] = state->app.Initial[funcNo];
        ASSERT_TRUE(dialog->OkClick()) << "function " << funcNo << " refused its own line";
        std::vector<Byte> written(FuncRecLen(funcNo));
        WriteImage(state->app.Working[funcNo], written.data());
        const auto& buffer = state->app.FuncParmBuffer[line];
        EXPECT_EQ(written, std::vector<Byte>(buffer.begin(), buffer.begin() + FuncRecLen(funcNo))) << "function " << funcNo;
        EXPECT_EQ(state->CurLine.Label, state->app.Lines[line].Label) << "function " << funcNo;
        // The speech dialogs say so when a path variable's folder is missing on this
        // machine, as the every-function application's folders are; they still keep the line.
        for (const test::ShownMessage& m : messages.shown)
            EXPECT_TRUE((funcNo == 16 || funcNo == 18) && m.title == "Path not found")
                << "function " << funcNo << ": " << m.title << ": " << m.text;
        EXPECT_EQ(messages.beeps, 0);
        const auto known = KnownParameterTexts().find(funcNo);
        if (known != KnownParameterTexts().end()) {
            const std::string label = state->app.Lines[line].Label.value();
            EXPECT_EQ(state->CurParmText, "\t" + label + "\t" + NullToSpace(Names().FuncName[funcNo].view()) + "\t" + known->second)
                << "function " << funcNo;
        }
    }
}

} // namespace
} // namespace tolmar
