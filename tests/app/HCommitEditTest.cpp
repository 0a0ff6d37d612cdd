/*
 * Drives each kind of edit box through a form from EditForm. A Form is built with a box kind and
 * an EditFormat, then opened and typed into. A commit comes from Enter, Return or a focus change,
 * after which the spy in form.committed, the box's shown text and its stored number or raw text
 * are compared with the data rows. The rows cover which boxes commit when focus leaves, how a
 * frequency box moves an entry into its band, how number formats clamp and convert between shown
 * and stored values, and how code boxes refuse short codes or warn about odd ones.
 */
#include "controls/HCommitEdit.h"

#include "EditForm.h"
#include "controls/HCodeEdit.h"
#include "params/HATISParams.h"
#include "params/HDSCParams.h"
#include "params/HSameCodeParams.h"

#include <QFocusEvent>
#include <QSignalSpy>

using namespace EditForm;

// Commits at focus loss and the conversions a commit makes.
class HCommitEditTest : public QObject {
    Q_OBJECT

  private slots:
    void focusLossCommitsOnlyCommitBoxes_data();
    void focusLossCommitsOnlyCommitBoxes();
    void contextMenuDoesNotCommit();
    void untouchedFrequencyKeepsItsHertz();
    void numberCommitClampsAndConverts_data();
    void numberCommitClampsAndConverts();
    void textCommitKeepsTheRawText_data();
    void textCommitKeepsTheRawText();
    void codeBoxTakesOnlyWholeCodes_data();
    void codeBoxTakesOnlyWholeCodes();
};

// Every row starts from 156800000 Hz. A Value box keeps the typed text but neither commits nor
// changes its number. A Commit box stores all the typed hertz (156812400) while showing three
// decimals. A Channel box moves entries above or below its band to 163.575 or 155.000, and moves
// off-grid entries such as 156.81 and 156.8124 to 156.800.
void HCommitEditTest::focusLossCommitsOnlyCommitBoxes_data() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("commits");

    QTest::newRow("plain box waits for Enter") << Box::Value << "170"
                                               << "170" << 156800000.0 << 0;
    QTest::newRow("commit box, no channel grid") << Box::Commit << "156.8124"
                                                 << "156.812" << 156812400.0 << 1;
    QTest::newRow("channel box above the band") << Box::Channel << "170"
                                                << "163.575" << 163575000.0 << 1;
    QTest::newRow("channel box below the band") << Box::Channel << "150"
                                                << "155.000" << 155000000.0 << 1;
    QTest::newRow("channel box off the grid") << Box::Channel << "156.81"
                                              << "156.800" << 156800000.0 << 1;
    QTest::newRow("channel box with four decimals") << Box::Channel << "156.8124"
                                                    << "156.800" << 156800000.0 << 1;
    QTest::newRow("channel box on the grid") << Box::Channel << "157.425"
                                             << "157.425" << 157425000.0 << 1;
    // An empty channel entry commits like one below the band, to 155.000.
    QTest::newRow("empty channel box") << Box::Channel << ""
                                       << "155.000" << 155000000.0 << 1;
}

void HCommitEditTest::focusLossCommitsOnlyCommitBoxes() {
    QFETCH(Box, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(int, commits);
    Form form(box, FrequencyFormat());
    form.box->SetNumber(156800000);
    QVERIFY(form.Open());
    form.Type(typed);
    // The empty row presses Delete in place of typing text.
    if (typed.isEmpty()) {
        QTest::keyClick(form.box, Qt::Key_Delete);
    }
    QVERIFY(form.MoveFocusAway());
    QCOMPARE(form.committed.count(), commits);
    QCOMPARE(form.box->text(), shown);
    QCOMPARE(form.box->GetNumber(), stored);
}

// Focus that leaves for a popup, as when a context menu opens, arrives as FocusOut with
// Qt::PopupFocusReason. The box must then keep the typed 160 uncommitted and keep its stored
// 156800000 Hz.
void HCommitEditTest::contextMenuDoesNotCommit() {
    Form form(Box::Channel, FrequencyFormat());
    form.box->SetNumber(156800000);
    QVERIFY(form.Open());
    form.Type(QStringLiteral("160"));
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(form.box, &toMenu);
    QCOMPARE(form.committed.count(), 0);
    QCOMPARE(form.box->text(), QStringLiteral("160"));
    QCOMPARE(form.box->GetNumber(), 156800000.0);
}

void HCommitEditTest::untouchedFrequencyKeepsItsHertz() {
    // 12.5 kHz channels lie off the typing grid; visiting the box must not move them.
    Form form(Box::Channel, FrequencyFormat());
    form.box->SetNumber(156012500);
    const QString shown = form.box->text();
    QVERIFY(form.Open());
    QVERIFY(form.MoveFocusAway());
    form.box->setFocus();
    QTest::keyClick(form.box, Qt::Key_Return);
    // Both the focus loss and the Return commit, so two commits are counted, yet the stored
    // 156012500 Hz and the shown text stay exactly as they were.
    QCOMPARE(form.committed.count(), 2);
    QCOMPARE(form.box->GetNumber(), 156012500.0);
    QCOMPARE(form.box->text(), shown);
}

// All rows use RemainFormat with minimum 1 and a maximum that the first row shows to be 2. Add
// shows stored + operand, so typed 2 stores 1. Multiply shows stored × operand, so typed 15 gives
// 1.5, stored as 1 and shown back as 10. A suffix is dropped before parsing and added again for
// display. A non-number such as x falls to the minimum.
void HCommitEditTest::numberCommitClampsAndConverts_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("operand");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("above the maximum") << 0 << 0 << ""
                                       << "7" << 2.0 << "2";
    QTest::newRow("not a number, clamped") << 0 << 0 << ""
                                           << "x" << 1.0 << "1";
    QTest::newRow("shown one higher") << int(EditFormat::kAdd) << 1 << ""
                                      << "2" << 1.0 << "2";
    QTest::newRow("shown tenfold") << int(EditFormat::kMultiply) << 10 << ""
                                   << "15" << 1.0 << "10";
    QTest::newRow("suffix cut off") << 0 << 0 << " s"
                                    << "1 s" << 1.0 << "1 s";
}

void HCommitEditTest::numberCommitClampsAndConverts() {
    QFETCH(int, operation);
    QFETCH(int, operand);
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    EditFormat format = RemainFormat();
    format.maxLength = 4;
    format.minimum = 1;
    format.filter = 0;
    format.operation = operation;
    format.operand = operand;
    format.suffix = suffix.toStdString();
    Form form(Box::Code, format);
    QVERIFY(form.Open());
    form.Type(typed);
    // Key_Enter is the keypad key; the other slots commit with Key_Return, so both keys are
    // covered.
    QTest::keyClick(form.box, Qt::Key_Enter);
    QCOMPARE(form.box->GetNumber(), stored);
    QCOMPARE(form.box->text(), shown);
}

void HCommitEditTest::textCommitKeepsTheRawText_data() {
    QTest::addColumn<Box>("box");
    QTest::newRow("plain box") << Box::Value;
    QTest::newRow("channel box") << Box::Channel;
}

// A text format keeps the typed text, trailing spaces included, as the raw value, while text() and
// GetShownText() show it trimmed. The channel row shows that a Channel box with a text format
// applies no frequency rules.
void HCommitEditTest::textCommitKeepsTheRawText() {
    QFETCH(Box, box);
    Form form(box, TextFormat(9, 12));
    QVERIFY(form.Open());
    form.Type(QStringLiteral("AB  "));
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(Raw(form.box), QStringLiteral("AB  "));
    QCOMPARE(form.box->text(), QStringLiteral("AB"));
    QCOMPARE(form.box->GetShownText(), QStringLiteral("AB"));
}

// Each row sets a raw value of 999 before typing, so a refused code leaves raw at 999 while the
// box still shows what was typed. An empty entry commits a string of zeros of the code's length,
// with no message. Message 1 expects an entryMessage whose second argument is true (refused);
// message 2 expects one with false, a warning on a code that is still stored.
void HCommitEditTest::codeBoxTakesOnlyWholeCodes_data() {
    QTest::addColumn<int>("code"); // 0 SAME, 1 User MMSI, 2 ATIS
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("message"); // 0 none, 1 refused, 2 warning

    QTest::newRow("short SAME code by Enter") << 0 << "12" << true << "999"
                                              << "12" << 1;
    QTest::newRow("short SAME code by focus loss") << 0 << "12" << false << "999"
                                                   << "12" << 1;
    QTest::newRow("empty SAME code: not set") << 0 << "" << false << "000000"
                                              << "000000" << 0;
    QTest::newRow("full SAME code") << 0 << "123456" << true << "123456"
                                    << "123456" << 0;
    QTest::newRow("short User MMSI") << 1 << "3669" << true << "999"
                                     << "3669" << 1;
    QTest::newRow("empty User MMSI: not set") << 1 << "" << true << "000000000"
                                              << "000000000" << 0;
    QTest::newRow("group MMSI") << 1 << "036612345" << true << "036612345"
                                << "036612345" << 2;
    QTest::newRow("ATIS code one short") << 2 << "923456789" << false << "999"
                                         << "923456789" << 1;
    QTest::newRow("ATIS code without the 9") << 2 << "1234567890" << false << "1234567890"
                                             << "1234567890" << 2;
}

void HCommitEditTest::codeBoxTakesOnlyWholeCodes() {
    QFETCH(int, code);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    QFETCH(int, message);
    const int lengths[] = {HSameCodeParams::kCodeLength, HDSCParams::kMMSIDigits,
                           HATISParams::kCodeDigits};
    Form form(Box::Code, TextFormat(1, lengths[code]));
    // The cast relies on a Code box being an HCodeEdit.
    auto* box = static_cast<HCodeEdit*>(form.box);
    // SAME codes get only an error rule. MMSI and ATIS also get a warning rule, which is what lets
    // the group MMSI and the ATIS code without the 9 commit with a warning.
    switch (code) {
    case 0:
        box->SetRules(&HSameCodeParams::SameCodeError);
        break;
    case 1:
        box->SetRules(&HDSCParams::MMSIError, &HDSCParams::MMSIWarning);
        break;
    default:
        box->SetRules(&HATISParams::ATISCodeError, &HATISParams::ATISCodeWarning);
        break;
    }
    QSignalSpy messages(box, &HCommitEdit::entryMessage);
    // Set before Open so that a refused entry has a known raw value to keep.
    box->SetRawText("999");
    QVERIFY(form.Open());
    form.Type(typed);
    if (typed.isEmpty()) {
        QTest::keyClick(form.box, Qt::Key_Delete);
    }
    if (byEnter) {
        QTest::keyClick(form.box, Qt::Key_Return);
    } else {
        QVERIFY(form.MoveFocusAway());
    }
    // Exactly one commit per row, whether the code is refused or accepted.
    QCOMPARE(form.committed.count(), 1);
    QCOMPARE(Raw(form.box), raw);
    QCOMPARE(form.box->text(), shown);
    QCOMPARE(messages.count(), message == 0 ? 0 : 1);
    if (message != 0) {
        // The signal's second argument tells a refusal (true) from a warning (false).
        QCOMPARE(messages.at(0).at(1).toBool(), message == 1);
    }
}

QTEST_MAIN(HCommitEditTest)
#include "HCommitEditTest.moc"
