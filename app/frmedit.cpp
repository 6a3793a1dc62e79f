#include "frmedit.h"

#include "app/about.h"
#include "app/compiler/compiler.h"
#include "app/helpviewer.h"
#include "app/linelist.h"
#include "app/listing/printcommand.h"
#include "app/model/nametables.h"
#include "app/model/programerror.h"
#include "app/model/speechformat.h"
#include "app/qtui.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tolmar {

namespace {

const std::string kCaptionPrefix = "Tolbox Voice Response Editor: ";
const QString kColumnCaption =
    QStringLiteral(" Line    Label                Function                   Parameters");

QSize ScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(1024, 768);
    return px * kTwipsPerPixel;
}

int ToPixels(int twips) { return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel; }

QRect PixelRect(const WindowPlacement& p)
{
    return {ToPixels(p.Left), ToPixels(p.Top), ToPixels(p.Width), ToPixels(p.Height)};
}

// The window's position is that of its frame, as move() takes it, and its size is the
// one inside the frame, as resize() takes it: what is stored is exactly what is restored,
// also where the frame is drawn by a window manager only after the window is shown.
QRect NormalGeometry(const QWidget& w)
{
    return {w.pos(), w.size()};
}

WindowPlacement TwipsPlacement(int state, const QRect& r)
{
    return {state, r.top() * kTwipsPerPixel, r.left() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
            r.height() * kTwipsPerPixel};
}

} // namespace

frmEdit::frmEdit(QWidget* parent)
    : QMainWindow(parent), state_(std::make_unique<EditorState>())
{
    ownMessages_ = std::make_unique<QtMessageSink>(this);
    ownFiles_ = std::make_unique<QtFileChooser>();
    messages_ = ownMessages_.get();
    files_ = ownFiles_.get();

    // Initialisation: no hidden functions, no file.
    state_->HiddenFuncsFlag = false;
    state_->FileTitle = "Untitled";
    state_->FilePath.clear();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lstEdit_ = new LineList(central);
    lstEdit_->setObjectName(QStringLiteral("lstEdit"));
    lblBar_ = new ColumnHeader(kColumnCaption, lstEdit_, central);
    lblBar_->setObjectName(QStringLiteral("lblBar"));
    layout->addWidget(lblBar_);
    layout->addWidget(lstEdit_, 1);
    // A list too low for 300 twips is not made lower.
    lstEdit_->setMinimumHeight(ToPixels(300));
    setCentralWidget(central);
    SetListTabStops(lstEdit_, kLineListTabStops);

    connect(lstEdit_, &QListWidget::itemDoubleClicked, this, [this] { lstEdit_DblClick(); });
    connect(lstEdit_, &LineList::keyDown, this, [this](int key) { lstEdit_KeyDown(key); });
    connect(lstEdit_, &LineList::keyPress, this, [this](int ch) { lstEdit_KeyPress(ch); });

    createActions();
    createMenus();
    SetHelpContext(this, hcContents);
    InstallHelpKey(this, [this](int helpContext) { helpViewer().ShowTopic(helpContext); });

    readSettings();
    SetCaption(state_->FileTitle);
    ShowSpeechFormat();

    // The Goto keys start empty.
    state_->GotoFuncNo = -1;
    state_->GotoVarKey = EmptyVariable;
    state_->GotoLabelKey = EmptyLabelRef;
    state_->GotoPathKey = EmptyVariable;

    ClearApplication(state_->app);
    InitNameTables();
    GetFuncRecordLength();
    UpdateMenus();

    // Sees its dialogs and message boxes close (eventFilter).
    qApp->installEventFilter(this);
}

namespace {

// One item of a menu: its caption (nullptr for a separator), its shortcut, and whether
// it carries its menu's help number.
struct MenuItemSpec {
    int item;
    const char* caption;
    QKeySequence shortcut = {};
    bool menuHelp = true;
};

const std::vector<MenuItemSpec>& FileItems()
{
    static const std::vector<MenuItemSpec> items{
        {FileItem::New, "&New"},
        {FileItem::Open, "&Open..."},
        {FileItem::Save, "&Save", QKeySequence(Qt::Key_F2)},
        {FileItem::SaveAs, "Save &As..."},
        {FileItem::SavePartAs, "Save &Part As..."},
        {FileItem::Insert, "&Insert..."},
        {FileItem::Close, "&Close"},
        {FileItem::Delete, "&Delete"},
        {FileItem::Separator, nullptr},
        {FileItem::Exit, "E&xit"},
    };
    return items;
}

const std::vector<MenuItemSpec>& EditItems()
{
    static const std::vector<MenuItemSpec> items{
        {EditItem::Add, "&Add", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {EditItem::Insert, "&Insert", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {EditItem::Modify, "&Modify", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {EditItem::Delete, "&Delete", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {EditItem::Clear, "&Clear"},
    };
    return items;
}

// Without the Speech Formats submenu, which createMenus adds.
const std::vector<MenuItemSpec>& DefineItems()
{
    static const std::vector<MenuItemSpec> items{
        {DefineItem::Variables, "&Variables", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {DefineItem::ExportPaths, "E&xport Paths", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {DefineItem::MessagePaths, "M&essage Paths", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {DefineItem::NumberPaths, "&Number Paths", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {DefineItem::VoicePaths, "V&oice Paths", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {DefineItem::GeneralPaths, "&General Paths", QKeySequence(Qt::CTRL | Qt::Key_G), false},
        {DefineItem::Tables, "Database &Tables", QKeySequence(Qt::CTRL | Qt::Key_T)},
    };
    return items;
}

const std::vector<MenuItemSpec>& GotoItems()
{
    static const std::vector<MenuItemSpec> items{
        {GotoItem::LineNumber, "Line &Number", QKeySequence(Qt::Key_F3)},
        {GotoItem::Label, "&Label", QKeySequence(Qt::Key_F4)},
        {GotoItem::Function, "&Function", QKeySequence(Qt::Key_F5), false},
        {GotoItem::NextFunction, "Next Function", QKeySequence(Qt::CTRL | Qt::Key_F5), false},
        {GotoItem::VariableParameter, "&Variable Parameter", QKeySequence(Qt::Key_F6), false},
        {GotoItem::NextVariableParameter, "Next Variable Parameter", QKeySequence(Qt::CTRL | Qt::Key_F6), false},
        {GotoItem::LabelParameter, "L&abel Parameter", QKeySequence(Qt::Key_F7), false},
        {GotoItem::NextLabelParameter, "Next Label Parameter", QKeySequence(Qt::CTRL | Qt::Key_F7), false},
        {GotoItem::PathParameter, "&Path Parameter", QKeySequence(Qt::Key_F8), false},
        {GotoItem::NextPathParameter, "Next Path Parameter", QKeySequence(Qt::CTRL | Qt::Key_F8), false},
    };
    return items;
}

const std::vector<MenuItemSpec>& HelpItems()
{
    static const std::vector<MenuItemSpec> items{
        {HelpItem::Content, "&Content"},
        {HelpItem::Index, "&Index"},
        {HelpItem::Search, "&Search"},
        {HelpItem::Separator, nullptr},
        {HelpItem::About, "&About"},
    };
    return items;
}

} // namespace

frmEdit::~frmEdit()
{
    // The help viewer may let a running search end as it goes, delivering queued calls
    // meanwhile: it goes while this window is still whole.
    help_.reset();
}

void frmEdit::createActions()
{
    const auto action = [this](const char* caption, QKeySequence shortcut, auto handler) {
        auto* a = new QAction(QString::fromLatin1(caption), this);
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // Each item's action, its click handler called with the item's index.
    const auto items = [&](const std::vector<MenuItemSpec>& specs, auto& actions, void (frmEdit::*click)(int)) {
        for (const MenuItemSpec& spec : specs) {
            const int i = spec.item;
            if (!spec.caption) {
                actions[i] = new QAction(this);
                actions[i]->setSeparator(true);
                continue;
            }
            actions[i] = action(spec.caption, spec.shortcut, [this, i, click] { (this->*click)(i); });
        }
    };
    items(FileItems(), mnuFileItem_, &frmEdit::mnuFileItem_Click);
    items(EditItems(), mnuEditItem_, &frmEdit::mnuEditItem_Click);
    items(DefineItems(), mnuDefineItem_, &frmEdit::mnuDefineItem_Click);
    items(GotoItems(), mnuGotoItem_, &frmEdit::mnuGotoItem_Click);
    items(HelpItems(), mnuHelpItem_, &frmEdit::mnuHelpItem_Click);

    auto* speechGroup = new QActionGroup(this);
    for (int i = 0; i < kSpeechItemCount; ++i) {
        const char* caption = SpeechFormatOf(SpeechFormatOfItem(i))->menuCaption;
        mnuSpeechItem_[i] = action(caption, QKeySequence(), [this, i] { mnuSpeechItem_Click(i); });
        mnuSpeechItem_[i]->setCheckable(true);
        speechGroup->addAction(mnuSpeechItem_[i]);
    }

    mnuCompile_ = action("&Compile", QKeySequence(), [this] { mnuCompile_Click(); });
    mnuPrint_ = action("&Print", QKeySequence(), [this] { mnuPrint_Click(); });
    mnuRecording_ = action("&Recording", QKeySequence(), [this] { mnuRecording_Click(); });
    mnuListen_ = action("&Listen", QKeySequence(), [this] { mnuListen_Click(); });
    mnuConvert_ = action("C&onvert", QKeySequence(), [this] { mnuConvert_Click(); });
}

void frmEdit::createMenus()
{
    QMenuBar* bar = menuBar();
    // An item without its menu's help number opens the help's contents.
    const auto menu = [bar](const char* caption, int helpContext, const std::vector<MenuItemSpec>& specs,
                            const auto& actions) {
        QMenu* m = bar->addMenu(QString::fromLatin1(caption));
        SetHelpContext(m, helpContext);
        for (const MenuItemSpec& spec : specs) {
            m->addAction(actions[spec.item]);
            SetHelpContext(actions[spec.item], spec.menuHelp ? helpContext : hcContents);
        }
        return m;
    };

    mnuFile_ = menu("&File", hcFile, FileItems(), mnuFileItem_);
    // The recent files stand below this separator.
    mnuFile_->addSeparator();

    mnuEdit_ = menu("&Edit", hcEdit, EditItems(), mnuEditItem_);

    mnuDefine_ = menu("&Define", hcDefine, DefineItems(), mnuDefineItem_);
    mnuSpeech_ = mnuDefine_->addMenu(QStringLiteral("&Speech Formats"));
    mnuDefineItem_[DefineItem::SpeechFormats] = mnuSpeech_->menuAction();
    SetHelpContext(mnuSpeech_, hcDefine);
    for (QAction* a : mnuSpeechItem_) {
        mnuSpeech_->addAction(a);
        SetHelpContext(a, hcDefine);
    }

    mnuGoto_ = menu("&Goto", hcGoto, GotoItems(), mnuGotoItem_);

    const auto command = [bar](QAction* a, int helpContext) {
        bar->addAction(a);
        SetHelpContext(a, helpContext);
    };
    command(mnuCompile_, hcCompile);
    command(mnuPrint_, hcPrint);
    command(mnuRecording_, hcRecording);
    command(mnuListen_, hcListen);
    command(mnuConvert_, hcConvert);

    mnuHelp_ = menu("&Help", hcHelp, HelpItems(), mnuHelpItem_);
}

// ---- Menu states ----

void frmEdit::UpdateMenus()
{
    menuStates_ = MenuStatesFor(*state_);
    const MenuStates& m = menuStates_;
    // A disabled menu does not stop its items' shortcuts, so each item is enabled only
    // while its menu is.
    for (int i : {FileItem::Save, FileItem::SaveAs, FileItem::SavePartAs, FileItem::Insert, FileItem::Close})
        mnuFileItem_[i]->setEnabled(m.fileItems);
    mnuFileItem_[FileItem::Delete]->setEnabled(m.fileDelete);

    mnuEdit_->setEnabled(m.edit);
    mnuEdit_->menuAction()->setEnabled(m.edit);
    mnuEditItem_[EditItem::Add]->setEnabled(m.edit && m.add);
    mnuEditItem_[EditItem::Insert]->setEnabled(m.edit && m.insert);
    for (int i : {EditItem::Modify, EditItem::Delete, EditItem::Clear})
        mnuEditItem_[i]->setEnabled(m.edit && m.modify);

    mnuDefine_->setEnabled(m.define);
    mnuDefine_->menuAction()->setEnabled(m.define);
    for (QAction* a : mnuDefineItem_)
        a->setEnabled(m.define);
    for (QAction* a : mnuSpeechItem_)
        a->setEnabled(m.define);

    mnuGoto_->setEnabled(m.gotoCompilePrint);
    mnuGoto_->menuAction()->setEnabled(m.gotoCompilePrint);
    for (QAction* a : mnuGotoItem_)
        a->setEnabled(m.gotoCompilePrint);
    mnuCompile_->setEnabled(m.gotoCompilePrint);
    mnuPrint_->setEnabled(m.gotoCompilePrint);
}

void frmEdit::MenusChanged()
{
    UpdateMenus();
}

// ---- Seams ----

void frmEdit::SetMessageSink(MessageSink* sink)
{
    messages_ = sink ? sink : ownMessages_.get();
}

void frmEdit::SetFileChooser(FileChooser* chooser)
{
    files_ = chooser ? chooser : ownFiles_.get();
}

// ---- The line list ----

QListWidget* frmEdit::lstEdit() const
{
    return lstEdit_;
}

int frmEdit::ListIndex() const
{
    return lstEdit_->count() == 0 ? -1 : lstEdit_->currentRow();
}

void frmEdit::LinesChanged()
{
    QStringList items;
    items.reserve(static_cast<qsizetype>(state_->app.ListItems.size()));
    for (const std::string_view text : state_->app.ListItems)
        items.append(ToQt(text));
    lstEdit_->setUpdatesEnabled(false);
    lstEdit_->clear();
    lstEdit_->addItems(items);
    lstEdit_->setUpdatesEnabled(true);
}

void frmEdit::SelectLine(int line)
{
    lstEdit_->clearSelection();
    if (line < 0 || line >= lstEdit_->count())
        return;
    lstEdit_->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
    lstEdit_->scrollToItem(lstEdit_->item(line));
}

// ---- EditorView ----

MsgResult frmEdit::ShowMessage(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon)
{
    return messages_->ShowMessage(text, title, buttons, icon);
}

void frmEdit::Beep()
{
    messages_->Beep();
}

void frmEdit::SetCaption(const std::string& fileTitle)
{
    setWindowTitle(ToQt(kCaptionPrefix) + PathToQt(fileTitle));
}

void frmEdit::AddRecentFile(const std::string& path)
{
    if (settings_.AddRecentFile(path))
        LoadRecentFiles();
}

void frmEdit::SetBusy(bool busy)
{
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

// ---- Settings, placement ----

void frmEdit::readSettings()
{
    const QSize screen = ScreenTwips();
    const WindowPlacement stored = settings_.LoadWindowSettings(screen);
    // The stored state is not consulted: a placement that covers the screen the way a
    // maximised window does opens maximised. Restored, such a window would cover the
    // screen again, so it comes back to the default placement instead.
    const bool maximised = LooksMaximised(stored, screen.width());
    normalRect_ = PixelRect(maximised ? DefaultPlacement(screen) : stored);
    // A placement on a screen that is no longer there would hide the window.
    if (!QRect(QPoint(0, 0), screen / kTwipsPerPixel).intersects(normalRect_))
        normalRect_ = PixelRect(DefaultPlacement(screen));
    move(normalRect_.topLeft());
    resize(normalRect_.size());
    if (maximised)
        setWindowState(Qt::WindowMaximized);

    settings_.LoadApplPath(PathFromQt(UserDocumentsFolder()));
    settings_.LoadRecentFiles();
    LoadRecentFiles();
    state_->SpeechFormat = settings_.LoadSpeechFormat();
}

WindowPlacement frmEdit::CurrentPlacement() const
{
    if (windowState() & Qt::WindowMinimized)
        return TwipsPlacement(1, normalRect_);
    if (windowState() & Qt::WindowMaximized) {
        // The rectangle a maximised window covers, its border just outside the screen,
        // which the next start recognises as maximised whatever this platform reports.
        const QSize screen = ScreenTwips();
        const int border = 4 * kTwipsPerPixel;
        return {2, -border, -border, screen.width() + 2 * border, screen.height() + 2 * border};
    }
    return TwipsPlacement(0, NormalGeometry(*this));
}

void frmEdit::writeSettings()
{
    settings_.SaveWindowSettings(CurrentPlacement());
    if (help_)
        help_->close();
}

bool frmEdit::IsNormal() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
}

void frmEdit::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (isVisible() && IsNormal())
        normalRect_ = NormalGeometry(*this);
}

void frmEdit::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isVisible() && IsNormal())
        normalRect_ = NormalGeometry(*this);
}

// A window manager need not give the keyboard back to this window when one of its
// dialogs, file dialogs or message boxes closes (the offscreen platform never does); the
// arrow keys then move no line until the list is clicked. So the window asks for it
// itself. It asks once the command that opened the window has gone on, since a command
// may open its next dialog at once (the function chooser's OK opens the function's own).
bool frmEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        const auto* closed = qobject_cast<const QWidget*>(watched);
        if (closed && closed->isWindow() && closed->isModal() && closed->parentWidget() &&
            closed->parentWidget()->window() == this)
            QTimer::singleShot(0, this, &frmEdit::TakeKeyboardForLines);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmEdit::TakeKeyboardForLines()
{
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    activateWindow();
    lstEdit_->setFocus(Qt::ActiveWindowFocusReason);
}

void frmEdit::closeEvent(QCloseEvent* event)
{
    if (!closingConfirmed_) {
        bool cancel = false;
        QuerySaveFile("Unload", cancel);
        if (cancel) {
            event->ignore();
            return;
        }
        writeSettings();
    }
    closingConfirmed_ = false;
    event->accept();
}

// ---- Recent files ----

void frmEdit::LoadRecentFiles()
{
    for (QAction*& item : mnuFileArray_) {
        delete item;
        item = nullptr;
    }
    const auto& names = settings_.RecentFileName();
    for (int i = 0; i < 4; ++i) {
        if (names[i].empty())
            continue;
        // The path is kept beside the caption: an "&" in it must not become an access key.
        QString shown = PathToQt(names[i]);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
        item->setData(PathToQt(names[i]));
        SetHelpContext(item, hcFile);
        connect(item, &QAction::triggered, this, [this, i] { mnuFileArray_Click(i + 1); });
        mnuFile_->addAction(item);
        mnuFileArray_[i] = item;
    }
}

QList<QAction*> frmEdit::recentFileItems() const
{
    QList<QAction*> items;
    for (QAction* a : mnuFileArray_)
        if (a)
            items.append(a);
    return items;
}

// ---- Speech formats ----

void frmEdit::ShowSpeechFormat()
{
    const int item = SpeechItemOf(state_->SpeechFormat);
    if (item >= 0)
        mnuSpeechItem_[item]->setChecked(true);
}

void frmEdit::mnuSpeechItem_Click(int Index)
{
    if (Index < 0 || Index >= kSpeechItemCount)
        ProgramError("Illegal speech format index mnuSpeechItem_Click(" + std::to_string(Index) + ") in frmEdit.");
    mnuSpeechItem_[Index]->setChecked(true);
    state_->SpeechFormat = SpeechFormatOfItem(Index);
    settings_.SaveSpeechFormat(state_->SpeechFormat);
}

// ---- Help ----

HelpViewer& frmEdit::helpViewer()
{
    if (!help_)
        help_ = std::make_unique<HelpViewer>(HelpCollectionFile(), this);
    return *help_;
}

void frmEdit::mnuHelpItem_Click(int Index)
{
    switch (Index) {
    case HelpItem::Content: helpViewer().ShowContents(); break;
    case HelpItem::Index: helpViewer().ShowIndex(); break;
    case HelpItem::Search: helpViewer().ShowSearch(); break;
    case HelpItem::About: {
        frmAbout about(*state_, this);
        about.exec();
        break;
    }
    default: break;
    }
}

// ---- Compile, Print ----

void frmEdit::mnuCompile_Click()
{
    tolmar::mnuCompile_Click(state_->app, *this);
}

void frmEdit::mnuPrint_Click()
{
    // A listing is written beside its application's file; a new application has none yet.
    tolmar::mnuPrint_Click(this, state_->app, *this, state_->HasFile ? state_->FilePath : std::string());
}

} // namespace tolmar
