#include "controls/HValueEdit.h"

#include "controls/HChannelEdit.h"
#include "controls/HCodeEdit.h"
#include "controls/HCommitEdit.h"

#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

enum class Box { Value, Commit, Channel, Code };

HValueEdit* MakeBox(Box box, QWidget* parent) {
    switch (box) {
    case Box::Commit:
        return new HCommitEdit(parent);
    case Box::Channel:
        return new HChannelEdit(parent);
    case Box::Code:
        return new HCodeEdit(parent);
    case Box::Value:
        break;
    }
    return new HValueEdit(parent);
}

EditFormat TextFormat(int filter, int maxLength = 0) {
    EditFormat f;
    f.kind = EditFormat::kText;
    f.maxLength = maxLength;
    f.format = "%s";
    f.filter = filter;
    return f;
}

// The TX and RX frequency boxes of the single-channel page.
EditFormat FrequencyFormat() {
    EditFormat f;
    f.kind = EditFormat::kReal;
    f.maxLength = 8;
    f.minimum = 155000000;
    f.maximum = 163575000;
    f.format = "%7.3f";
    f.filter = 7;
    f.operand = 1000000;
    f.operation = EditFormat::kDivide;
    return f;
}

// The "Remain" box of the DSC page.
EditFormat RemainFormat() {
    EditFormat f;
    f.kind = EditFormat::kInteger;
    f.maxLength = 1;
    f.minimum = 0;
    f.maximum = 2;
    f.format = "%d";
    f.filter = 1;
    return f;
}

// A dialog holding one box and a default button, the way a page holds its
// controls: keys the box does not keep reach the dialog.
struct Form {
    QDialog dialog;
    HValueEdit* box;
    QPushButton* ok;
    QSignalSpy committed;

    explicit Form(Box kind, const EditFormat& format)
        : box(MakeBox(kind, &dialog)), ok(new QPushButton(QStringLiteral("OK"), &dialog)),
          committed(box, &HValueEdit::committed) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(ok);
        // Default, but it leaves the dialog open: closing would move the focus and commit again.
        ok->setDefault(true);
        box->SetFormat(format);
    }

    bool Open() {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog)) {
            return false;
        }
        box->setFocus();
        return QTest::qWaitFor([this] { return box->hasFocus(); });
    }

    // Replaces the box text by typing, as a user would after selecting it.
    void Type(const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    bool MoveFocusAway() {
        ok->setFocus();
        return QTest::qWaitFor([this] { return ok->hasFocus(); });
    }
};

QString Raw(const HValueEdit* box) {
    return QString::fromStdString(box->GetRawText());
}

} // namespace

Q_DECLARE_METATYPE(Box)

class HValueEditTest : public QObject {
    Q_OBJECT

  private slots:
    void typedCharactersPassTheFilter_data();
    void typedCharactersPassTheFilter();
    void lengthLimitHoldsForTyping();
    void pasteBypassesTheFilter();
    void escapeRestoresTheShownText_data();
    void escapeRestoresTheShownText();
    void enterCommitsAndGoesOnToTheDialog();
    void focusLossCommitsOnlyCommitBoxes_data();
    void focusLossCommitsOnlyCommitBoxes();
    void contextMenuDoesNotCommit();
    void untouchedFrequencyKeepsItsHertz();
    void numberCommitClampsAndConverts_data();
    void numberCommitClampsAndConverts();
    void textCommitKeepsTheRawText_data();
    void textCommitKeepsTheRawText();
    void codeBoxPadsWithZeros_data();
    void codeBoxPadsWithZeros();
    void upperCaseBoxRaisesTypedAndPastedLetters();
};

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
    row("0 any", Box::Value, 0, text, "aZ9.-% ", "aZ9.-% ");
    row("1 digits", Box::Value, 1, integer, "1a2.3,", "123");
    row("1 digits in a real box", Box::Value, 1, real, "1a2.3,x", "12.3,");
    row("2 octal", Box::Code, 2, integer, "0178a9", "017");
    row("3 hex", Box::Value, 3, integer, "0aFgG9", "0aF9");
    row("4 letters and digits", Box::Value, 4, text, "aZ9 _-", "aZ9");
    row("5 signed", Box::Value, 5, integer, "-1.2a", "-12");
    row("5 signed in a real box", Box::Value, 5, real, "-1.2,a", "-1.2,");
    row("7 in a plain box takes all", Box::Value, 7, real, "a1.", "a1.");
    row("7 in a commit box", Box::Commit, 7, real, "a1.b2,", "1.2");
    row("9 in a commit box takes all", Box::Commit, 9, text, "a$#", "a$#");
    row("7 in a channel box", Box::Channel, 7, real, "156.8x-", "156.8");
    row("9 channel name", Box::Channel, 9, text, "Ab 1%*+-/<>[]_$#@!.,", "Ab 1%*+-/<>[]_");
    row("10 channel number", Box::Channel, 10, text, "12AaBb.", "12Aa");
    row("11 in a channel box takes all", Box::Channel, 11, text, "x$.", "x$.");
    row("6 in a code box takes all", Box::Code, 6, text, "x$.", "x$.");
    row("backspace is not filtered", Box::Value, 1, integer, "12\b3", "13");
}

void HValueEditTest::typedCharactersPassTheFilter() {
    QFETCH(Box, box);
    QFETCH(int, filter);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EditFormat format = TextFormat(filter);
    format.kind = kind;
    Form form(box, format);
    QVERIFY(form.Open());
    QTest::keyClicks(form.box, typed);
    QCOMPARE(form.box->text(), shown);
}

void HValueEditTest::lengthLimitHoldsForTyping() {
    Form limited(Box::Code, TextFormat(1, 6));
    QVERIFY(limited.Open());
    QTest::keyClicks(limited.box, QStringLiteral("123456789"));
    QCOMPARE(limited.box->text(), QStringLiteral("123456"));

    // A format without a length installs no limit.
    Form open(Box::Value, TextFormat(0, 0));
    QVERIFY(open.Open());
    const QString longText(300, u'x');
    QTest::keyClicks(open.box, longText);
    QCOMPARE(open.box->text(), longText);
}

void HValueEditTest::pasteBypassesTheFilter() {
    EditFormat format = RemainFormat();
    format.maxLength = 4;
    format.maximum = 0; // no clamping
    Form form(Box::Value, format);
    QVERIFY(form.Open());
    QGuiApplication::clipboard()->setText(QStringLiteral("12ab"));
    QTest::keyClicks(form.box, QStringLiteral("9x"));
    QCOMPARE(form.box->text(), QStringLiteral("9"));
    QTest::keyClick(form.box, Qt::Key_V, Qt::ControlModifier);
    // Letters are in; the length limit still cuts the paste.
    QCOMPARE(form.box->text(), QStringLiteral("912a"));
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
    Form form(Box::Channel, numberBox ? FrequencyFormat() : TextFormat(9, 12));
    if (numberBox) {
        form.box->SetNumber(156800000);
    } else {
        form.box->SetRawText("CH16");
    }
    const QString before = form.box->text();
    QShortcut windowEscape(QKeySequence(Qt::Key_Escape), &form.dialog);
    QSignalSpy shortcut(&windowEscape, &QShortcut::activated);
    QSignalSpy rejected(&form.dialog, &QDialog::rejected);
    QVERIFY(form.Open());

    form.Type(QStringLiteral("160"));
    QCOMPARE(form.box->text(), QStringLiteral("160"));
    QTest::keyClick(form.box, Qt::Key_Escape);

    QCOMPARE(form.box->text(), before);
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
    form.Type(QStringLiteral("170"));
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(form.committed.count(), 1);
    QCOMPARE(form.box->GetNumber(), 163575000.0);
    QCOMPARE(form.box->text(), QStringLiteral("163.575"));
    QCOMPARE(clicked.count(), 1);
}

void HValueEditTest::focusLossCommitsOnlyCommitBoxes_data() {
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
    QTest::newRow("empty channel box") << Box::Channel << ""
                                       << "155.000" << 155000000.0 << 1;
}

void HValueEditTest::focusLossCommitsOnlyCommitBoxes() {
    QFETCH(Box, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(int, commits);
    Form form(box, FrequencyFormat());
    form.box->SetNumber(156800000);
    QVERIFY(form.Open());
    form.Type(typed);
    if (typed.isEmpty()) {
        QTest::keyClick(form.box, Qt::Key_Delete);
    }
    QVERIFY(form.MoveFocusAway());
    QCOMPARE(form.committed.count(), commits);
    QCOMPARE(form.box->text(), shown);
    QCOMPARE(form.box->GetNumber(), stored);
}

void HValueEditTest::contextMenuDoesNotCommit() {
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

void HValueEditTest::untouchedFrequencyKeepsItsHertz() {
    // 12.5 kHz channels lie off the typing grid; visiting the box must not move them.
    Form form(Box::Channel, FrequencyFormat());
    form.box->SetNumber(156012500);
    const QString shown = form.box->text();
    QVERIFY(form.Open());
    QVERIFY(form.MoveFocusAway());
    form.box->setFocus();
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(form.committed.count(), 2);
    QCOMPARE(form.box->GetNumber(), 156012500.0);
    QCOMPARE(form.box->text(), shown);
}

void HValueEditTest::numberCommitClampsAndConverts_data() {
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

void HValueEditTest::numberCommitClampsAndConverts() {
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
    QTest::keyClick(form.box, Qt::Key_Enter);
    QCOMPARE(form.box->GetNumber(), stored);
    QCOMPARE(form.box->text(), shown);
}

void HValueEditTest::textCommitKeepsTheRawText_data() {
    QTest::addColumn<Box>("box");
    QTest::newRow("plain box") << Box::Value;
    QTest::newRow("channel box") << Box::Channel;
}

void HValueEditTest::textCommitKeepsTheRawText() {
    QFETCH(Box, box);
    Form form(box, TextFormat(9, 12));
    QVERIFY(form.Open());
    form.Type(QStringLiteral("AB  "));
    QTest::keyClick(form.box, Qt::Key_Return);
    QCOMPARE(Raw(form.box), QStringLiteral("AB  "));
    QCOMPARE(form.box->text(), QStringLiteral("AB"));
    QCOMPARE(form.box->GetShownText(), QStringLiteral("AB"));
}

void HValueEditTest::codeBoxPadsWithZeros_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("raw");

    QTest::newRow("SAME code by Enter") << 6 << "12" << true << "120000";
    QTest::newRow("SAME code by focus loss") << 6 << "12" << false << "120000";
    QTest::newRow("empty SAME code") << 6 << "" << false << "000000";
    QTest::newRow("full SAME code") << 6 << "123456" << true << "123456";
    QTest::newRow("User MMSI") << 9 << "3669" << true << "366900000";
    QTest::newRow("ATIS code one short") << 10 << "123456789" << false << "1234567890";
}

void HValueEditTest::codeBoxPadsWithZeros() {
    QFETCH(int, maxLength);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QString, raw);
    Form form(Box::Code, TextFormat(1, maxLength));
    form.box->SetRawText("999");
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
    QCOMPARE(form.committed.count(), 1);
    QCOMPARE(Raw(form.box), raw);
    QCOMPARE(form.box->text(), raw);
}

void HValueEditTest::upperCaseBoxRaisesTypedAndPastedLetters() {
    Form form(Box::Channel, TextFormat(9, 12));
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
