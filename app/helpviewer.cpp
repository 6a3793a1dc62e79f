#include "helpviewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tolmar {

namespace {

const char* const kHelpContextProperty = "tolmarHelpContext";
const QString kCollectionName = QStringLiteral("Tolmar.qhc");
const QString kDocumentationName = QStringLiteral("Tolmar.qch");

// F1 anywhere: the highlighted menu item's number, else the focused control's window's.
class HelpKeyFilter : public QObject {
public:
    explicit HelpKeyFilter(std::function<void(int)> show) : QObject(qApp), show_(std::move(show)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        // F1 in the viewer itself is the viewer's own business.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && qobject_cast<HelpViewer*>(widget->window()))
            return false;
        const QObject* source = QApplication::focusWidget();
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            source = menu->activeAction() ? static_cast<const QObject*>(menu->activeAction()) : menu;
            menu->close();
        } else if (!source) {
            source = QApplication::activeWindow();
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

void InstallHelpKey(std::function<void(int)> show)
{
    qApp->installEventFilter(new HelpKeyFilter(std::move(show)));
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

HelpViewer::HelpViewer(const QString& collectionFile, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(std::make_unique<QHelpEngine>(collectionFile))
{
    setWindowTitle(QStringLiteral("Tolmar Help"));
    engine_->setupData();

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
    resize(820, 560);

    // The contents open one level deep once the engine has read them.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { engine_->contentWidget()->expandToDepth(0); });
    const auto open = [this](const QUrl& page) { browser_->setSource(page); };
    connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, this, open);
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link) { browser_->setSource(link.url); });
    connect(engine_->indexWidget(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links) {
                if (!links.isEmpty())
                    browser_->setSource(links.first().url);
            });
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [searchEngine] { searchEngine->search(searchEngine->queryWidget()->searchInput()); });
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, open);
    // The index for the full-text search is built once, in the background of the viewer.
    searchEngine->scheduleIndexDocumentation();
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::Present(int tab)
{
    tabs_->setCurrentIndex(tab);
    if (browser_->source().isEmpty())
        browser_->setSource(TopicPage(hcContents));
    // Over a modal dialog a plain window would take no input until the dialog closes, so
    // the viewer is then modal itself; over the main window it stays beside it.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide();
        setWindowModality(modality);
    }
    show();
    raise();
    activateWindow();
}

void HelpViewer::ShowContents()
{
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
