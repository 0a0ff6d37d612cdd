/*
 * Tests the smaller windows: the message prompt for long text, the password dialog, the About box
 * and the General page's picture. The message prompt is modal and blocks, so that case queues a
 * zero-delay callback that inspects the active modal window, records what it shows and dismisses
 * it with Escape. The other cases build a window, show it where input is sent, and compare its
 * texts, fonts, help requests or grabbed pixels.
 */
#include "log/VersionInfo.h"
#include "pages/HGeneralView.h"
#include "prompt/HMessageView.h"
#include "prompt/HQtUserPrompt.h"
#include "shell/AboutDialog.h"
#include "shell/PasswordDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void passwordFieldMasksAndLowersTyping_data();
    void passwordFieldMasksAndLowersTyping();
    void aboutBoxShowsTheSameVersionEveryTime();
    void aboutBoxFonts();
    void aboutBoxF1AsksForContents();
    void generalPageDrawsItsPictureWithTheKeyColourClear();
    void longMessageKeepsItsButtonsOnTheScreen_data();
    void longMessageKeepsItsButtonsOnTheScreen();
};

// Nine wrapped lines still fit a plain message box; the tenth switches to the scrolling view.
void DialogsTest::longMessageKeepsItsButtonsOnTheScreen_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short") << 3 << false;
    QTest::newRow("as many as a box shows") << 9 << false;
    QTest::newRow("one more") << 10 << true;
    QTest::newRow("every channel of a table") << 300 << true;
}

void DialogsTest::longMessageKeepsItsButtonsOnTheScreen() {
    QFETCH(int, lineCount);
    QFETCH(bool, scrolls);
    // Lines as long as a channel's difference, which wrap in the box.
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) {
        lines << QStringLiteral("usa.%1: used=1 number=\"06\" name=\"SAFETY\" name-length=6 "
                                "rx=160.900 tx=156.300 power=\"Normal\" dp=1 duplex=Simplex -> "
                                "used=1 number=\"06\" name=\"HARBOUR\"")
                     .arg(i);
    }
    const QString text = lines.join(QLatin1Char('\n'));
    QString shown;
    QRect frame;
    bool buttonInside = false;
    bool inView = false;
    // The timer fires only once Message has entered its modal loop, so the callback finds the
    // prompt as the active modal widget; the captured locals outlive it because Message returns
    // before they go out of scope.
    QTimer::singleShot(0, this, [&] {
        QWidget* window = QApplication::activeModalWidget();
        QAbstractButton* ok = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            shown = box->text();
            ok = box->button(QMessageBox::Ok);
        } else if (auto* view = qobject_cast<HMessageView*>(window)) {
            shown = view->View()->toPlainText();
            inView = true;
            ok = view->Buttons()->button(QDialogButtonBox::Ok);
        }
        // Returning early leaves frame invalid, which the check after Message reports.
        if (window == nullptr || ok == nullptr) {
            return;
        }
        frame = window->frameGeometry();
        buttonInside = window->rect().contains(QRect(ok->mapTo(window, QPoint()), ok->size()));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    HQtUserPrompt prompt;
    const HUserPrompt::Answer answer =
        prompt.Message(nullptr, text, HUserPrompt::Icon::Information, HUserPrompt::Buttons::Ok);
    QVERIFY(frame.isValid());
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    QVERIFY2(frame.height() <= room.height() && frame.width() <= room.width(),
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    QVERIFY(buttonInside);
    // Every line is there, in a view that scrolls where a box would grow.
    QCOMPARE(shown, text);
    // A long result always scrolls; a short one stays a message box where the screen has room.
    QVERIFY(inView || !scrolls);
    // Only on a screen at least 500 high must a short message stay a box; a smaller screen may
    // need the scrolling view anyway.
    if (!scrolls && room.height() >= 500) {
        QVERIFY(!inView);
    }
    // Esc answers an OK-only message with OK, as a message box does.
    QCOMPARE(answer, HUserPrompt::Answer::Ok);
}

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

// Typed letters are lowered as they arrive, whatever their case, while the field stays masked.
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
    // For "plume-tarot", Q at position 1 gives "pqlume-tarot" with the cursor at 2, not moved to
    // the end.
    QCOMPARE(dialog.Text(), text.left(1) + QStringLiteral("q") + text.mid(1));
    QCOMPARE(dialog.Field()->cursorPosition(), 2);
}

namespace {

QString ShownVersion() {
    // Builds the version line exactly as the About box should show it, around
    // VersionInfo::kProgramVersion.
    return QStringLiteral("PL46 Ver%1w").arg(QString::fromLatin1(VersionInfo::kProgramVersion));
}

} // namespace

void DialogsTest::aboutBoxShowsTheSameVersionEveryTime() {
    // Two boxes in turn show that building one does not change what the next shows.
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
        // Maps label text to point size; a text that is absent maps to 0, so the comparisons below
        // also catch a missing label.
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
    // A green window with autoFillBackground makes any undrawn pixel green, so each check tells a
    // key pixel from the artwork.
    palette.setColor(QPalette::Window, QColor(0x10, 0x80, 0x20));
    page.setPalette(palette);
    const QImage shown = page.grab().toImage();
    const QPoint at = HGeneralView::kPicturePosition;
    QCOMPARE(shown.pixelColor(at), QColor(0x10, 0x80, 0x20));
    QCOMPARE(shown.pixelColor(at + middle), artwork.pixelColor(middle));
    // The pixel just up and left of the picture is background, so nothing is drawn outside it.
    QCOMPARE(shown.pixelColor(at - QPoint(1, 1)), QColor(0x10, 0x80, 0x20));

    // A page too small for it, as at a large scale: the whole picture is
    // drawn, moved and then made smaller to fit.
    for (const QSize small : {QSize(400, 240), QSize(300, 200)}) {
        page.resize(small);
        const QRect drawn = page.PictureRect();
        QVERIFY2(page.rect().contains(drawn),
                 qPrintable(QStringLiteral("%1x%2").arg(small.width()).arg(small.height())));
        // At 400 wide the 350-wide picture keeps its size; at 300 it is scaled down, and in both
        // cases it lies wholly inside the page.
        QCOMPARE(drawn.size() == artwork.size(), small.width() >= artwork.width());
    }
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
