#include "shell/HHelpViewer.h"

#include <QAction>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kContentsPage = QStringLiteral("index.html");

struct Topic {
    int context;
    const char* page;
};

constexpr Topic kTopics[] = {
    {HHelpRequest::kGetStarted, "getting-started.html"},
    {HHelpRequest::kCommonProblems, "common-problems.html"},
    {HHelpRequest::kConfiguration, "configuration.html"},
};

QUrl PageUrl(const QString& page) {
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

} // namespace

HHelpViewer::HHelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("PL46Win Help"));
    setObjectName(QStringLiteral("helpViewer"));
    resize(720, 560);

    auto* bar = new QToolBar(this);
    QAction* contents = bar->addAction(QStringLiteral("&Contents"));
    QAction* back = bar->addAction(QStringLiteral("&Back"));
    QAction* forward = bar->addAction(QStringLiteral("&Forward"));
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

    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser);
}

HHelpViewer::~HHelpViewer() = default;

QString HHelpViewer::PageOf(int context) {
    for (const Topic& topic : kTopics) {
        if (topic.context == context) {
            return QString::fromLatin1(topic.page);
        }
    }
    return {};
}

bool HHelpViewer::Show(const HHelpRequest& request) {
    bool found = true;
    if (request.kind == HHelpRequest::Kind::Contents) {
        m_browser->setSource(PageUrl(kContentsPage));
    } else {
        const QString page = PageOf(request.context);
        if (page.isEmpty()) {
            m_browser->setSource(QUrl());
            m_browser->setHtml(
                QStringLiteral("<h2>Topic not found</h2><p>The help has no topic with the "
                               "number %1. Choose <b>Contents</b> to see all topics.</p>")
                    .arg(request.context));
            found = false;
        } else {
            m_browser->setSource(PageUrl(page));
        }
    }
    show();
    raise();
    activateWindow();
    return found;
}

QString HHelpViewer::CurrentPage() const {
    const QUrl source = m_browser->source();
    return source.isEmpty() ? QString() : QFileInfo(source.path()).fileName();
}
