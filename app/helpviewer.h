#pragma once
// The program's help: our own pages, built into a Qt help collection beside the program,
// shown in a small viewer window with contents, index and full-text search. Every window,
// menu and menu item carries a help-context number; F1 opens the topic of that number.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QHelpEngine;
class QTabWidget;

namespace tolmar {

class HelpBrowser;

// The help-context numbers of the main window's menus.
enum HelpContext : int {
    hcContents = 0,
    hcHelp = 10,
    hcFile = 20,
    hcEdit = 30,
    hcDefine = 40,
    hcGoto = 50,
    hcCompile = 60,
    hcPrint = 70,
    hcRecording = 75,
    hcListen = 80,
    hcConvert = 90,
};

// Gives a window, menu or menu item its help-context number (0: the contents).
void SetHelpContext(QObject* object, int helpContext);
// The number F1 uses for object: its own, else that of the nearest parent that has one.
int HelpContextOf(const QObject* object);

// Makes F1 anywhere in the program call show with the help-context number of the
// highlighted menu item, else of the window or control that has the focus, for as long
// as owner lives.
void InstallHelpKey(QObject* owner, std::function<void(int helpContext)> show);

// The help collection file: beside the program, or a copy in the per-user data folder
// when the program's folder cannot be written (the search index is written beside it).
QString HelpCollectionFile();

// Where a window of the given size opens beside the window whose frame is `beside`, on
// the screen's available area: to its right, left, below or above it, made smaller to
// stay clear of it where the screen is short of room, and over it only where no side
// has room for half the window's width and height.
QRect PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen);

// An ordinary window: it never blocks another. Opened from a modal dialog, or open when
// one opens, it belongs to that dialog, so the dialog does not block it either and both
// take input.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // `owner` is the window the viewer opens beside when no modal dialog is open.
    explicit HelpViewer(const QString& collectionFile, QWidget* owner = nullptr);
    ~HelpViewer() override;

    // The start page, whatever was shown last.
    void ShowContents();
    void ShowIndex();
    void ShowSearch();
    // Opens the topic of a help-context number; an unknown number opens the contents.
    void ShowTopic(int helpContext);

    QHelpEngine& engine() { return *engine_; }

    // The page the viewer shows, for tests.
    QUrl CurrentPage() const;
    // The page of a help-context number; an empty URL when there is none.
    QUrl TopicPage(int helpContext) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Present(int tab);
    void JoinModal(QWidget* modal);
    // The Contents entry of the page shown is the current one.
    void FollowPage(const QUrl& page);
    // Searches for the query widget's text, once the search index is complete.
    void Search();

    QPointer<QWidget> owner_;
    // Placed before its frame was known; the frame is brought onto the screen once it is.
    bool placedWithoutFrame_ = false;
    std::unique_ptr<QHelpEngine> engine_;
    QTabWidget* tabs_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    // The full-text search reads the index its indexer is still writing: a search asked
    // for meanwhile waits for the end of the indexing.
    bool indexing_ = false;
    bool searchWaiting_ = false;
    // A search's thread destroyed before it has run ends the program with an abort.
    bool searching_ = false;
};

} // namespace tolmar
