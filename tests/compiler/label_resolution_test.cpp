// What a compile writes: the line number beside every label operand, in the lines'
// parameter buffers, and nothing else.
#include "app/compiler/compiler.h"
#include "compiler_test_support.h"
#include "tests/support/fake_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

namespace tolmar::test {
namespace {

using Buffers = std::vector<ParmBuffer>;

// Checks that a successful compile writes the resolved line number beside each label operand and
// changes no other byte, against an expectation built without the compiler's own table.
// ResolvedBuffer reads a line's earlier buffer into a record of that function's type, lets
// ResolveByLayout walk its fields and set each number from LineBearing's scan, and writes the
// record back over a copy of the earlier buffer. Snapshot keeps the used lines' buffers for
// before-and-after comparisons. The fixture fills bytes past each record image with 0xA5 and
// plants an emptied label and a self-naming one. The traits tell the label and line-number arrays
// apart by type.
template <class T> struct IsLongArray : std::false_type {};
template <std::size_t N> struct IsLongArray<std::array<Long, N>> : std::true_type {};
template <class T> struct IsLabelArray : std::false_type {};
template <std::size_t N> struct IsLabelArray<std::array<FixedText<16>, N>> : std::true_type {};

// The line that bears a label, found by scanning every line.
std::optional<int> LineBearing(const Application& app, const FixedText<16>& label)
{
    // An empty label names no line, so Resolve leaves the number already there.
    if (label.value().empty())
        return std::nullopt;
    for (int j = 0; j < app.LineCount; ++j) {
        // The first match in line order is returned.
        if (app.Lines[j].Label == label)
            return j;
    }
    return std::nullopt;
}

// Sets every label operand of a record the way a compile must, found from the record's
// own layout (each LabelRef, each Labels entry with its LabelLines entry) rather than
// from the compiler's table: the line that bears the label; an empty label keeps its number.
struct ResolveByLayout {
    const Application& app;

    void Resolve(const FixedText<16>& label, Long& lineNo) const
    {
        if (const auto line = LineBearing(app, label))
            lineNo = *line;
    }
    // The empty alternative of the record variant has no operands to resolve.
    void operator()(std::monostate&) const {}
    void operator()(LabelRef& ref) const { Resolve(ref.Label, ref.LineNo); }
    template <class T>
    void operator()(T& record) const
    {
        // Set when Labels is visited and used when LabelLines is; the assertion makes Labels
        // precede LabelLines in a record's field order.
        const FixedText<16>* labels = nullptr;
        T::fields(record, [&](const char* name, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<F, LabelRef>) {
                Resolve(field.Label, field.LineNo);
            } else if constexpr (IsLabelArray<F>::value) {
                if (std::string_view(name) == "Labels")
                    labels = field.data();
            } else if constexpr (IsLongArray<F>::value) {
                if (std::string_view(name) == "LabelLines") {
                    ASSERT_NE(labels, nullptr);
                    // Entry k of LabelLines belongs to entry k of Labels, giving for instance {9,
                    // 10} for function 3 below.
                    for (std::size_t k = 0; k < field.size(); ++k)
                        Resolve(labels[k], field[k]);
                }
            }
        });
    }
};

Buffers Snapshot(const Application& app)
{
    // Only the first LineCount buffers are kept; the slots beyond the used lines are ignored.
    return Buffers(app.FuncParmBuffer.begin(), app.FuncParmBuffer.begin() + app.LineCount);
}

// The buffer a line must hold after a successful compile.
ParmBuffer ResolvedBuffer(const Application& app, int line, const ParmBuffer& before)
{
    // Starting from the function's initial record selects the right variant alternative before the
    // image is read into it.
    AnyParm record = InitialRecord(app.Lines[line].FuncNo);
    ReadImage(record, before.data());
    std::visit(ResolveByLayout{app}, record);
    // Copying the earlier buffer keeps every byte the record image does not reach, such as the
    // 0xA5 filler.
    ParmBuffer expected = before;
    WriteImage(record, expected.data());
    return expected;
}

class LabelResolution : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = EveryFunctionApp();
        // Bytes behind each record's image are no part of it and must survive.
        for (int i = 0; i < app->LineCount; ++i) {
            // FuncRecLen is used as the length of the line's record image; the rest of the slot
            // becomes filler.
            const auto used = static_cast<std::size_t>(FuncRecLen(app->Lines[i].FuncNo));
            std::fill(app->FuncParmBuffer[i].begin() + used, app->FuncParmBuffer[i].end(), Byte{0xA5});
        }
        // An optional label emptied after an earlier compile keeps that compile's number.
        Edit<GetKeysParm>(7, [](auto& r) { r.OnHangup = {FixedText<16>{}, 33}; })(*app);
        // A label operand may name its own line; one resolves to line 0.
        Edit<DBConnectParm>(24, [](auto& r) { r.OnError.Label.set("L24"); })(*app);
    }

    ProgramErrorCatcher noProgramEnd;
    std::unique_ptr<Application> app;
    FakeView view;
};

TEST_F(LabelResolution, WritesEveryLabelsLineAndNoOtherByte)
{
    const Buffers before = Snapshot(*app);
    ASSERT_TRUE(CompileFile(*app, view));

    for (int i = 0; i < app->LineCount; ++i)
        EXPECT_EQ(app->FuncParmBuffer[i], ResolvedBuffer(*app, i, before[i])) << "line " << i;

    // A few numbers spelt out, so that the expectation above cannot drift with the compiler.
    const auto load = [&](int funcNo) { LoadFuncParm(*app, LineOfFunction(*app, funcNo)); };
    load(10);
    EXPECT_EQ(app->WorkingParm<LabelRef>(10).LineNo, 19);
    load(3);
    EXPECT_EQ(app->WorkingParm<ConditionParm>(3).LabelLines, (std::array<Long, 2>{9, 10}));
    load(7);
    EXPECT_EQ(app->WorkingParm<GetKeysParm>(7).OnHangup.LineNo, 33);
    EXPECT_EQ(app->WorkingParm<GetKeysParm>(7).OnTimeout.LineNo, 7);
    load(24);
    EXPECT_EQ(app->WorkingParm<DBConnectParm>(24).OnBusy.LineNo, LineOfFunction(*app, 24));
    load(30);
    EXPECT_EQ(app->WorkingParm<DBMoveParm>(30).OnNoData.LineNo, LineOfFunction(*app, 25));
    load(55);
    EXPECT_EQ(app->WorkingParm<PrototypeParm>(55).LabelLines[0], 0);
    EXPECT_EQ(app->WorkingParm<PrototypeParm>(55).LabelLines[1], -1);
}

TEST_F(LabelResolution, SecondCompileChangesNothing)
{
    ASSERT_TRUE(CompileFile(*app, view));
    const Buffers first = Snapshot(*app);
    ASSERT_TRUE(CompileFile(*app, view));
    // Resolution depends only on where labels stand, so compiling its own output again leaves
    // every byte as it was.
    EXPECT_EQ(Snapshot(*app), first);
}

TEST_F(LabelResolution, MovedLabelGetsItsNewLineOnTheNextCompile)
{
    ASSERT_TRUE(CompileFile(*app, view));
    std::swap(app->Lines[19].Label, app->Lines[4].Label); // "L19" now on line 4
    ASSERT_TRUE(CompileFile(*app, view));
    LoadFuncParm(*app, LineOfFunction(*app, 10));
    // The number is recomputed from the labels at each compile, not kept from the previous one.
    EXPECT_EQ(app->WorkingParm<LabelRef>(10).LineNo, 4);
}

TEST_F(LabelResolution, FailureKeepsEarlierLinesResolvedAndLeavesTheRestAlone)
{
    // The failing line is function 20's, whose Labels entry 18 now names a label no line bears.
    const int failing = LineOfFunction(*app, 20);
    Edit<WaitForKeyParm>(20, [](auto& r) { r.Labels[18].set("Nope"); })(*app);
    const Buffers before = Snapshot(*app);

    // Run once with Changed false and once with it true, to show a failed compile leaves Changed
    // exactly as found.
    for (const bool changed : {false, true}) {
        app->FuncParmBuffer.assign(before.begin(), before.end());
        // Snapshot kept only LineCount buffers, so the vector is padded back to kLineSlots.
        app->FuncParmBuffer.resize(kLineSlots);
        app->Changed = changed;
        FakeView failingView;
        mnuCompile_Click(*app, failingView);

        EXPECT_FALSE(app->Compiled);
        EXPECT_EQ(app->Changed, changed);
        // Lines before the failing one are already rewritten when the error is found; from the
        // failing line on nothing is written.
        for (int i = 0; i < failing; ++i)
            EXPECT_EQ(app->FuncParmBuffer[i], ResolvedBuffer(*app, i, before[i])) << "line " << i;
        for (int i = failing; i < app->LineCount; ++i)
            EXPECT_EQ(app->FuncParmBuffer[i], before[i]) << "line " << i;
    }
}

// ---- The Compile command ----

TEST(CompileCommand, SuccessSetsCompiledAndChangedAndShowsItsBoxAfterTheHourglass)
{
    ProgramErrorCatcher noProgramEnd;
    auto app = EveryFunctionApp();
    FakeView view;
    mnuCompile_Click(*app, view);

    EXPECT_TRUE(app->Compiled);
    EXPECT_TRUE(app->Changed);
    // On success the hourglass is cleared and the menus refreshed before the box appears; on
    // failure the box comes first, as the next test shows.
    EXPECT_EQ(view.events, (std::vector<std::string>{"busy on", "busy off", "menus", "message Compile Information"}));
    ASSERT_EQ(view.shown().size(), 1u);
    EXPECT_EQ(view.shown()[0].text, "Successfully compilation...");
    EXPECT_EQ(view.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(view.shown()[0].buttons, MsgButtons::Ok);
}

TEST(CompileCommand, FailureSelectsItsLineAndShowsOneBoxUnderTheHourglass)
{
    ProgramErrorCatcher noProgramEnd;
    auto app = EveryFunctionApp(Edit<LabelRef>(10, [](auto& r) { r.Label.set("Nope"); }));
    FakeView view;
    mnuCompile_Click(*app, view);

    // On failure the offending line is selected and its box shown while the hourglass is still on.
    EXPECT_EQ(view.events, (std::vector<std::string>{"busy on", "select 10", "message Compilation Error - GetLineNo",
                                                     "busy off", "menus"}));
}

TEST(CompileCommand, TableBindingFailureSelectsNoLine)
{
    ProgramErrorCatcher noProgramEnd;
    // Column index 9 of the first table is bound to an undefined variable, reported below as
    // column 10; this error belongs to no line, so nothing is selected.
    auto app = EveryFunctionApp([](Application& a) { a.PrgHdr_DBTable[0].Field[9].Name.set("Ghost"); });
    FakeView view;
    mnuCompile_Click(*app, view);

    EXPECT_FALSE(app->Compiled);
    EXPECT_EQ(view.events, (std::vector<std::string>{"busy on", "message Compilation Error", "busy off", "menus"}));
}

TEST(CompileCommand, ApplicationWithoutLinesChecksOnlyTheTableBindings)
{
    ProgramErrorCatcher noProgramEnd;
    // With LineCount 0 there are no lines to resolve, yet the table bindings are still checked, as
    // the second compile shows.
    auto app = EveryFunctionApp([](Application& a) { a.LineCount = 0; });
    FakeView view;
    mnuCompile_Click(*app, view);
    EXPECT_TRUE(app->Compiled);

    app->PrgHdr_DBTable[0].Field[9].Name.set("Ghost");
    FakeView second;
    mnuCompile_Click(*app, second);
    EXPECT_FALSE(app->Compiled);
    ASSERT_EQ(second.shown().size(), 1u);
    EXPECT_EQ(second.shown()[0].text, "Variable 'Ghost' in database 'Customers' column 10 is not defined.");
}

} // namespace
} // namespace tolmar::test
