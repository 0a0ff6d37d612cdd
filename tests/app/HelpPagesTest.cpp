// The help pages as the program ships them: each is reached from the contents
// page by following links, no link leads nowhere, and every command of the
// window's menus is described on some page as "Menu › Command".
#include "HFrameFixture.h"
#include "navigation/HPageId.h"

#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

class HelpPagesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPageIsReachedFromTheContents();
    void everyMenuCommandHasAPage();
};

namespace {

// The pages beside the test program, copied there as they are installed.
QDir ShippedHelp() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
}

QString ReadPage(const QDir& folder, const QString& page) {
    QFile file(folder.filePath(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages a page links to, without anchors; links out of the help are left out.
QStringList LinkedPages(const QString& html) {
    static const QRegularExpression link(QStringLiteral(R"(href="([^":#]+\.html)(#[^"]*)?")"));
    QStringList pages;
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
        pages << match.captured(1);
    }
    return pages;
}

// A menu entry's name as the pages write it: no mnemonic, no trailing dots.
QString CommandName(const QAction& action) {
    QString name = action.text().remove(QLatin1Char('&'));
    for (const QString& dots : {QStringLiteral("..."), QStringLiteral("\u2026")}) {
        if (name.endsWith(dots)) {
            name.chop(dots.size());
        }
    }
    return name.trimmed();
}

} // namespace

void HelpPagesTest::everyPageIsReachedFromTheContents() {
    const QDir shipped = ShippedHelp();
    QSet<QString> reached;
    QList<QPair<QString, QString>> queue{{QStringLiteral("index.html"), QString()}};
    while (!queue.isEmpty()) {
        const auto [page, from] = queue.takeFirst();
        if (reached.contains(page)) {
            continue;
        }
        QVERIFY2(shipped.exists(page), qPrintable(from + QStringLiteral(" links to ") + page +
                                                  QStringLiteral(", which is not shipped")));
        reached.insert(page);
        for (const QString& linked : LinkedPages(ReadPage(shipped, page))) {
            queue.append({linked, page});
        }
    }
    // Every page written, shipped or not, must be reachable.
    const QStringList written =
        QDir(QStringLiteral(PL46_HELP_SOURCE_DIR)).entryList({QStringLiteral("*.html")});
    QVERIFY(written.contains(QStringLiteral("index.html")));
    for (const QString& page : written) {
        QVERIFY2(reached.contains(page),
                 qPrintable(page + QStringLiteral(" is not reached from index.html")));
    }
}

void HelpPagesTest::everyMenuCommandHasAPage() {
    const QDir shipped = ShippedHelp();
    QString text;
    for (const QString& page : shipped.entryList({QStringLiteral("*.html")})) {
        QTextDocument document;
        document.setHtml(ReadPage(shipped, page));
        text += document.toPlainText().simplified() + QLatin1Char('\n');
    }
    // A channel table shown, so that its commands in the Edit menu are on offer.
    HFrameFixture f;
    f.frame->SwitchPage(HPageId::kUsa);
    QStringList missing;
    int commands = 0;
    for (QAction* top : f.frame->menuBar()->actions()) {
        if (top->menu() == nullptr) {
            continue;
        }
        for (QAction* action : top->menu()->actions()) {
            // A disabled entry without a prompt is a label (the recent
            // files' placeholder); hidden ones are the empty recent files.
            // A submenu is one command, whatever its choices.
            if (action->isSeparator() || !action->isVisible() ||
                (!action->isEnabled() && action->statusTip().isEmpty())) {
                continue;
            }
            ++commands;
            const QString path =
                CommandName(*top) + QStringLiteral(" \u203A ") + CommandName(*action);
            if (!text.contains(path)) {
                missing << path;
            }
        }
    }
    QVERIFY(commands > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no help page names ") +
                                           missing.join(QStringLiteral(", "))));
}

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
