/*
 * Tests HHelpViewer against a temporary install prefix. The viewer is given a program path under
 * bin/ in that prefix, and pages are written into a folder relative to it. One test checks that a
 * written page is found, with its page name, body text and window title. The other leaves the
 * prefix empty. It expects the viewer to show itself anyway, with a message naming each folder it
 * searched.
 */
#include "shell/HHelpViewer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The help window over a made-up install: a prefix with bin/PL46Win and the
// pages wherever the case puts them.
class HHelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    void pagesAreReadFromTheShippedFolder_data();
    void pagesAreReadFromTheShippedFolder();
    void missingPagesNameTheFoldersLookedIn();
};

namespace {

// The shown page as plain text, without markup, so tests can compare its words.
QString PlainText(const HHelpViewer& viewer) {
    return viewer.findChild<QTextBrowser*>()->toPlainText();
}

// Creates the folder and writes a minimal HTML page: the title is the given one, and the body
// reads "Text of" followed by the file name. A failing QVERIFY returns from this helper only.
void WritePage(const QString& folder, const QString& name, const QString& title) {
    QVERIFY(QDir().mkpath(folder));
    QFile page(folder + QLatin1Char('/') + name);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<html><head><title>%1</title></head><body><p>Text of %2</p>"
                              "</body></html>")
                   .arg(title, name)
                   .toUtf8());
}

} // namespace

void HHelpViewerTest::pagesAreReadFromTheShippedFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("contents");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::newRow("contents, beside the program") << "bin/help" << true << 0 << "index.html";
    QTest::newRow("contents, install tree") << "share/pl46/help" << true << 0 << "index.html";
    QTest::newRow("topic, install tree")
        << "share/pl46/help" << false << int(HHelpRequest::kCommonProblems)
        << "common-problems.html";
}

void HHelpViewerTest::pagesAreReadFromTheShippedFolder() {
    QFETCH(QString, folder);
    QFETCH(bool, contents);
    QFETCH(int, context);
    QFETCH(QString, page);
    QTemporaryDir prefix;
    // Only the row's folder gets a page, so a pass shows that this folder is among those searched.
    WritePage(prefix.filePath(folder), page, QStringLiteral("Shipped page"));
    // The program path only needs to be well formed; nothing is written at bin/ itself.
    HHelpViewer viewer(
        nullptr, HShippedFiles(prefix.filePath(QStringLiteral("bin/PL46Win")).toStdU16String()));
    QVERIFY(viewer.Show(contents ? HHelpRequest::Contents() : HHelpRequest::Topic(context)));
    QCOMPARE(viewer.CurrentPage(), page);
    QCOMPARE(PlainText(viewer), QStringLiteral("Text of ") + page);
    // The window title takes the page's HTML title after a fixed prefix.
    QCOMPARE(viewer.windowTitle(), QStringLiteral("PL46Win Help - Shipped page"));
}

void HHelpViewerTest::missingPagesNameTheFoldersLookedIn() {
    QTemporaryDir prefix;
    HHelpViewer viewer(
        nullptr, HShippedFiles(prefix.filePath(QStringLiteral("bin/PL46Win")).toStdU16String()));
    // Show returns false when no page is found, yet the viewer is still made visible to show the
    // message.
    QVERIFY(!viewer.Show(HHelpRequest::Contents()));
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.CurrentPage(), QString());
    const QString text = PlainText(viewer);
    QVERIFY2(text.startsWith(QStringLiteral("Help pages not found")), qPrintable(text));
    for (const char* folder : {"bin/help", "share/pl46/help"}) {
        // Native separators, because the message shows the folders the way the platform writes
        // paths.
        const QString path = QDir::toNativeSeparators(prefix.filePath(QLatin1String(folder)));
        QVERIFY2(text.contains(path), qPrintable(path + QStringLiteral(" in ") + text));
    }
    QVERIFY(text.contains(QStringLiteral("Install PL46 again")));
}

QTEST_MAIN(HHelpViewerTest)
#include "HHelpViewerTest.moc"
