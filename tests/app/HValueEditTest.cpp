/*
 * Tests of HValueEdit as placed in an EditForm Form: each test builds a Form from a Box kind and
 * an EditFormat, opens it, then drives the box with simulated key clicks, input method events or
 * clipboard pastes. It then compares the shown text, the number or raw value, and the signals the
 * box or dialog sent. Across the tests, a filter number's effect depends on both the box kind and
 * the format's kind, and the length limit, Escape, Return and upper casing are checked against
 * that same filtering.
 */
#include "controls/HValueEdit.h"

#include "EditForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QShortcut>

using namespace EditForm;

class HValueEditTest : public QObject {
    Q_OBJECT

  private slots:
    void typedCharactersPassTheFilter_data();
    void typedCharactersPassTheFilter();
    void composedTextPassesTheFilter();
    void lengthLimitHoldsForTyping();
    void pasteGoesThroughTheFilter();
    void escapeRestoresTheShownText_data();
    void escapeRestoresTheShownText();
    void enterCommitsAndGoesOnToTheDialog();
    void upperCaseBoxRaisesTypedAndPastedLetters();
};

// Each row gives a box kind, a filter number, a value kind, the keys typed and the text expected
// after filtering; for example, filter 1 with the integer kind keeps only "123" of "1a2.3,", while
// the same filter with the real kind also keeps "." and ",", giving "12.3,".
void HValueEditTest::typedCharactersPassTheFilter_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    const int integer = EditFormat::kInteger;
    const int real = EditFormat::kReal;
    const int text = EditFormat::kText;
    auto row = [](const char* name, Box box, int filter, int kind, const char* typed,
                  const char* shown) {
        QTest::newRow(name) << box << filter << kind << QString::fromLatin1(typed)
                            << QString::fromLatin1(shown);
    };
    // Filter 0 takes every character, space and "%" included.
    row("0 any", Box::Value, 0, text, "aZ9.-% ", "aZ9.-% ");
    row("1 digits", Box::Value, 1, integer, "1a2.3,", "123");
    row("1 digits in a real box", Box::Value, 1, real, "1a2.3,x", "12.3,");
    row("2 octal", Box::Code, 2, integer, "0178a9", "017");
    row("3 hex", Box::Value, 3, integer, "0aFgG9", "0aF9");
    row("4 letters and digits", Box::Value, 4, text, "aZ9 _-", "aZ9");
    row("5 signed", Box::Value, 5, integer, "-1.2a", "-12");
    row("5 signed in a real box", Box::Value, 5, real, "-1.2,a", "-1.2,");
    // Filter 7 takes everything in a Value box, but the Commit and Channel rows below show it
    // dropping letters, so the box kind changes what a filter number lets through.
    row("7 in a plain box takes all", Box::Value, 7, real, "a1.", "a1.");
    // "," is taken for the decimal point as well.
    row("7 in a commit box", Box::Commit, 7, real, "a1.b2,", "1.2,");
    row("9 in a commit box takes all", Box::Commit, 9, text, "a$#", "a$#");
    row("7 in a channel box", Box::Channel, 7, real, "156.8x-", "156.8");
    // Filter 9 in a Channel box keeps letters, digits, space and "%*+-/<>[]_", and drops "$#@!.,".
    row("9 channel name", Box::Channel, 9, text, "Ab 1%*+-/<>[]_$#@!.,", "Ab 1%*+-/<>[]_");
    row("10 channel number", Box::Channel, 10, text, "12AaBb.", "12Aa");
    row("11 in a channel box takes all", Box::Channel, 11, text, "x$.", "x$.");
    row("6 in a code box takes all", Box::Code, 6, text, "x$.", "x$.");
    // keyClicks sends "\b" as Backspace, which deletes the "2", so "12", Backspace, "3" leaves
    // "13".
    row("backspace is not filtered", Box::Value, 1, integer, "12\b3", "13");
}

void HValueEditTest::typedCharactersPassTheFilter() {
    QFETCH(Box, box);
    QFETCH(int, filter);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EditFormat format = TextFormat(filter);
    // The kind is set after TextFormat so that the same filter number can be tried under the
    // integer, real and text kinds.
    format.kind = kind;
    Form form(box, format);
    QVERIFY(form.Open());
    QTest::keyClicks(form.box, typed);
    QCOMPARE(form.box->text(), shown);
}

void HValueEditTest::composedTextPassesTheFilter() {
    // Text from an input method is typing too.
    Form form(Box::Code, TextFormat(1, 10));
    QVERIFY(form.Open());
    QInputMethodEvent composed;
    // The commit string holds a letter, a space and U+0662, a non-ASCII digit; only "1" and "2"
    // are kept, so filter 1 takes ASCII digits only.
    composed.setCommitString(QStringLiteral("1a\u0662 2"));
    QCoreApplication::sendEvent(form.box, &composed);
    QCOMPARE(form.box->text(), QStringLiteral("12"));
    QInputMethodEvent digits;
    digits.setCommitString(QStringLiteral("34"));
    // A second commit string is appended after the first, so the text becomes "1234".
    QCoreApplication::sendEvent(form.box, &digits);
    QCOMPARE(form.box->text(), QStringLiteral("1234"));
}

void HValueEditTest::lengthLimitHoldsForTyping() {
    Form limited(Box::Code, TextFormat(1, 6));
    QVERIFY(limited.Open());
    // Nine digits are typed into a box limited to six; the last three are refused.
    QTest::keyClicks(limited.box, QStringLiteral("123456789"));
    QCOMPARE(limited.box->text(), QStringLiteral("123456"));

    // A format without a length installs no limit.
    Form open(Box::Value, TextFormat(0, 0));
    QVERIFY(open.Open());
    const QString longText(300, u'x');
    QTest::keyClicks(open.box, longText);
    QCOMPARE(open.box->text(), longText);
}

void HValueEditTest::pasteGoesThroughTheFilter() {
    EditFormat format = RemainFormat();
    // Four characters, so that the paste below is cut short.
    format.maxLength = 4;
    format.maximum = 0; // no clamping
    Form form(Box::Value, format);
    QVERIFY(form.Open());
    // What the filter drops is told, once a keystroke or paste.
    QSignalSpy dropped(form.box, &HValueEdit::charactersDropped);
    QTest::keyClicks(form.box, QStringLiteral("9x"));
    QCOMPARE(form.box->text(), QStringLiteral("9"));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toString(), QStringLiteral("x"));
    // The digits "1234" pass the filter; after "9" that makes five characters, which the limit of
    // four cuts to "9123".
    QGuiApplication::clipboard()->setText(QStringLiteral("a1b2c3d4\n"));
    QTest::keyClick(form.box, Qt::Key_V, Qt::ControlModifier);
    // The paste is filtered as typing is, then the length limit cuts it.
    QCOMPARE(form.box->text(), QStringLiteral("9123"));
    QCOMPARE(dropped.count(), 2);
    // The dropped letters of one paste arrive as a single signal, "abcd"; the newline is not among
    // them.
    QCOMPARE(dropped.at(1).at(0).toString(), QStringLiteral("abcd"));
    // Backspace removes the "3", and Return commits "912", which reads back as 912.0 and is shown
    // unchanged.
    QTest::keyClick(form.box, Qt::Key_Backspace);
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(form.box->GetNumber(), 912.0);
    QCOMPARE(form.box->text(), QStringLiteral("912"));
}

void HValueEditTest::escapeRestoresTheShownText_data() {
    QTest::addColumn<bool>("numberBox");
    QTest::newRow("number box") << true;
    QTest::newRow("text box") << false;
}

void HValueEditTest::escapeRestoresTheShownText() {
    QFETCH(bool, numberBox);
    // The value is set before Open, so "before" holds the text the box shows when first opened.
    Form form(Box::Channel, numberBox ? FrequencyFormat() : TextFormat(9, 12));
    if (numberBox) {
        form.box->SetNumber(156800000);
    } else {
        form.box->SetRawText("CH16");
    }
    const QString before = form.box->text();
    // A window Escape shortcut and a rejected spy check that the box takes the Escape itself.
    QShortcut windowEscape(QKeySequence(Qt::Key_Escape), &form.dialog);
    QSignalSpy shortcut(&windowEscape, &QShortcut::activated);
    QSignalSpy rejected(&form.dialog, &QDialog::rejected);
    QVERIFY(form.Open());

    form.Type(QStringLiteral("160"));
    QCOMPARE(form.box->text(), QStringLiteral("160"));
    QTest::keyClick(form.box, Qt::Key_Escape);

    QCOMPARE(form.box->text(), before);
    // The text box reads as number 0.0 and the number box has no raw text; Escape brings back both
    // kinds of value.
    QCOMPARE(form.box->GetNumber(), numberBox ? 156800000.0 : 0.0);
    QCOMPARE(Raw(form.box), numberBox ? QString() : QStringLiteral("CH16"));
    // The page never sees the Escape: neither the dialog nor a window shortcut.
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(shortcut.count(), 0);
    QVERIFY(form.dialog.isVisible());
    QCOMPARE(form.committed.count(), 0);
}

void HValueEditTest::enterCommitsAndGoesOnToTheDialog() {
    Form form(Box::Channel, FrequencyFormat());
    form.box->SetNumber(156800000);
    QSignalSpy clicked(form.ok, &QPushButton::clicked);
    QVERIFY(form.Open());
    // The committed number is 163575000, not the typed 170, so the frequency format changes the
    // entry on commit; it is then shown as "163.575".
    form.Type(QStringLiteral("170"));
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(form.committed.count(), 1);
    QCOMPARE(form.box->GetNumber(), 163575000.0);
    QCOMPARE(form.box->text(), QStringLiteral("163.575"));
    // The same Return both commits the box and clicks the dialog's OK button.
    QCOMPARE(clicked.count(), 1);
}

void HValueEditTest::upperCaseBoxRaisesTypedAndPastedLetters() {
    Form form(Box::Channel, TextFormat(9, 12));
    // Upper casing covers pasted text as well as typed keys, and the raw value keeps the upper
    // case letters after commit.
    form.box->SetUpperCase(true);
    QVERIFY(form.Open());
    QTest::keyClicks(form.box, QStringLiteral("ch 16a"));
    QCOMPARE(form.box->text(), QStringLiteral("CH 16A"));
    QGuiApplication::clipboard()->setText(QStringLiteral("low"));
    QTest::keyClick(form.box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.box->text(), QStringLiteral("CH 16ALOW"));
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(Raw(form.box), QStringLiteral("CH 16ALOW"));
}

QTEST_MAIN(HValueEditTest)
#include "HValueEditTest.moc"
