#include "helpviewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tolmar {

namespace {

const char* const kHelpContextProperty = "tolmarHelpContext";
const QString kCollectionName = QStringLiteral("Tolmar.qhc");
const QString kDocumentationName = QStringLiteral("Tolmar.qch");
// The viewer's size where the screen has room for it.
constexpr QSize kViewerSize(820, 560);

// F1 anywhere: the highlighted menu item's number, else the focused control's window's.
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* owner, std::function<void(int)> show) : QObject(owner), show_(std::move(show)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        // The key reaches a window first, then the control with that window's focus; an
        // open menu takes the keys wherever they arrive.
        QObject* source = watched;
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->focusObject())
            source = window->focusObject();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            source = menu;
        // F1 in the viewer itself is the viewer's own business.
        if (auto* widget = qobject_cast<QWidget*>(source); widget && qobject_cast<HelpViewer*>(widget->window()))
            return false;
        if (auto* menu = qobject_cast<QMenu*>(source)) {
            source = menu->activeAction() ? static_cast<QObject*>(menu->activeAction()) : menu;
            menu->close();
        }
        show_(HelpContextOf(source));
        return true;
    }

private:
    std::function<void(int)> show_;
};

} // namespace

// Pages are found through their help-context numbers, which the help project gives each
// topic as the identifier "context-<number>".
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == QLatin1String("qthelp"))
            return QVariant(engine_->fileData(name));
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* engine_;
};

void SetHelpContext(QObject* object, int helpContext)
{
    object->setProperty(kHelpContextProperty, helpContext);
}

int HelpContextOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        const QVariant v = object->property(kHelpContextProperty);
        if (v.isValid())
            return v.toInt();
        // A menu item without a number of its own belongs to its menu.
        if (auto* action = qobject_cast<const QAction*>(object)) {
            const auto widgets = action->associatedObjects();
            for (const QObject* owner : widgets)
                if (qobject_cast<const QMenu*>(owner))
                    return HelpContextOf(owner);
        }
    }
    return hcContents;
}

void InstallHelpKey(QObject* owner, std::function<void(int)> show)
{
    qApp->installEventFilter(new HelpKeyFilter(owner, std::move(show)));
}

QRect PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen)
{
    const QSize whole = size.boundedTo(screen.size());
    const int top = std::clamp(beside.top(), screen.top(), screen.bottom() + 1 - whole.height());
    const int left = std::clamp(beside.left(), screen.left(), screen.right() + 1 - whole.width());
    // Right, left, below and above the window, each as large as the room there allows.
    const int right = std::clamp(screen.right() - beside.right(), 0, whole.width());
    const int leftRoom = std::clamp(beside.left() - screen.left(), 0, whole.width());
    const int below = std::clamp(screen.bottom() - beside.bottom(), 0, whole.height());
    const int above = std::clamp(beside.top() - screen.top(), 0, whole.height());
    const QRect sides[] = {
        {beside.right() + 1, top, right, whole.height()},
        {beside.left() - leftRoom, top, leftRoom, whole.height()},
        {left, beside.bottom() + 1, whole.width(), below},
        {left, beside.top() - above, whole.width(), above},
    };
    // The first side that takes the whole window, else the largest that takes at least
    // half of its width and half of its height.
    const QRect* best = nullptr;
    for (const QRect& side : sides) {
        if (side.size() == whole)
            return side;
        const bool usable = 2 * side.width() >= whole.width() && 2 * side.height() >= whole.height();
        if (usable && (!best || side.width() * side.height() > best->width() * best->height()))
            best = &side;
    }
    if (best)
        return *best;
    // No room beside the window: over it, at the screen's edge on its roomier side.
    const bool rightIsRoomier = screen.right() - beside.right() >= beside.left() - screen.left();
    return {rightIsRoomier ? screen.right() + 1 - whole.width() : screen.left(), top, whole.width(), whole.height()};
}

QString HelpCollectionFile()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(kCollectionName);
    if (QFileInfo(program.path()).isWritable())
        return beside;
    // The search index is written next to the collection: use a copy in the user's folder.
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    data.mkpath(QStringLiteral("."));
    for (const QString& name : {kCollectionName, kDocumentationName}) {
        const QString target = data.filePath(name);
        const QFileInfo source(program.filePath(name));
        if (!QFileInfo::exists(target) || QFileInfo(target).lastModified() < source.lastModified()) {
            QFile::remove(target);
            QFile::copy(source.filePath(), target);
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    return data.filePath(kCollectionName);
}

HelpViewer::HelpViewer(const QString& collectionFile, QWidget* owner)
    : QWidget(nullptr, Qt::Window), owner_(owner), engine_(std::make_unique<QHelpEngine>(collectionFile))
{
    setWindowTitle(QStringLiteral("Tolmar Help"));
    engine_->setupData();
    qApp->installEventFilter(this);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(engine_->contentWidget(), QStringLiteral("Contents"));
    tabs_->addTab(engine_->indexWidget(), QStringLiteral("Index"));
    auto* search = new QWidget(tabs_);
    auto* searchLayout = new QVBoxLayout(search);
    QHelpSearchEngine* searchEngine = engine_->searchEngine();
    searchLayout->addWidget(searchEngine->queryWidget());
    searchLayout->addWidget(searchEngine->resultWidget(), 1);
    tabs_->addTab(search, QStringLiteral("Search"));

    browser_ = new HelpBrowser(engine_.get(), this);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(kViewerSize);

    // The contents open one level deep once the engine has read them.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        engine_->contentWidget()->expandToDepth(0);
        FollowPage(browser_->source());
    });
    const auto open = [this](const QUrl& page) { browser_->setSource(page); };
    QHelpContentWidget* contents = engine_->contentWidget();
    connect(contents, &QHelpContentWidget::linkActivated, this, open);
    // One click opens an entry's page, as in other help viewers.
    connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            browser_->setSource(item->url());
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::FollowPage);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { browser_->setSource(link.url); });
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links) {
                if (!links.isEmpty())
                    browser_->setSource(links.first().url);
            });
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpViewer::Search);
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, open);
    // The index for the full-text search is brought up to date once, in the background of
    // the viewer. A search run while it is written finds nothing, and one still running
    // when the viewer goes can keep the program from ending.
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexing_ = false;
        if (std::exchange(searchWaiting_, false))
            Search();
    });
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this, [this] { searching_ = false; });
    indexing_ = true;
    searchEngine->scheduleIndexDocumentation();
}

HelpViewer::~HelpViewer()
{
    // A search takes milliseconds: let one still running end before its engine goes. Only
    // queued signal calls are delivered meanwhile (the end of the search among them), no
    // input and no painting.
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    while (searching_ && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (searching_)
            QThread::msleep(1);
    }
}

void HelpViewer::Search()
{
    QHelpSearchEngine* searchEngine = engine_->searchEngine();
    if (indexing_)
        searchWaiting_ = true;
    else {
        searching_ = true;
        searchEngine->search(searchEngine->queryWidget()->searchInput());
    }
}

void HelpViewer::Present(int tab)
{
    tabs_->setCurrentIndex(tab);
    if (browser_->source().isEmpty())
        browser_->setSource(TopicPage(hcContents));
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* from = modal && modal != this ? modal->window() : owner_.data();
    if (!isVisible() && from) {
        // The frame is placed on the screen too. A window manager draws it only once the
        // window is shown; until then the frame of the window opened from stands in. The
        // position is the frame's (move), the size the one inside it (resize).
        QSize frame = frameGeometry().size() - size();
        if (frame.isNull())
            frame = from->frameGeometry().size() - from->size();
        const QRect place =
            PlaceBeside(from->frameGeometry(), kViewerSize + frame, from->screen()->availableGeometry());
        resize(place.size() - frame);
        move(place.topLeft());
        placedWithoutFrame_ = true;
    }
    if (modal && modal != this)
        JoinModal(modal);
    show();
    raise();
    activateWindow();
    // The keys go where the page shown asks for them: the search text on the search page.
    // (The query widget hands its focus on to its text box.)
    QWidget* start = tab == 2 ? engine_->searchEngine()->queryWidget() : tabs_->currentWidget();
    start->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::JoinModal(QWidget* modal)
{
    // A modal dialog blocks every window but its own; the viewer becomes one of the
    // dialog's windows. The relation ends with the dialog.
    create();
    windowHandle()->setTransientParent(modal->window()->windowHandle());
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog opened while the help is open leaves the help usable too.
    if (event->type() == QEvent::Show && isVisible() && watched != this) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget->isModal())
            JoinModal(widget);
    }
    return false;
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    // The keys reach the window too when it is not the active one (QShortcut then stays
    // silent), as long as no control of its own took them.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Close))
        close();
    else
        QWidget::keyPressEvent(event);
}

void HelpViewer::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A frame drawn only after the window was placed may reach past the screen's edge:
    // what lies beyond is cut off, on the side away from the window opened from.
    const QRect outer = frameGeometry();
    if (!placedWithoutFrame_ || outer.size() == size())
        return;
    placedWithoutFrame_ = false;
    const QRect screen = this->screen()->availableGeometry();
    if (screen.contains(outer))
        return;
    const QRect inside = outer.intersected(screen);
    resize(inside.size() - (outer.size() - size()));
    move(inside.topLeft());
}

void HelpViewer::FollowPage(const QUrl& page)
{
    QHelpContentWidget* contents = engine_->contentWidget();
    const QModelIndex entry = contents->indexOf(page);
    if (!entry.isValid())
        return;
    contents->setCurrentIndex(entry);
    contents->scrollTo(entry);
}

void HelpViewer::ShowContents()
{
    browser_->setSource(TopicPage(hcContents));
    Present(0);
}

void HelpViewer::ShowIndex()
{
    Present(1);
}

void HelpViewer::ShowSearch()
{
    engine_->searchEngine()->queryWidget()->setSearchInput(QString());
    Present(2);
}

QUrl HelpViewer::TopicPage(int helpContext) const
{
    const QList<QHelpLink> links = engine_->documentsForIdentifier(QStringLiteral("context-%1").arg(helpContext));
    return links.isEmpty() ? QUrl() : links.first().url;
}

void HelpViewer::ShowTopic(int helpContext)
{
    QUrl page = TopicPage(helpContext);
    if (page.isEmpty())
        page = TopicPage(hcContents);
    browser_->setSource(page);
    Present(0);
}

QUrl HelpViewer::CurrentPage() const
{
    return browser_->source();
}

} // namespace tolmar
