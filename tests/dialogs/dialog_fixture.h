#pragma once
// A small application for the dialog tests and a way to open one dialog model on it,
// for a new line or for Modify of a line, as the main window would.
#include "app/dialogs/dialogtable.h"
#include "app/model/image.h"
#include "tests/lineedit/lineedit_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tolmar::test {

class DialogTest : public ::testing::Test, public EditFixture {
protected:
    DialogTest()
    {
        // Declared out of alphabetical order; sorted lists show AMOUNT, COUNT, NAME, PRICE.
        Declare(0, dtDouble, "PRICE");
        Declare(1, dtLong, "COUNT");
        Declare(2, dtString, "NAME");
        Declare(3, dtLong, "AMOUNT");
        for (const char* label : {"START", "LOOP", "", "END"})
            AddLine(13, label);
    }

    // Opens the dialog for a new line of its function. A model serving a family of
    // functions (D its family's type) is opened by the function's number.
    template <class D> std::unique_ptr<D> OpenNew(int funcNo = FormOf<D>().funcNo)
    {
        PrepareNewLine(funcNo);
        context_.listIndex = 0;
        return Loaded<D>(funcNo);
    }
    // Stores `record` as a new line of the dialog's function and opens the dialog on it.
    template <class D, class R>
    std::unique_ptr<D> OpenModify(const R& record, const std::string& label = "", int funcNo = FormOf<D>().funcNo)
    {
        const int line = AddLine(funcNo, label);
        WriteImage(record, app.FuncParmBuffer[line].data());
        PrepareModify(line);
        context_.listIndex = line;
        return Loaded<D>(funcNo);
    }
    template <class D> std::unique_ptr<D> Loaded(int funcNo)
    {
        std::unique_ptr<CommandDialog> model = MakeDialogModel(funcNo, context_);
        auto* d = dynamic_cast<D*>(model.get());
        if (!d) {
            ADD_FAILURE() << "function " << funcNo << " has no dialog of this kind";
            return nullptr;
        }
        model.release();
        d->Load();
        return std::unique_ptr<D>(d);
    }
    template <class R> std::vector<Byte> WorkingImage(int funcNo) { return ImageOf(app.WorkingParm<R>(funcNo)); }
    Variable Var(const std::string& name) const
    {
        for (const Variable& v : app.PrgHdr_Variable)
            if (v.Name.value() == name)
                return v;
        ADD_FAILURE() << "not declared " << name;
        return {};
    }
    static Variable Constant(Long type, const std::string& text)
    {
        Variable v;
        v.Type = type;
        v.Name.set(text);
        return v;
    }
    static int IndexOf(const ComboBox& c, const std::string& text)
    {
        for (int i = 0; i < c.ListCount(); ++i)
            if (RTrimBlanks(c.items[i]) == text)
                return i;
        ADD_FAILURE() << "no entry " << text;
        return -1;
    }
    // Accepts the dialog and checks the list text it hands back.
    void ExpectAccepted(CommandDialog& d, const std::string& label, const std::string& parms)
    {
        ASSERT_TRUE(d.OkClick()) << "refused, beeps " << messages.beeps;
        EXPECT_FALSE(d.IsOpen());
        EXPECT_TRUE(state->ParmOK);
        EXPECT_EQ(state->CurParmText, ListText(d.Form().funcNo, label, parms));
        EXPECT_EQ(state->CurLine.Label, FixedText<16>::of(label));
    }
    void ExpectRefused(CommandDialog& d, const Control& focus)
    {
        const int beeps = messages.beeps;
        EXPECT_FALSE(d.OkClick());
        EXPECT_TRUE(d.IsOpen());
        EXPECT_FALSE(state->ParmOK);
        EXPECT_EQ(messages.beeps, beeps + 1);
        EXPECT_EQ(d.Focus(), &focus);
    }

    LineEditContext context_{*state, messages, -1};
};

// Opens the dialog of `funcNo` on line `line` (Modify) or for a new line, lets `user` act
// on it, presses OK, and returns the text of the internal error this raised ("" for none).
template <class User>
std::string ProgramErrorOfDialog(EditorState& state, int funcNo, int line, bool modify, User&& user)
{
    RecordingMessages messages;
    state.EditLine = modify;
    state.CurLine.FuncNo = static_cast<Integer>(funcNo);
    state.CurParmText = NullToSpace(Names().FuncName[funcNo].view());
    LineEditContext context{state, messages, line};
    return ProgramErrorOf([&] {
        std::unique_ptr<CommandDialog> dialog = MakeDialogModel(funcNo, context);
        dialog->Load();
        user(*dialog);
        dialog->OkClick();
    });
}

} // namespace tolmar::test
