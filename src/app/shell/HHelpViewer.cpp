/*
 * Implements a help window that looks for the shipped help folder once, at construction, and shows
 * its HTML pages in a text browser. Show maps each request to a file: contents to the index page,
 * a context number through a fixed topic table, and a page id through its page kind. An unknown
 * number or a missing folder produces an explanatory message instead of a page. Back and Forward
 * follow the browser's history, and the title follows each page's document title. Every Show
 * brings the window to the front, centring it over the asking window whenever it was hidden.
 */
#include "shell/HHelpViewer.h"

#include "navigation/HPageTarget.h"
#include "prompt/HScreenFit.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kContentsPage = QStringLiteral("index.html");

struct Topic {
    int context;
    const char* page;
};

// Only these three context numbers have a page; any other context number gets the topic-not-found
// message.
constexpr Topic kTopics[] = {
    {HHelpRequest::kGetStarted, "getting-started.html"},
    {HHelpRequest::kCommonProblems, "common-problems.html"},
    {HHelpRequest::kConfiguration, "configuration.html"},
};

struct PageHelp {
    HPageKind kind;
    const char* page;
};

// Keyed by page kind rather than page id, so all page ids that resolve to the same kind share one
// help page.
constexpr PageHelp kPageHelp[] = {
    {HPageKind::General, "page-general.html"},
    {HPageKind::Channels, "page-channel-table.html"},
    {HPageKind::ChannelIndividual, "page-channel.html"},
    {HPageKind::WXChannel, "page-weather.html"},
    {HPageKind::AvailableCh, "page-channel-groups.html"},
    {HPageKind::Common, "page-common.html"},
    {HPageKind::DSC, "page-dsc.html"},
    {HPageKind::ATIS, "page-atis.html"},
    {HPageKind::SameCode, "page-same.html"},
};

const char* const kFolderName = "help";

// The size the window asks for; a smaller screen gets less.
constexpr QSize kWantedSize{720, 560};

} // namespace

HHelpViewer::HHelpViewer(QWidget* parent, const HShippedFiles& shipped)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    // An empty path means no place holds the folder; m_found then makes every Show list the
    // searched places instead of showing a page.
    const std::filesystem::path folder = shipped.Find(kFolderName);
    m_found = !folder.empty();
    m_folder.setPath(QString::fromStdU16String(folder.u16string()));
    // Every place searched is kept, with native separators, for that message.
    for (const std::filesystem::path& place : shipped.Places(kFolderName)) {
        m_places << QDir::toNativeSeparators(QString::fromStdU16String(place.u16string()));
    }

    setWindowTitle(QStringLiteral("PL46Win Help"));
    setObjectName(QStringLiteral("helpViewer"));
    // Sized once here; Show sizes it again whenever it opens a hidden window.
    HScreenFit::Size(this, kWantedSize);

    auto* bar = new QToolBar(this);
    QAction* contents = bar->addAction(QStringLiteral("&Contents"));
    QAction* back = bar->addAction(QStringLiteral("&Back"));
    QAction* forward = bar->addAction(QStringLiteral("&Forward"));
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable
    // them as the history grows.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QAction::triggered, this, [this] { Show(HHelpRequest::Contents()); });
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(QStringLiteral("PL46Win Help - ") + m_browser->documentTitle());
    });

    // Links that are not local files open through the desktop's handler rather than inside this
    // window.
    m_browser->setOpenExternalLinks(true);
    m_browser->setAccessibleName(QStringLiteral("Help page"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser);
}

HHelpViewer::~HHelpViewer() = default;

void HHelpViewer::keyPressEvent(QKeyEvent* event) {
    // Esc and Ctrl+W close the window, as they do a dialog or a browser tab;
    // the page passes on the keys it does not use.
    const bool escape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    const bool ctrlW = event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier;
    if (escape || ctrlW) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HHelpViewer::PageOf(int context) {
    // Linear search over the table; the first matching context wins.
    for (const Topic& topic : kTopics) {
        if (topic.context == context) {
            return QString::fromLatin1(topic.page);
        }
    }
    return {};
}

QString HHelpViewer::PageOfPageId(int pageId) {
    // A page id with no target yields an empty name, and so does a kind that is not in the table.
    const std::optional<HPageTarget> target = HPageTarget::Of(pageId);
    for (const PageHelp& help : kPageHelp) {
        if (target && help.kind == target->kind) {
            return QString::fromLatin1(help.page);
        }
    }
    return {};
}

bool HHelpViewer::Show(const HHelpRequest& request) {
    // The result starts as whether the folder was found, and drops to false only for a request
    // that has no page.
    bool found = m_found;
    if (!m_found) {
        QString list;
        for (const QString& place : std::as_const(m_places)) {
            // Each place is escaped because it goes into HTML.
            list += QStringLiteral("<li>%1</li>").arg(place.toHtmlEscaped());
        }
        ShowMessage(QStringLiteral("<h2>Help pages not found</h2><p>The help pages are looked for "
                                   "in these folders, and none of them holds them:</p><ul>%1</ul>"
                                   "<p>Install PL46 again to restore them.</p>")
                        .arg(list));
    } else if (request.kind == HHelpRequest::Kind::Contents) {
        // The contents page ignores the request's context number.
        ShowPage(kContentsPage);
    } else {
        // For Kind::Page the context field holds a page id; for Kind::Context it holds a context
        // number.
        const QString page = request.kind == HHelpRequest::Kind::Page
                                 ? PageOfPageId(request.context)
                                 : PageOf(request.context);
        if (page.isEmpty()) {
            ShowMessage(QStringLiteral("<h2>Topic not found</h2><p>The help has no topic with the "
                                       "number %1. Choose <b>Contents</b> to see all topics.</p>")
                            .arg(request.context));
            found = false;
        } else {
            ShowPage(page);
        }
    }
    if (!isVisible()) {
        // Shown over the window that asked, not wherever the system puts it,
        // and wholly on the screen it opens on, title bar included.
        HScreenFit::Size(this, kWantedSize);
        // Without a parent, the window centres in the rectangle that HScreenFit::Room gives.
        const QRect over = parentWidget() != nullptr ? parentWidget()->window()->frameGeometry()
                                                     : HScreenFit::Room(this);
        // Moves the window's own centre onto that rectangle's centre: a 720 by 560 window has
        // rect().center() at (359, 279), so over a frame centred at (800, 450) it goes to (441,
        // 171).
        HScreenFit::Place(this, over.center() - rect().center());
    }
    // Raised and activated on every call, so a request brings an already open but covered window
    // forward.
    show();
    raise();
    activateWindow();
    return found;
}

void HHelpViewer::ShowPage(const QString& page) {
    m_browser->setSource(QUrl::fromLocalFile(m_folder.filePath(page)));
}

void HHelpViewer::ShowMessage(const QString& html) {
    // The source is cleared first so that CurrentPage reports empty while a message is shown.
    m_browser->setSource(QUrl());
    m_browser->setHtml(html);
}

QString HHelpViewer::CurrentPage() const {
    const QUrl source = m_browser->source();
    // Only the file name is returned, so the folder the page was loaded from does not appear.
    return source.isEmpty() ? QString() : QFileInfo(source.path()).fileName();
}
