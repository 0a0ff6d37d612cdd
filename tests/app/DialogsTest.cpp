#include "pages/HGeneralView.h"
#include "shell/AboutDialog.h"
#include "shell/PasswordDialog.h"

#include "log/VersionInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void passwordFieldMasksAndLowersTyping_data();
    void passwordFieldMasksAndLowersTyping();
    void aboutBoxShowsTheSameVersionEveryTime();
    void aboutBoxFonts();
    void aboutBoxF1AsksForContents();
    void generalPageDrawsItsPictureWithTheKeyColourClear();
};

void DialogsTest::passwordFieldMasksAndLowersTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower") << "plume-tarot"
                           << "plume-tarot";
    QTest::newRow("upper") << "PLUME-TAROT"
                           << "plume-tarot";
    QTest::newRow("mixed with digits") << "AbC-12x"
                                       << "abc-12x";
}

void DialogsTest::passwordFieldMasksAndLowersTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    PasswordDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
    QCOMPARE(dialog.Field()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dialog.Field(), typed);
    QCOMPARE(dialog.Text(), text);
    // Typing in the middle keeps the cursor where the user is.
    dialog.Field()->setCursorPosition(1);
    QTest::keyClicks(dialog.Field(), QStringLiteral("Q"));
    QCOMPARE(dialog.Text(), text.left(1) + QStringLiteral("q") + text.mid(1));
    QCOMPARE(dialog.Field()->cursorPosition(), 2);
}

namespace {

QString ShownVersion() {
    return QStringLiteral("PL46 Ver%1w").arg(QString::fromLatin1(VersionInfo::kProgramVersion));
}

} // namespace

void DialogsTest::aboutBoxShowsTheSameVersionEveryTime() {
    for (int i = 0; i < 2; ++i) {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.ShownVersionLine(), ShownVersion());
    }
}

void DialogsTest::aboutBoxFonts() {
    AboutDialog about;
    QMap<QString, int> points;
    for (QLabel* label : about.findChildren<QLabel*>()) {
        points.insert(label->text(), label->font().pointSize());
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
    QCOMPARE(points.value(ShownVersion()), 24);
    QCOMPARE(points.value(QStringLiteral("KH250S/350S Programming Software")), 10);
    QCOMPARE(points.value(QStringLiteral("USA")), 15);
}

void DialogsTest::aboutBoxF1AsksForContents() {
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QSignalSpy help(&about, &AboutDialog::helpRequested);
    QTest::keyClick(&about, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.at(0).at(0).value<HHelpRequest>().kind, HHelpRequest::Kind::Contents);
}

void DialogsTest::generalPageDrawsItsPictureWithTheKeyColourClear() {
    const QImage artwork(QStringLiteral(":/pictures/general.png"));
    QCOMPARE(artwork.size(), QSize(350, 65));
    // The artwork's corner is the key colour, its middle is picture.
    QCOMPARE(artwork.pixelColor(0, 0), QColor(0xFE, 0xFE, 0xFE));
    const QPoint middle(175, 32);
    QVERIFY(artwork.pixelColor(middle) != QColor(0xFE, 0xFE, 0xFE));

    HGeneralView page;
    page.resize(700, 400);
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0x10, 0x80, 0x20));
    page.setPalette(palette);
    const QImage shown = page.grab().toImage();
    const QPoint at = HGeneralView::kPicturePosition;
    QCOMPARE(shown.pixelColor(at), QColor(0x10, 0x80, 0x20));
    QCOMPARE(shown.pixelColor(at + middle), artwork.pixelColor(middle));
    QCOMPARE(shown.pixelColor(at - QPoint(1, 1)), QColor(0x10, 0x80, 0x20));
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
