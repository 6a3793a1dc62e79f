// The dialog table against the forms as the program's users know them: every dialog of a
// function answers to that function's number, caption, help topic and window kind.
#include "app/dialogs/dialogtable.h"
#include "app/model/parmrecords.h"
#include "tests/support/core_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolmar {
namespace {

// One expected row of the form table, compared field by field with the descriptor's `form`.
struct Face {
    std::string caption;
    int helpContext;
    WindowKind window;
};

// The forms of the command dialogs, written out by hand. A function without a row here
// must not have a dialog.
const std::map<int, Face>& KnownForms()
{
    // Built once on the first call. The initializer is not in number order (36 to 41 follow 40),
    // but `std::map` sorts by key, so lookups are unaffected. Numbers 22, 23, 35 and 42 have no
    // row, and all the database functions from 24 to 40 share help topic 600.
    static const std::map<int, Face> forms{
        {0, {"Assign", 210, Fixed}},          {1, {"Assign Path", 220, Fixed}},
        {2, {"Calculate", 230, Fixed}},       {3, {"Condition", 250, Fixed}},
        {4, {"Delay", 260, Fixed}},           {5, {"Call Out", 235, Fixed}},
        {6, {"Get Date", 300, Fixed}},        {7, {"Get Keys", 310, Fixed}},
        {8, {"Get Time", 330, Fixed}},        {9, {"Gosub", 340, Fixed}},
        {10, {"Goto", 350, Fixed}},           {11, {"Random", 420, Fixed}},
        {12, {"Record Sound", 430, Sizable}}, {13, {"Remark", 440, Fixed}},
        {14, {"Return", 450, Fixed}},         {15, {"RSwitch", 460, Fixed}},
        {16, {"Say Number", 480, Fixed}},     {17, {"Variable Export", 520, Sizable}},
        {18, {"Voice", 530, Sizable}},        {19, {"Wait for Call", 540, Sizable}},
        {20, {"Wait for Key", 550, Fixed}},   {21, {"Say File", 470, Sizable}},
        {24, {"Connect Table", 600, Fixed}},  {25, {"DisconnectTable", 600, Fixed}},
        {26, {"Add Record", 600, Fixed}},     {27, {"Delete Record", 600, Fixed}},
        {28, {"Get First Record", 600, Fixed}}, {29, {"SELECT Records", 600, Fixed}},
        {30, {"Insert Record", 600, Fixed}},  {31, {"Get Last Record", 600, Fixed}},
        {32, {"Get Next Record", 600, Fixed}}, {33, {"Get Previous Record", 600, Fixed}},
        {34, {"Update Record", 600, Fixed}},  {38, {"Get Record Number", 600, Fixed}},
        {39, {"Get No. Of Records", 600, Fixed}}, {40, {"Empty Table", 600, Fixed}},
        {36, {"Get Day Of Week", 305, Fixed}}, {37, {"Dial No.", 280, Fixed}},
        {41, {"Get Channel No.", 295, Fixed}}, {43, {"On/Off Hook", 395, Sizable}},
        {44, {"Trim String", 495, Fixed}},    {45, {"Len String", 377, Fixed}},
        {46, {"Right String", 455, Fixed}},   {47, {"Left String", 373, Fixed}},
        {48, {"In String", 365, Fixed}},      {49, {"Check Path", 240, Fixed}},
        {50, {"Check File", 237, Fixed}},     {51, {"Delete File", 265, Fixed}},
        {52, {"Sound File Counter", 492, Sizable}}, {53, {"Run", 465, Fixed}},
        {54, {"CT Bus Connect", 110, Fixed}}, {55, {"Prototype", 110, Fixed}},
    };
    // Returns the one static map, so the iterator from `find` and the `end()` it is compared with
    // come from the same object.
    return forms;
}

TEST(DialogTable, EveryDialogAnswersToItsFunction)
{
    // The loop reaches one step past each end, -1 and `kFuncCount` itself. A descriptor found for
    // a number outside the function range then fails `IsFunctionNumber`.
    for (int funcNo = -1; funcNo <= kFuncCount; ++funcNo) {
        const DialogDescriptor* d = FindDialog(funcNo);
        // Only numbers that have a descriptor are checked here. The second test probes the gaps
        // directly.
        if (!d)
            continue;
        SCOPED_TRACE(funcNo);
        EXPECT_TRUE(IsFunctionNumber(funcNo));
        EXPECT_EQ(d->form.funcNo, funcNo);
        const auto known = KnownForms().find(funcNo);
        // An ASSERT ends the whole test, not only this iteration. That is needed because
        // `known->second` would be invalid past `end()`.
        ASSERT_NE(known, KnownForms().end()) << "a dialog for a function with no known form";
        EXPECT_EQ(d->form.caption, known->second.caption);
        EXPECT_EQ(d->form.helpContext, known->second.helpContext);
        EXPECT_EQ(d->form.window, known->second.window);

        // Each function gets a fresh editor state and message recorder, with -1 as the list index.
        // The model is made but never loaded, because only its form is compared.
        auto state = std::make_unique<EditorState>();
        test::RecordingMessages messages;
        LineEditContext context{*state, messages, -1};
        const auto model = MakeDialogModel(funcNo, context);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Form().funcNo, funcNo);
        EXPECT_EQ(model->Form().caption, d->form.caption);
    }
}

TEST(DialogTable, FunctionsWithoutADialogHaveNone)
{
    // These are the numbers just outside the range and the gaps that `KnownForms` leaves empty.
    for (int funcNo : {-1, 22, 23, 35, 42, 56})
        EXPECT_EQ(FindDialog(funcNo), nullptr) << funcNo;
    const std::vector<int> numbers = DialogFunctions();
    // `DialogFunctions` must come back in ascending order, and every number it lists must resolve
    // to a descriptor.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    for (int n : numbers)
        EXPECT_NE(FindDialog(n), nullptr);
}

} // namespace
} // namespace tolmar
