// Every dialog opened for Modify on a line whose record holds values a file may bring
// (any code, any name with its NUL; declared names and labels ending in a blank or
// holding a NUL), and for a new line over those declarations, loads and answers OK or
// refuses, but never meets an internal error: nothing a file contains ends the program.
#include "app/dialogs/dialogtable.h"
#include "app/dialogs/telephony/ctbus.h"
#include "app/dialogs/telephony/getkeys.h"
#include "app/dialogs/telephony/prototype.h"
#include "app/dialogs/telephony/soundfilecount.h"
#include "app/dialogs/telephony/waitforcall.h"
#include "app/model/nametables.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/core_support.h"
#include "tests/support/damaged_records.h"
#include "tests/support/every_function.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolmar {
namespace {

TEST(DamagedValues, EveryDialogOpensAndClosesOnAnyStoredValue)
{
    constexpr int kRounds = 400;
    for (const int funcNo : DialogFunctions()) {
        auto state = std::make_unique<EditorState>();
        test::MakeEveryFunctionApp(state->app);
        const int line = test::LineOfFunction(state->app, funcNo);
        ASSERT_GE(line, 0) << funcNo;
        const auto original = std::make_unique<Application>(state->app);
        std::mt19937 random(static_cast<unsigned>(funcNo));
        for (int round = 0; round < kRounds; ++round) {
            state->app.FuncParmBuffer[line] = original->FuncParmBuffer[line];
            state->app.PrgHdr_Variable = original->PrgHdr_Variable;
            state->app.PrgHdr_PathVariable = original->PrgHdr_PathVariable;
            std::copy_n(original->Lines.begin(), original->LineCount, state->app.Lines.begin());
            test::DamageLine(state->app, line, random);
            if (round % 2)
                test::DamageSomeNames(state->app, random);
            const std::string record = test::RecordHex(state->app, line);
            // Modify reads the damaged record; a new line meets the damaged names only.
            std::string error;
            for (const bool modify : {true, false}) {
                error = test::ProgramErrorOfDialog(*state, funcNo, line, modify, [](CommandDialog&) {});
                if (!error.empty()) {
                    error = (modify ? "Modify: " : "new line: ") + error;
                    break;
                }
            }
            if (!error.empty()) {
                ADD_FAILURE() << "function " << funcNo << ", record " << record << ": " << error;
                break;
            }
        }
    }
}

class DamagedWaitForCall : public test::DialogTest {};

// Without a tone from the table, OK would write and list a tone the table does not have.
TEST_F(DamagedWaitForCall, ATonePastTheTableShowsTheFirst)
{
    WaitForCallParm stored;
    stored.CallerIDTone = 99;
    stored.CalledIDTone = -3;
    auto d = OpenModify<frmWaitForCall>(stored);
    EXPECT_EQ(d->cboCallerIDTone.listIndex, 0);
    EXPECT_EQ(d->cboCalledIDTone.listIndex, 0);
    ASSERT_TRUE(d->OkClick());
    EXPECT_EQ(app.WorkingParm<WaitForCallParm>(19).CallerIDTone, 0);
    EXPECT_EQ(app.WorkingParm<WaitForCallParm>(19).CalledIDTone, 0);
}

class DamagedCodes : public test::DialogTest {};

// A code no list entry or option button has shows the first, and OK writes that one.
TEST_F(DamagedCodes, PastTheirListsShowTheFirstEntry)
{
    GetKeysParm keys;
    keys.TermKey = 17;
    keys.OnTimeout.Label.set("T");
    auto k = OpenModify<frmGetKey>(keys);
    EXPECT_EQ(k->cboTermKey.text, "Ignore");
    ASSERT_TRUE(k->OkClick());
    EXPECT_EQ(app.WorkingParm<GetKeysParm>(7).TermKey, 0);

    CTBusParm bus;
    bus.BusType = -1;
    bus.Var.fill(Constant(dtLongConst, "1"));
    auto b = OpenModify<frmCTBusCon>(bus);
    EXPECT_EQ(SelectedOption(b->optCTBusType), 0);
    ASSERT_TRUE(b->OkClick());
    EXPECT_EQ(app.WorkingParm<CTBusParm>(54).BusType, 0);

    ChoiceVarParm counter;
    counter.Choice = 2;
    auto c = OpenModify<frmSoundFileCounter>(counter);
    EXPECT_EQ(SelectedOption(c->optAction), 0);

    DeclarePath('A', 0, "EXP");
    DeclareTable(0, "T");
    PrototypeParm prototype;
    prototype.PathType = 1234;
    prototype.PathVar[0].set("EXP");
    auto p = OpenModify<frmPrototype>(prototype);
    EXPECT_EQ(p->cboPath.listIndex, -1);
    EXPECT_EQ(p->cboPathVar[0].ListCount(), 0);
    ASSERT_TRUE(p->OkClick());
    EXPECT_EQ(app.WorkingParm<PrototypeParm>(55).PathType, 0);
    EXPECT_TRUE(app.WorkingParm<PrototypeParm>(55).PathVar[0].isEmpty());
}

} // namespace
} // namespace tolmar
