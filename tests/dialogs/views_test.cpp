// The dialogs on the screen (offscreen): each opens through the dispatcher's dialog
// table, mirrors its model, and hands the line back when the user types and clicks OK.
#include "app/dialogs/commanddialogs.h"
#include "app/dialogs/dialogtable.h"
#include "app/dialogs/dialogview.h"
#include "app/helpviewer.h"
#include "app/qtui.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace tolmar {
namespace {

using test::DialogTest;

// Sends the keys of `text` to a widget as the keyboard would.
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == '\r' ? Qt::Key_Return : 0, Qt::NoModifier, c == '\r' ? QString("\r") : QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Runs `user` on the dialog as soon as it is shown modally.
void WhenShown(std::function<void(CommandDialogView&)> user)
{
    QTimer::singleShot(0, [user] {
        auto* view = qobject_cast<CommandDialogView*>(QApplication::activeModalWidget());
        ASSERT_NE(view, nullptr);
        user(*view);
        if (view->isVisible())
            view->reject();
    });
}

using Views = DialogTest;

TEST_F(Views, EveryDialogOfTheTableOpensAndCancels)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    for (const int funcNo : DialogFunctions()) {
        PrepareNewLine(funcNo);
        state->ParmOK = true;
        WhenShown([&](CommandDialogView& v) {
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(v.okButton()->text(), "&Ok");
            EXPECT_EQ(v.cancelButton()->text(), "&Cancel");
            // F1 in any of its boxes opens the dialog's help topic.
            EXPECT_EQ(HelpContextOf(v.labelBox()), HelpContextOf(&v));
            EXPECT_GT(HelpContextOf(&v), 100) << funcNo;
            Type(v.cancelButton(), "\r");
        });
        dialogs.ShowDialog(funcNo);
        EXPECT_FALSE(state->ParmOK) << funcNo;
    }
}

// What each dialog shows: its caption, help number, whether it can be resized, and the
// captions of its labels, check boxes and buttons top to bottom, as the user reads them.
struct Face {
    int funcNo;
    const char* caption;
    int help;
    bool sizable;
    std::vector<std::string> texts;
};

std::vector<std::string> TextsOf(const CommandDialogView& v)
{
    std::vector<std::string> texts;
    for (const QWidget* w : v.findChildren<QWidget*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            texts.push_back(FromQt(l->text()));
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            texts.push_back(FromQt(b->text()));
    }
    return texts;
}

// The controls that Tab reaches, in order, starting at the label box.
std::vector<QWidget*> TabChain(CommandDialogView& v)
{
    std::vector<QWidget*> chain;
    QWidget* w = v.labelBox();
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && v.isAncestorOf(w) && !w->focusProxy())
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != v.labelBox());
    return chain;
}

// Opens each dialog for a new line and checks what it shows.
void ExpectFaces(DialogTest& t, const std::vector<Face>& faces)
{
    QtCommandDialogs dialogs(*t.state, t.messages, 0, nullptr);
    for (const Face& face : faces) {
        t.PrepareNewLine(face.funcNo);
        WhenShown([&](CommandDialogView& v) {
            EXPECT_EQ(FromQt(v.windowTitle()), face.caption);
            EXPECT_EQ(HelpContextOf(&v), face.help) << face.caption;
            EXPECT_EQ(v.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), face.sizable) << face.caption;
            EXPECT_EQ(TextsOf(v), face.texts) << face.caption;
            // A dialog that opens with its label box disabled gives the focus to the first
            // control after it.
            if (v.labelBox()->isEnabled())
                EXPECT_EQ(v.focusWidget(), v.labelBox()) << face.caption;
            else
                EXPECT_EQ(v.focusWidget(), TabChain(v).at(0)) << face.caption;
        });
        dialogs.ShowDialog(face.funcNo);
    }
}

TEST_F(Views, EveryDialogShowsItsCaptionsAndOpensWithTheFocusInTheLabelBox)
{
    ExpectFaces(*this, {
        {0, "Assign", 210, false,
         {"Label:", "&Ok", "&Cancel", "Variable to assign a value or variable:", "=", "On conversion error goto:"}},
        {3, "Condition", 250, false, {"Label:", "&Ok", "&Cancel", "Condition:", "IF", "THEN GOTO", "ELSE GOTO"}},
        {4, "Delay", 260, false, {"Label:", "&Ok", "&Cancel", "Delay:", "ms"}},
        {9, "Gosub", 340, false, {"Label:", "&Ok", "&Cancel", "Gosub Label:", "On error goto:"}},
        {10, "Goto", 350, false, {"Label:", "&Ok", "&Cancel", "Goto Label:"}},
        {13, "Remark", 440, false, {"Label:", "&Ok", "&Cancel", "Remark:"}},
        {14, "Return", 450, false, {"Label:", "&Ok", "&Cancel", "On error goto:"}},
        {15, "RSwitch", 460, false, {"Label:", "&Ok", "&Cancel", "Interrupt line in:", "ms"}},
        {19, "Wait for Call", 540, true,
         {"Label:", "&Ok", "&Cancel", "Number of rings:", "Goto a specified label once a day", "At", "minutes past",
          "o'clock", "goto:", "Get caller  identification number", "Caller ID signalling:", "Update system time",
          "Caller ID number:", "Get called identification number", "Called ID signalling:", "Called ID number:"}},
        {41, "Get Channel No.", 295, false, {"Label:", "&Ok", "&Cancel", "Channel number:"}}});
}

TEST_F(Views, SpeechDialogsShowTheirCaptionsAndOpenWithTheFocusInTheLabelBox)
{
    ExpectFaces(*this, {
        {12, "Record Sound", 430, true,
         {"Label:", "&Ok", "&Cancel", "Message path:", "File name:", "Max. sec. recording time:",
          "Sound file counter active", "Append", "Beep before recording", "Don't record silence",
          "Beep during silence", "Disable hangup detection", "On hangup goto:", "On error goto:",
          "On silence goto:", "Sec. before silence timeout:"}},
        {16, "Say Number", 480, false,
         {"Label:", "&Ok", "&Cancel", "Variable:", "Layout:", "Number path:", "Play voice file: ", "after period",
          "at the end", "Voice path:", "Voice file:", "Disable hangup detection", "On hangup goto:"}},
        {18, "Voice", 530, true,
         {"Label:", "&Ok", "&Cancel", "Voice path:", "Selectable voice files:", "&Play", "&Add", "&Delete", "C&lear",
          "Selected voice files:", "Disable hangup detection", "On hangup goto:", "On error goto:"}},
        {21, "Say File", 470, true,
         {"Label:", "&Ok", "&Cancel", "Message path:", "File name:", "Sound file counter active",
          "Enable rate and gain control", "Disable hangup detection", "On hangup goto:", "On error goto:"}},
        {53, "Run", 465, false,
         {"Label:", "&Ok", "&Cancel", "Path variable:", "Program to run:", "Parameters:",
          "Wait for termination of program", "On error goto:"}}});

    // Voice: Add is the default button and Delete waits for a selected entry.
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(18);
    WhenShown([](CommandDialogView& v) {
        std::vector<std::string> defaults, disabled;
        for (const QPushButton* b : v.findChildren<QPushButton*>()) {
            if (b->isDefault())
                defaults.push_back(FromQt(b->text()));
            if (!b->isEnabled())
                disabled.push_back(FromQt(b->text()));
        }
        EXPECT_EQ(defaults, std::vector<std::string>{"&Add"});
        EXPECT_EQ(disabled, std::vector<std::string>{"&Delete"});
    });
    dialogs.ShowDialog(18);
}

TEST_F(Views, VariableDialogsShowTheirCaptionsAndEnterInTheExportListsAdds)
{
    DeclarePath('A', 0, "EXPDIR");
    DeclarePath('E', 0, "GEN");
    ExpectFaces(*this, {
        {1, "Assign Path", 220, false,
         {"Label:", "&Ok", "&Cancel", "Select path type:", "Path variable to assign a new path:", "="}},
        {2, "Calculate", 230, false, {"Label:", "&Ok", "&Cancel", "Calculate:", "=", "On error goto:"}},
        {6, "Get Date", 300, false, {"Label:", "&Ok", "&Cancel", "Date format:", "Variable to store date:"}},
        {8, "Get Time", 330, false, {"Label:", "&Ok", "&Cancel", "Time format:", "Variable to store time:"}},
        {11, "Random", 420, false, {"Label:", "&Ok", "&Cancel", "<=", "<="}},
        {17, "Variable Export", 520, true,
         {"Label:", "&Ok", "&Cancel", "Defined variables:", "&Add/Insert", "&Delete", "C&lear", "Variables to export:",
          "Long", "Double", "String", "Long", "Double", "String", "Field separator:", "Text delimiter:",
          "On error goto:", "Export path:", "File name:"}},
        {36, "Get Day Of Week", 305, false,
         {"Label:", "&Ok", "&Cancel", "1=Monday, 2=Tuesday ... 7=Sunday", "1=Sunday, 2=Monday ... 7=Saturday",
          "Variable to store day of week number:"}}});

    // Add/Insert is the default button: Enter in a list, a drop-down list or a box adds
    // the selected defined variable, and the focus goes back to the defined list.
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(17);
    WhenShown([&](CommandDialogView& v) {
        const auto lists = v.findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 4);
        QListWidget* defined = lists.at(0);
        QListWidget* exported = lists.at(2);
        defined->setFocus();
        Type(defined, "\r");
        ASSERT_EQ(exported->count(), 1);
        EXPECT_EQ(exported->item(0)->text(), "AMOUNT");
        defined->setCurrentRow(1);
        v.findChildren<QComboBox*>().at(0)->setFocus(); // the field separator
        Type(v.findChildren<QComboBox*>().at(0), "\r");
        Type(v.labelBox(), "\r");
        EXPECT_EQ(exported->count(), 2);
        EXPECT_EQ(messages.shown.size(), 1u); // COUNT again: "exist already"
        EXPECT_EQ(v.focusWidget(), defined);
        EXPECT_TRUE(v.isVisible());
        emit defined->itemDoubleClicked(defined->item(2)); // a double click adds NAME
        ASSERT_EQ(exported->count(), 3);
        EXPECT_EQ(exported->item(2)->text(), "NAME");
        EXPECT_EQ(exported->selectedItems().size(), 0);
        v.okButton()->click();
    });
    dialogs.ShowDialog(17);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(17, "", "EXPDIR\\AMOUNT Exp=AMOUNT & COUNT & NAME  FS=,  TD=\""));
}

// The rows of `types` level with the names in sight hold those names' types.
void ExpectTypesBesideNames(const QListWidget* names, const QListWidget* types,
                            const std::map<std::string, std::string>& typeOf, const std::string& when)
{
    QApplication::processEvents(); // the lists lay out their rows and scroll bars
    int inSight = 0;
    for (int row = 0; row < names->count(); ++row) {
        const QPoint middle = names->visualItemRect(names->item(row)).center();
        if (!names->viewport()->rect().contains(middle))
            continue;
        ++inSight;
        const std::string name = FromQt(names->item(row)->text());
        const int y = types->viewport()->mapFromGlobal(names->viewport()->mapToGlobal(middle)).y();
        const QListWidgetItem* type = types->itemAt(types->viewport()->width() / 2, y);
        ASSERT_NE(type, nullptr) << when << ": no type beside " << name;
        EXPECT_EQ(FromQt(type->text()), typeOf.at(name)) << when << ": beside " << name;
    }
    EXPECT_GE(inSight, 4) << when;
}

// The type lists of Variable Export scroll with their name lists, however the names move.
// They stayed at their top, so that scrolled to its end a list showed the types of its
// first rows beside its last names.
TEST_F(Views, VariableExportShowsEachTypeBesideItsName)
{
    // With the fixture's four, seventeen variables of every type. The last in sorted order
    // has a name as long as its field holds: where it does not fit, its list gets a
    // horizontal scroll bar and so shows a row less.
    const std::vector<std::pair<std::string, Long>> more{
        {"BALANCE", dtDouble}, {"CALLER", dtString}, {"CHANNEL", dtLong}, {"DATE", dtString},
        {"EMAIL", dtString},   {"FEE", dtDouble},    {"GREETING", dtString}, {"HOUR", dtLong},
        {"INDEX", dtLong},     {"LIMIT", dtDouble},  {"MENU", dtString},  {"PIN", dtLong},
        {"WAITINGCUSTOMERPHONENUMBERS", dtDouble}};
    std::map<std::string, std::string> typeOf{{"AMOUNT", " 0"}, {"COUNT", " 0"}, {"NAME", " 2"}, {"PRICE", " 1"}};
    const std::map<Long, std::string> typeText{{dtLong, " 0"}, {dtDouble, " 1"}, {dtString, " 2"}};
    for (std::size_t i = 0; i < more.size(); ++i) {
        Declare(4 + static_cast<int>(i), more[i].second, more[i].first);
        typeOf[more[i].first] = typeText.at(more[i].second);
    }
    DeclarePath('A', 0, "EXPDIR");

    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(17);
    WhenShown([&](CommandDialogView& v) {
        const auto lists = v.findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 4);
        QListWidget* defined = lists.at(0);
        QListWidget* definedTypes = lists.at(1);
        QListWidget* exported = lists.at(2);
        QListWidget* exportedTypes = lists.at(3);
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
        for (QPushButton* b : v.findChildren<QPushButton*>()) {
            if (b->text() == "&Add/Insert")
                add = b;
            if (b->text() == "&Delete")
                remove = b;
        }
        ASSERT_TRUE(add && remove);
        const auto addRow = [&](int row) {
            defined->setCurrentRow(row);
            add->click();
        };
        const auto wheelDown = [](QListWidget* list) {
            const QPointF at = list->viewport()->rect().center();
            QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list->viewport(), &wheel);
        };
        const auto toEnd = [](QListWidget* list) {
            list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        };
        QApplication::processEvents();
        ASSERT_GT(defined->verticalScrollBar()->maximum(), 0) << "the defined list must scroll";

        QTest::keyClick(defined, Qt::Key_End);
        ASSERT_EQ(defined->currentRow(), 16);
        ExpectTypesBesideNames(defined, definedTypes, typeOf, "End in the defined list");
        QTest::keyClick(defined, Qt::Key_Home);
        wheelDown(defined);
        ASSERT_GT(defined->verticalScrollBar()->value(), 0);
        ExpectTypesBesideNames(defined, definedTypes, typeOf, "the wheel on the defined list");

        for (int row = 0; row < 16; ++row)
            addRow(row);
        QApplication::processEvents();
        ASSERT_EQ(exported->count(), 16);
        ASSERT_GT(exported->verticalScrollBar()->maximum(), 0) << "the export list must scroll";
        toEnd(exported);
        ExpectTypesBesideNames(exported, exportedTypes, typeOf, "the export list's scroll bar at its end");
        exported->verticalScrollBar()->setValue(0);
        QTest::keyClick(exported, Qt::Key_End);
        ExpectTypesBesideNames(exported, exportedTypes, typeOf, "End in the export list");

        exported->setCurrentRow(14);
        remove->click();
        ASSERT_EQ(exported->count(), 15);
        toEnd(exported);
        ExpectTypesBesideNames(exported, exportedTypes, typeOf, "a Delete");

        addRow(14); // back at the end
        addRow(16); // the long name, past the rows in sight
        ASSERT_EQ(exported->count(), 17);
        ExpectTypesBesideNames(exported, exportedTypes, typeOf, "an Add past the rows in sight");
        QTest::keyClick(exported, Qt::Key_End);
        ExpectTypesBesideNames(exported, exportedTypes, typeOf, "End after the long name");
        v.Refresh();
        ExpectTypesBesideNames(exported, exportedTypes, typeOf, "a refresh");
    });
    dialogs.ShowDialog(17);
}

TEST_F(Views, StringAndFileDialogsShowTheirStatementRows)
{
    ExpectFaces(*this, {
        {44, "Trim String", 495, false,
         {"Label:", "&Ok", "&Cancel", "Remove leading spaces", "Remove trailing spaces",
          "Remove both leading and trailing spaces", "= TRIM(", ")"}},
        {45, "Len String", 377, false, {"Label:", "&Ok", "&Cancel", "= LEN(", ")"}},
        {46, "Right String", 455, false, {"Label:", "&Ok", "&Cancel", "= RIGHT(", ",", ")"}},
        {47, "Left String", 373, false, {"Label:", "&Ok", "&Cancel", "= LEFT(", ",", ")"}},
        {48, "In String", 365, false, {"Label:", "&Ok", "&Cancel", "= INSTR(", ",", ")"}},
        {49, "Check Path", 240, false,
         {"Label:", "&Ok", "&Cancel", "Path type:", "Condition:", "IF", "DOESN'T EXIST THEN GOTO", "ELSE GOTO"}},
        {50, "Check File", 237, false,
         {"Label:", "&Ok", "&Cancel", "Path type:", "Path variable:", "Condition:", "IF", "DOESN'T EXIST THEN GOTO",
          "ELSE GOTO"}},
        {51, "Delete File", 265, false,
         {"Label:", "&Ok", "&Cancel", "Path type:", "Path variable:", "File to delete:", "Condition:",
          "IF THE FILE WASN'T DELETED THEN GOTO", "ELSE GOTO"}}});

    // The Trim String actions are one group in the frame "Action": a click selects one.
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(44);
    WhenShown([&](CommandDialogView& v) {
        const auto frames = v.findChildren<QGroupBox*>();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames.at(0)->title(), "Action");
        const auto options = frames.at(0)->findChildren<QRadioButton*>();
        ASSERT_EQ(options.size(), 3);
        EXPECT_TRUE(options.at(2)->isChecked());
        options.at(1)->click();
        EXPECT_TRUE(options.at(1)->isChecked());
        EXPECT_FALSE(options.at(2)->isChecked());
        options.at(1)->click(); // clicking the selected one keeps it
        EXPECT_TRUE(options.at(1)->isChecked());
        v.okButton()->click();
    });
    dialogs.ShowDialog(44);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(44, "", "NAME = TRIM( NAME )  A=Trailing           "));

    // Choosing a path type lists its path variables in the order they were declared.
    DeclarePath('B', 0, "MsgDir");
    DeclarePath('B', 1, "Alpha");
    DeclarePath('E', 0, "GenDir");
    PrepareNewLine(50);
    WhenShown([&](CommandDialogView& v) {
        const auto combos = v.findChildren<QComboBox*>();
        ASSERT_EQ(combos.size(), 5); // path type, path variable, file name, THEN, ELSE
        QComboBox* type = combos.at(0);
        const int message = type->findText("Message", Qt::MatchStartsWith);
        ASSERT_GE(message, 0);
        type->setCurrentIndex(message);
        emit type->activated(message);
        EXPECT_EQ(combos.at(1)->count(), 2);
        EXPECT_EQ(combos.at(1)->itemText(0), "MsgDir");
        EXPECT_EQ(combos.at(1)->itemText(1), "Alpha");
        Type(combos.at(3)->lineEdit(), "NOFILE");
        v.okButton()->click();
    });
    dialogs.ShowDialog(50);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(50, "", "Message\\MsgDir:  IF NAME DO NOT EXISTS THEN NOFILE"));
}

TEST_F(Views, DatabaseDialogsShowTheTableTheLabelsAndTheirOwnRows)
{
    const std::vector<std::string> table{"Label:", "&Ok", "&Cancel", "Database table:", "On error goto:"};
    const auto with = [&table](std::vector<std::string> more) {
        std::vector<std::string> texts = table;
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    const std::vector<std::string> where = with({"WHERE", "Table field number and name", "Condition", "Variable"});
    ExpectFaces(*this, {
        {24, "Connect Table", 600, false,
         {"Label:", "&Ok", "&Cancel", "Database table:", "Seconds before busy:", "On busy goto:", "On error goto:"}},
        {25, "DisconnectTable", 600, false, table},
        {26, "Add Record", 600, false, table},
        {27, "Delete Record", 600, false, where},
        {28, "Get First Record", 600, false, with({"On no data goto:"})},
        {29, "SELECT Records", 600, false, where},
        {30, "Insert Record", 600, false, with({"On out of range goto:"})},
        {31, "Get Last Record", 600, false, with({"On no data goto:"})},
        {32, "Get Next Record", 600, false, with({"On no data goto:"})},
        {33, "Get Previous Record", 600, false, with({"On no data goto:"})},
        {34, "Update Record", 600, false, where},
        {38, "Get Record Number", 600, false, with({"Record number:"})},
        {39, "Get No. Of Records", 600, false,
         {"Label:", "&Ok", "&Cancel", "Database table:", "Variable:", "= No. of records in database table",
          "On error goto:"}},
        {40, "Empty Table", 600, false, table}});

    // The WHERE rows stand under their column heads, and Tab runs row by row.
    DeclareTable(0, "Customers");
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(29);
    WhenShown([](CommandDialogView& v) {
        std::map<std::string, int> heads;
        for (const QLabel* l : v.findChildren<QLabel*>())
            heads[FromQt(l->text())] = l->mapTo(&v, QPoint(0, 0)).x();
        std::vector<QWidget*> chain;
        for (QWidget* w = v.labelBox()->nextInFocusChain(); w != v.okButton(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && v.isAncestorOf(w) && !w->focusProxy())
                chain.push_back(w);
        ASSERT_EQ(chain.size(), 2u + 5 * 4); // the table, the error label, then the rows
        for (int row = 0; row < 5; ++row) {
            QWidget* const* cells = &chain[2 + 4 * row];
            EXPECT_EQ(cells[0]->mapTo(&v, QPoint(0, 0)).x(), heads.at("Table field number and name")) << row;
            EXPECT_TRUE(qobject_cast<QLineEdit*>(cells[1]) && qobject_cast<QLineEdit*>(cells[1])->isReadOnly()) << row;
            EXPECT_EQ(cells[2]->mapTo(&v, QPoint(0, 0)).x(), heads.at("Condition")) << row;
            EXPECT_EQ(cells[3]->mapTo(&v, QPoint(0, 0)).x(), heads.at("Variable")) << row;
            EXPECT_GT(cells[0]->mapTo(&v, QPoint(0, 0)).y(), row == 0 ? 0 : chain[2 + 4 * (row - 1)]->mapTo(&v, QPoint(0, 0)).y());
        }
    });
    dialogs.ShowDialog(29);
}

// The darkest grey among the pixels of `image` inside `area`.
int Darkest(const QImage& image, const QRect& area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// What a drop-down list shows, as the darkest grey of each part: its text, its face right
// of the text, and its arrow.
struct ComboLook {
    int text, face, arrow;
};
ComboLook LookOf(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QStyle* style = combo->style();
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    const int textEnd = field.left() + combo->fontMetrics().horizontalAdvance(combo->currentText()) + 4;
    const QImage image = combo->grab().toImage();
    return {Darkest(image, QRect(QPoint(field.left(), field.top()), QPoint(textEnd, field.bottom()))),
            Darkest(image, QRect(QPoint(textEnd, field.top()), QPoint(field.right() - 2, field.bottom()))),
            Darkest(image, arrow)};
}

// Get Record Number's and Get No. Of Records' variable list is one to use: dark grey text
// (64) on white, its arrow as dark as the table list's. Its colours were those of an
// editable box, which a drop-down list is not painted with, and the dark grey it gave the
// button text faded the arrow: grey text and a faded arrow on a grey face, the look of a
// disabled combo.
TEST_F(Views, TheRecordCountVariableListIsDarkGreyOnWhite)
{
    DeclareTable(0, "Customers");
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    for (const int funcNo : {38, 39}) {
        PrepareNewLine(funcNo);
        WhenShown([&](CommandDialogView& v) {
            const auto combos = v.findChildren<QComboBox*>();
            ASSERT_EQ(combos.size(), 3); // the table, the error label, the variable
            const ComboLook table = LookOf(combos.at(0));
            const ComboLook variable = LookOf(combos.at(2));
            EXPECT_NEAR(variable.text, 64, 8) << funcNo;
            EXPECT_GE(variable.face, 248) << funcNo << ": white, as the style shades it";
            EXPECT_LE(variable.arrow, table.arrow + 8) << funcNo;
        });
        dialogs.ShowDialog(funcNo);
    }
}

TEST_F(Views, TelephonyDialogsShowTheirCaptionsAndOptionButtons)
{
    DeclarePath('E', 0, "GEN");
    DeclareTable(0, "CUST");
    ExpectFaces(*this, {
        {5, "Call Out", 235, false,
         {"Label:", "&Ok", "&Cancel", "Telephone number or variable to call out:", "On busy tone goto:",
          "On call answered goto:", "On no call progress goto:", "On intercept goto:", "On no answer goto:",
          "On no dial tone goto:", "On error goto:", "Number of rings before no answer timeout:", "Wait for dial tone"}},
        {7, "Get Keys", 310, false,
         {"Label:", "&Ok", "&Cancel", "Variable:", "Number of keys:", "Termination key:", "Disable hangup detection",
          "On hangup goto:", "On error goto:", "On timeout goto:", "Sec. before timeout:",
          "Terminate previous sound function"}},
        {20, "Wait for Key", 550, false,
         {"Label:", "&Ok", "&Cancel", "Key 0 goto label:", "Key 1 goto label:", "Key 2 goto label:", "Key 3 goto label:",
          "Key 4 goto label:", "Key 5 goto label:", "Key 6 goto label:", "Key 7 goto label:", "Key 8 goto label:",
          "Key 9 goto label:", "Key # goto label:", "Key * goto label:", "Key A goto label:", "Key B goto label:",
          "Key C goto label:", "Key D goto label:", "Disable hangup detection", "On hangup goto:",
          "On undefined key goto:", "On timeout/error goto:", "Sec. before timeout:", "Terminate previous sound function"}},
        {37, "Dial No.", 280, false,
         {"Label:", "&Ok", "&Cancel", "Number or variable to dial:", "Wait for dial tone", "On no dial tone goto:",
          "On error goto:"}},
        {43, "On/Off Hook", 395, true, {"Label:", "&Ok", "&Cancel", "On hook", "Off hook", "Shutdown"}},
        {52, "Sound File Counter", 492, true, {"Label:", "&Ok", "&Cancel", "Get Counter", "Set Counter", "Counter variable:"}},
        {54, "CT Bus Connect", 110, false,
         {"Label:", "&Ok", "&Cancel", " MVIP", " H.100", "Board number:", "From", "1. Stream:", "2. Timeslot:", "To",
          "1. Stream:", "2. Timeslot:", "On error goto:"}},
        {55, "Prototype", 110, false,
         {"Label:", "&Ok", "&Cancel", "Function:", "Check(0..7):", "Variables(0..7):", "Labels (0..7):",
          "Path type/variables (0..3):", "Enable 0", "Enable 1", "Enable 2", "Enable 3", "Enable 4", "Enable 5",
          "Enable 6", "Enable 7", "Database table:"}}});

    // The arrow keys move the selection round the option group; a character key on an
    // option button beeps and the dialog stays open.
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(43);
    WhenShown([&](CommandDialogView& v) {
        const auto buttons = v.findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_TRUE(buttons[0]->isChecked());
        // Down selects the next button, Up from the first goes round to the last.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(buttons[0], &down);
        EXPECT_TRUE(buttons[1]->isChecked());
        EXPECT_FALSE(buttons[0]->isChecked());
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(buttons[0], &up);
        EXPECT_TRUE(buttons[2]->isChecked());
        EXPECT_EQ(messages.beeps, 0);
        buttons[1]->click();
        Type(buttons[1], "x\r");
        EXPECT_EQ(messages.beeps, 2);
        EXPECT_TRUE(v.isVisible());
        v.okButton()->click();
    });
    dialogs.ShowDialog(43);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(43, "", "Off hook "));
}

// Every option group of the command dialogs is one Tab stop, as in any option group: the
// chosen button, whether the fill at opening or the user chose it. An arrow key chooses the
// next or the previous button round the group, and the model is told as by a click. Tab
// stopped at every button.
TEST_F(Views, AnOptionGroupIsOneTabStopAtTheChosenButton)
{
    const auto newLine = [this](int funcNo) {
        PrepareNewLine(funcNo);
        return 0;
    };
    const auto storedHook = [this](Long action) {
        const int line = AddLine(43, "");
        WriteImage(HookParm{action}, app.FuncParmBuffer[line].data());
        PrepareModify(line);
        return line;
    };
    struct Group {
        const char* dialog;
        int funcNo;
        std::function<int()> open; // prepares the hand-over, returns the selected line
        int chosen;                // the button chosen at opening
        Qt::Key arrow;
        int next;                  // the button the arrow chooses
        bool okAfter;              // OK follows the group, else the first combo
        std::string parms;         // the list text of that choice
    };
    const std::vector<Group> groups{
        {"On/Off Hook", 43, [&] { return newLine(43); }, 0, Qt::Key_Down, 1, true, "Off hook "},
        {"On/Off Hook, a stored Shutdown", 43, [&] { return storedHook(2); }, 2, Qt::Key_Down, 0, true, "On hook  "},
        {"Sound File Counter", 52, [&] { return newLine(52); }, 0, Qt::Key_Up, 1, false,
         "Set Counter   Variable = AMOUNT"},
        {"CT Bus Connect", 54, [&] { return newLine(54); }, 0, Qt::Key_Right, 1, false,
         "H.100  BN=AMOUNT FS=AMOUNT FT=AMOUNT TS=AMOUNT TT=AMOUNT"},
        {"Trim String", 44, [&] { return newLine(44); }, 2, Qt::Key_Down, 0, false,
         "NAME = TRIM( NAME )  A=Leading            "},
        {"Get Day Of Week", 36, [&] { return newLine(36); }, 0, Qt::Key_Left, 1, false,
         "AMOUNT   1=Sunday, 2=Monday ... 7=Saturday"},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.dialog);
        QtCommandDialogs dialogs(*state, messages, group.open(), nullptr);
        const int beeps = messages.beeps;
        WhenShown([&](CommandDialogView& v) {
            QApplication::setActiveWindow(&v);
            const auto buttons = v.findChildren<QRadioButton*>();
            ASSERT_GT(buttons.size(), group.next);
            QWidget* after = group.okAfter ? static_cast<QWidget*>(v.okButton()) : v.findChildren<QComboBox*>().at(0);
            const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            };
            const auto expectOneStopAt = [&](QRadioButton* chosen) {
                ASSERT_TRUE(chosen->isChecked());
                press(Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), after) << "one Tab stop in the group";
                press(Qt::Key_Tab, Qt::ShiftModifier);
                EXPECT_EQ(QApplication::focusWidget(), chosen);
            };

            v.labelBox()->setFocus();
            press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), buttons[group.chosen]);
            expectOneStopAt(buttons[group.chosen]);
            press(group.arrow);
            EXPECT_EQ(QApplication::focusWidget(), buttons[group.next]);
            expectOneStopAt(buttons[group.next]);
            EXPECT_EQ(messages.beeps, beeps);
            v.okButton()->click();
        });
        dialogs.ShowDialog(group.funcNo);
        EXPECT_TRUE(state->ParmOK);
        EXPECT_EQ(state->CurParmText, ListText(group.funcNo, "", group.parms));
    }
}

TEST_F(Views, TabGoesFromTheLabelThroughTheControlsToOkAndCancel)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    for (const int funcNo : DialogFunctions()) {
        PrepareNewLine(funcNo);
        WhenShown([&](CommandDialogView& v) {
            // Get Keys and Wait for Key open with the label box disabled (a line that ends the
            // previous sound function bears no label); its place in the order holds all the same.
            v.labelBox()->setEnabled(true);
            const std::vector<QWidget*> chain = TabChain(v);
            ASSERT_GE(chain.size(), 3u) << funcNo;
            EXPECT_EQ(chain.front(), v.labelBox()) << funcNo;
            EXPECT_EQ(chain[chain.size() - 2], v.okButton()) << funcNo;
            EXPECT_EQ(chain.back(), v.cancelButton()) << funcNo;
        });
        dialogs.ShowDialog(funcNo);
    }
}

TEST_F(Views, TabFromTheLabelReachesTheRemarkBox)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(13);
    WhenShown([&](CommandDialogView& v) {
        const std::vector<QWidget*> chain = TabChain(v);
        ASSERT_GE(chain.size(), 2u);
        auto* remark = qobject_cast<QLineEdit*>(chain[1]);
        ASSERT_NE(remark, nullptr);
        Type(remark, "hello\r");
        EXPECT_FALSE(v.isVisible());
    });
    dialogs.ShowDialog(13);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(13, "", "hello"));
}

TEST_F(Views, TypingGoesThroughTheFiltersAndEnterOnOkAccepts)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(10);
    WhenShown([&](CommandDialogView& v) {
        Type(v.labelBox(), "JUMP\"\r"); // the quote is refused, Enter does nothing
        EXPECT_EQ(v.labelBox()->text(), "JUMP");
        EXPECT_TRUE(v.isVisible());
        auto* combo = v.findChildren<QComboBox*>().at(0);
        Type(combo->lineEdit(), "LOOP");
        v.okButton()->setFocus();
        Type(v.okButton(), "\r");
        EXPECT_FALSE(v.isVisible());
    });
    dialogs.ShowDialog(10);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(10, "JUMP", "LOOP"));
    EXPECT_EQ(messages.beeps, 1);
}

// The keys below go where the keyboard focus is, as the user's do, which needs the dialog
// to be the active window.
void Activate(CommandDialogView& v)
{
    QApplication::setActiveWindow(&v);
}

// Sends `keys` to the widget that has the keyboard focus, after checking it is `expected`.
void TypeOnFocused(QWidget* expected, const QString& keys)
{
    ASSERT_EQ(QApplication::focusWidget(), expected);
    Type(QApplication::focusWidget(), keys);
}

void EscapeOnFocused(QWidget* expected)
{
    ASSERT_EQ(QApplication::focusWidget(), expected);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(QApplication::focusWidget(), &escape);
}

// The Delay dialog's one box besides the label box.
QLineEdit* DelayBox(CommandDialogView& v)
{
    for (QLineEdit* box : v.findChildren<QLineEdit*>())
        if (box != v.labelBox())
            return box;
    ADD_FAILURE() << "no delay box";
    return v.labelBox();
}

// Enter on the focused OK button accepts, as a click would; other keys there do nothing.
// Variable Export has Add/Insert as its default button, which Enter reaches from its boxes
// and lists: Enter on the focused OK chooses OK all the same, and adds nothing.
TEST_F(Views, EnterOnTheFocusedOkButtonAcceptsAlsoBesideADefaultButton)
{
    DeclarePath('A', 0, "EXPDIR");
    struct Case {
        int funcNo;
        std::function<void(CommandDialogView&)> fill; // makes OK acceptable
        std::string parms;
    };
    const std::vector<Case> cases{
        {4, {}, "10ms"},
        {17,
         [](CommandDialogView& v) {
             QListWidget* defined = v.findChildren<QListWidget*>().at(0);
             emit defined->itemDoubleClicked(defined->item(0)); // exports AMOUNT
         },
         "EXPDIR\\AMOUNT Exp=AMOUNT  FS=,  TD=\""},
    };
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    for (const Case& c : cases) {
        PrepareNewLine(c.funcNo);
        WhenShown([&](CommandDialogView& v) {
            Activate(v);
            if (c.fill)
                c.fill(v);
            v.okButton()->setFocus();
            TypeOnFocused(v.okButton(), "a");
            EXPECT_TRUE(v.isVisible()) << c.funcNo;
            TypeOnFocused(v.okButton(), "\r");
            EXPECT_FALSE(v.isVisible()) << c.funcNo;
        });
        dialogs.ShowDialog(c.funcNo);
        EXPECT_TRUE(state->ParmOK) << c.funcNo;
        EXPECT_EQ(state->CurParmText, ListText(c.funcNo, "", c.parms)) << c.funcNo;
    }
    EXPECT_EQ(messages.beeps, 0);
}

// Every way of closing a dialog without OK closes it and hands nothing back: no OK flag,
// no label and no list text, whatever the user had typed.
TEST_F(Views, EnterOnCancelEscapeAndTheCloseBoxCancelAndHandNothingBack)
{
    struct Case {
        const char* way;
        std::function<void(CommandDialogView&)> cancel;
    };
    const std::vector<Case> cases{
        {"Enter on the focused Cancel button",
         [](CommandDialogView& v) {
             v.cancelButton()->setFocus();
             TypeOnFocused(v.cancelButton(), "x");
             EXPECT_TRUE(v.isVisible());
             TypeOnFocused(v.cancelButton(), "\r");
         }},
        {"Escape in the label box",
         [](CommandDialogView& v) {
             v.labelBox()->setFocus();
             EscapeOnFocused(v.labelBox());
         }},
        {"Escape on the focused OK button",
         [](CommandDialogView& v) {
             v.okButton()->setFocus();
             EscapeOnFocused(v.okButton());
         }},
        {"the close box", [](CommandDialogView& v) { v.close(); }},
        {"a click on Cancel", [](CommandDialogView& v) { v.cancelButton()->click(); }},
    };
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    for (const Case& c : cases) {
        PrepareNewLine(4); // Delay
        state->ParmOK = true; // left from an earlier line: the dialog clears it
        const FixedText<16> label = state->CurLine.Label;
        const std::string text = state->CurParmText;
        WhenShown([&](CommandDialogView& v) {
            Activate(v);
            Type(v.labelBox(), "WAIT");
            QLineEdit* delay = DelayBox(v);
            delay->selectAll();
            Type(delay, "77");
            ASSERT_EQ(delay->text(), "77");
            c.cancel(v);
            EXPECT_FALSE(v.isVisible()) << c.way;
        });
        dialogs.ShowDialog(4);
        EXPECT_FALSE(state->ParmOK) << c.way;
        EXPECT_EQ(state->CurLine.Label, label) << c.way;
        EXPECT_EQ(state->CurParmText, text) << c.way;
    }
    EXPECT_EQ(messages.beeps, 0);
}

// Enter in a text box neither accepts nor refuses: the dialog stays open without a beep,
// and OK then takes what was typed.
TEST_F(Views, EnterInATextBoxDoesNotAccept)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(4); // Delay: the label box and the delay box
    WhenShown([&](CommandDialogView& v) {
        Activate(v);
        for (QLineEdit* box : {v.labelBox(), DelayBox(v)}) {
            box->setFocus();
            box->selectAll();
            TypeOnFocused(box, "5\r");
            EXPECT_TRUE(v.isVisible());
            EXPECT_FALSE(state->ParmOK);
        }
        v.okButton()->click();
    });
    dialogs.ShowDialog(4);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(4, "5", "5ms"));
    EXPECT_EQ(messages.beeps, 0);
}

// The keyboard's keys reach an editable combo itself, not its line edit: they go through
// the combo's filter all the same, and Enter there does not accept the dialog.
TEST_F(Views, KeysReachingAComboItselfGoThroughItsFilter)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(10); // Goto: one goto-label combo
    WhenShown([&](CommandDialogView& v) {
        auto* combo = v.findChildren<QComboBox*>().at(0);
        Type(combo, "LOOP\"!123456789012\r"); // the quote is refused, the 16th character too
        EXPECT_EQ(combo->currentText(), "LOOP!1234567890");
        EXPECT_TRUE(v.isVisible());
        v.okButton()->click();
        EXPECT_FALSE(v.isVisible());
    });
    dialogs.ShowDialog(10);
    EXPECT_EQ(messages.beeps, 3);
    EXPECT_EQ(state->CurParmText, ListText(10, "", "LOOP!1234567890"));
}

TEST_F(Views, ARefusedOkKeepsTheDialogOpenWithTheFocusOnTheBox)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(10);
    WhenShown([&](CommandDialogView& v) {
        v.okButton()->click();
        EXPECT_TRUE(v.isVisible());
        auto* combo = v.findChildren<QComboBox*>().at(0);
        EXPECT_TRUE(v.focusWidget() == combo || v.focusWidget() == combo->lineEdit());
    });
    dialogs.ShowDialog(10);
    EXPECT_FALSE(state->ParmOK);
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(Views, ChoosingInAComboRunsTheModelsHandler)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(0); // Assign
    WhenShown([&](CommandDialogView& v) {
        const auto combos = v.findChildren<QComboBox*>();
        QComboBox* target = combos.at(0);
        QComboBox* source = combos.at(1);
        const int name = target->findText("NAME", Qt::MatchStartsWith);
        ASSERT_GE(name, 0);
        target->setCurrentIndex(name);
        emit target->activated(name);
        source->lineEdit()->selectAll();
        Type(source->lineEdit(), "hello");
        EXPECT_EQ(source->currentText(), "hello");
        v.okButton()->click();
    });
    dialogs.ShowDialog(0);
    EXPECT_TRUE(state->ParmOK);
    EXPECT_EQ(state->CurParmText, ListText(0, "", "NAME = hello"));
}

TEST_F(Views, TypingInsideAComboTextKeepsTheCaretWhereItWas)
{
    QtCommandDialogs dialogs(*state, messages, 0, nullptr);
    PrepareNewLine(0);
    WhenShown([&](CommandDialogView& v) {
        const auto combos = v.findChildren<QComboBox*>();
        const int name = combos.at(0)->findText("NAME", Qt::MatchStartsWith);
        emit combos.at(0)->activated(name);
        QLineEdit* source = combos.at(1)->lineEdit();
        source->selectAll();
        Type(source, "helo");
        source->setCursorPosition(3);
        Type(source, "lx");
        EXPECT_EQ(source->text(), "hellxo");
    });
    dialogs.ShowDialog(0);
}

TEST_F(Views, TextOutsideLatin1NeverReachesARecord)
{
    EXPECT_EQ(FromBox(QString::fromUtf8("Ab\xC3\xA6")), "Ab\xE6");
    EXPECT_EQ(FromBox(QString::fromUtf8("x\xE2\x82\xAC")), "x\x7F"); // the euro sign
}

} // namespace
} // namespace tolmar
