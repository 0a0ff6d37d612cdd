/*
 * Checks the common, DSC, ATIS and SAME settings pages through HPageHarness, which holds a
 * document of a given product type, shows one page and commits it on Leave. Tests set values in
 * the document model or type into the page's boxes, then decode the encoded image with the page's
 * parameter class. Many do so after SaveAndReopen, to show that an edit survives a round trip
 * through a file. The three identity-code boxes share one path: TypeCodeAndLeave picks the box and
 * a getter for the stored code, and TypeAndLeave records the code before and after, the box's text
 * and every message shown.
 */
#include "HPageHarness.h"
#include "TypeAndEnter.h"
#include "controls/HCodeEdit.h"
#include "controls/HListCombo.h"
#include "pages/HATISView.h"
#include "pages/HCommonView.h"
#include "pages/HDSCView.h"
#include "pages/HSameCodeView.h"
#include "params/HATISParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HImageModel.h"
#include "params/HSameCodeParams.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>

namespace {

// The page's parameter class as read back from an image.
template <typename Params> Params Read(const HImageBytes& image) {
    // Decodes into a fresh object, so the result reflects only what the image holds.
    Params params;
    params.Load(image);
    return params;
}

} // namespace

class HSettingsPagesTest : public QObject {
    Q_OBJECT

  private slots:
    void commonListsShowTheirRows();
    void commonEditsSurviveSaveAndReopen();
    void dscRemainAndClear();
    void dscAndSameFollowTheProductType_data();
    void dscAndSameFollowTheProductType();
    void dscEditsSurviveSaveAndReopen();
    void shortCodesAreRefusedAndTheOldCodeKept_data();
    void shortCodesAreRefusedAndTheOldCodeKept();
    void unusualCodesAreTakenWithAWarning_data();
    void unusualCodesAreTakenWithAWarning();
    void pasteAndDropAreFiltered();
    void disabledPagesStillCommit();
    void atisEditsSurviveSaveAndReopen();
    void sameCodesSurviveSaveAndReopen();
};

void HSettingsPagesTest::commonListsShowTheirRows() {
    // Values are set on the model before Show, so the page reads them when it appears.
    HPageHarness<HCommonView> h;
    HCommonParams& params = h.Doc().Model().common;
    params.SetValue(HCommonParams::kScanResumeTime, 2);
    params.SetValue(HCommonParams::kWeatherAlert, 0);
    h.Show();
    // The lists show labels, not numbers: value 2 reads "2  secs", with two spaces, and the first
    // item is OFF.
    QCOMPARE(h.page.List(0)->currentText(), QStringLiteral("2  secs"));
    QCOMPARE(h.page.List(0)->itemText(0), QStringLiteral("OFF"));
    QCOMPARE(h.page.List(0)->count(), 4);
    QCOMPARE(h.page.List(1)->currentText(), QStringLiteral("OFF"));
}

void HSettingsPagesTest::commonEditsSurviveSaveAndReopen() {
    HPageHarness<HCommonView> h;
    const HImageBytes before = h.Doc().Encode();
    h.Show();
    // Choosing by label ties the test to what the user sees.
    h.page.List(0)->setCurrentIndex(h.page.List(0)->findText(QStringLiteral("3  secs")));
    h.page.List(1)->setCurrentIndex(h.page.List(1)->findText(QStringLiteral("OFF")));
    // Leave commits the page to the model before the save.
    h.Leave();

    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY(reopened != nullptr);
    const HCommonParams params = Read<HCommonParams>(reopened->Encode());
    QCOMPARE(params.GetValue(HCommonParams::kScanResumeTime), 3);
    QCOMPARE(params.GetValue(HCommonParams::kWeatherAlert), 0);
    // The values the page does not show go through unchanged.
    const HCommonParams original = Read<HCommonParams>(before);
    QCOMPARE(params.GetValue(HCommonParams::kCommonValue),
             original.GetValue(HCommonParams::kCommonValue));
}

void HSettingsPagesTest::dscRemainAndClear() {
    HPageHarness<HDSCView> h(HProductType::KH350S);
    HDSCParams& params = h.Doc().Model().dsc;
    // Two entries are in use before the page appears.
    params.SetValue(HDSCParams::kEntryCount, 2);
    h.Show();
    // With kEntryCount 2 the box reads 0, and after Clear it reads 2. It is read-only: it only
    // reports the room left.
    QCOMPARE(h.page.RemainEdit()->text(), QStringLiteral("0"));
    QVERIFY(h.page.RemainEdit()->isReadOnly());

    QTest::mouseClick(h.page.ClearButton(), Qt::LeftButton);
    QCOMPARE(h.page.RemainEdit()->text(), QStringLiteral("2"));
    // The click is an edit of its own: the settings learn it at once.
    QCOMPARE(Read<HDSCParams>(h.Doc().Encode()).GetValue(HDSCParams::kEntryCount), 0);
    h.Leave();
    QCOMPARE(Read<HDSCParams>(h.Doc().Encode()).GetValue(HDSCParams::kEntryCount), 0);
}

void HSettingsPagesTest::dscAndSameFollowTheProductType_data() {
    QTest::addColumn<HProductType>("productType");
    QTest::newRow("KH250S") << HProductType::KH250S;
    QTest::newRow("KH350S") << HProductType::KH350S;
}

void HSettingsPagesTest::dscAndSameFollowTheProductType() {
    QFETCH(HProductType, productType);
    // Only the KH350S enables these controls. On a KH250S they are shown disabled, with a tooltip
    // naming what the radio lacks.
    const bool enabled = productType == HProductType::KH350S;
    HPageHarness<HDSCView> dsc(productType);
    dsc.Show();
    QCOMPARE(dsc.page.MmsiEdit()->isEnabled(), enabled);
    QCOMPARE(dsc.page.RemainEdit()->isEnabled(), enabled);
    QCOMPARE(dsc.page.ClearButton()->isEnabled(), enabled);
    // A disabled control says why.
    for (const QWidget* control : {static_cast<const QWidget*>(dsc.page.MmsiEdit()),
                                   static_cast<const QWidget*>(dsc.page.ClearButton())}) {
        QCOMPARE(control->toolTip().startsWith(QStringLiteral("The KH250S has no DSC")), !enabled);
    }

    HPageHarness<HSameCodeView> same(productType);
    same.Show();
    for (int i = 0; i < HSameCodeView::kCodeCount; ++i) {
        QCOMPARE(same.page.CodeEdit(i)->isEnabled(), enabled);
        QCOMPARE(same.page.CodeEdit(i)->toolTip().startsWith(
                     QStringLiteral("The KH250S has no SAME weather alerts")),
                 !enabled);
    }
}

void HSettingsPagesTest::dscEditsSurviveSaveAndReopen() {
    HPageHarness<HDSCView> h(HProductType::KH350S);
    h.Show();
    // Digits only.
    TypeAndEnter(h.page.MmsiEdit(), QStringLiteral("36x6912345"));
    QCOMPARE(h.page.MmsiEdit()->text(), QStringLiteral("366912345"));
    // The x is dropped silently, with no message.
    QVERIFY(h.prompt.Messages().isEmpty());
    h.Leave();

    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY(reopened != nullptr);
    const std::string mmsi = Read<HDSCParams>(reopened->Encode()).GetMMSIText();
    // Only the first nine characters are the typed MMSI; the stored text holds more.
    QCOMPARE(QString::fromStdString(mmsi.substr(0, 9)), QStringLiteral("366912345"));
}

namespace {

// The identity-code boxes of the DSC, ATIS and SAME pages.
enum class CodeBox { Mmsi, Atis, Same };

// What typing a code into its box and leaving the page did.
struct TypedCode {
    std::string before; // the code in the image before
    std::string after;  // and after
    QString shown;      // the box's text after leaving
    // Every message shown while typing and leaving, in order.
    QList<HScriptedPrompt::Shown> messages;
};

// Each call builds its own KH350S harness, so the boxes are enabled. `box` picks the box from the
// page and `stored` reads the code from an image, which lets one helper serve three pages.
template <typename Page>
TypedCode TypeAndLeave(HCodeEdit* (*box)(Page&), const QString& typed,
                       std::string (*stored)(const HImageBytes&)) {
    HPageHarness<Page> h(HProductType::KH350S);
    h.Show();
    TypedCode result;
    // Read before typing, so a refused code can be shown to leave the image as it was.
    result.before = stored(h.Doc().Encode());
    TypeAndEnter(box(h.page), typed);
    h.Leave();
    result.after = stored(h.Doc().Encode());
    // Read after Leave, so it shows whether leaving rewrote the box.
    result.shown = box(h.page)->text();
    result.messages = h.prompt.Messages();
    return result;
}

TypedCode TypeCodeAndLeave(CodeBox box, const QString& typed) {
    switch (box) {
    case CodeBox::Mmsi:
        // Non-capturing lambdas convert to the plain function pointers TypeAndLeave takes.
        return TypeAndLeave<HDSCView>(
            [](HDSCView& page) { return page.MmsiEdit(); }, typed,
            [](const HImageBytes& image) { return Read<HDSCParams>(image).GetMMSIText(); });
    case CodeBox::Atis:
        return TypeAndLeave<HATISView>(
            [](HATISView& page) { return page.CodeEdit(); }, typed,
            [](const HImageBytes& image) { return Read<HATISParams>(image).GetATISCodeText(); });
    case CodeBox::Same:
        // Same breaks out to the return after the switch, which also serves any value outside the
        // enum; it types into the first SAME box.
        break;
    }
    return TypeAndLeave<HSameCodeView>(
        [](HSameCodeView& page) { return page.CodeEdit(0); }, typed,
        [](const HImageBytes& image) { return Read<HSameCodeParams>(image).GetSameCode(0); });
}

} // namespace

// A short code is refused, never filled up into another identity; the box
// keeps what was typed and the image keeps the code it had.
void HSettingsPagesTest::shortCodesAreRefusedAndTheOldCodeKept_data() {
    QTest::addColumn<CodeBox>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rule");
    // Each row types fewer digits than the rule asks: 4 of 9, 9 of 10 and 2 of 6.
    QTest::newRow("MMSI of 4 digits") << CodeBox::Mmsi << QStringLiteral("3669")
                                      << QStringLiteral("User MMSI must have 9 digits");
    QTest::newRow("ATIS code of 9 digits") << CodeBox::Atis << QStringLiteral("921123456")
                                           << QStringLiteral("ATIS code must have 10 digits");
    QTest::newRow("SAME code of 2 digits")
        << CodeBox::Same << QStringLiteral("12") << QStringLiteral("SAME code must have 6 digits");
}

void HSettingsPagesTest::shortCodesAreRefusedAndTheOldCodeKept() {
    QFETCH(CodeBox, box);
    QFETCH(QString, typed);
    QFETCH(QString, rule);
    const TypedCode result = TypeCodeAndLeave(box, typed);
    QCOMPARE(result.shown, typed);
    QCOMPARE(result.after, result.before);
    // Once: leaving the page does not repeat the refusal.
    QCOMPARE(result.messages.size(), 1);
    QVERIFY2(result.messages.at(0).text.contains(rule), qPrintable(result.messages.at(0).text));
    // A refusal carries the error icon.
    QCOMPARE(result.messages.at(0).icon, HUserPrompt::Icon::Error);
}

void HSettingsPagesTest::unusualCodesAreTakenWithAWarning_data() {
    QTest::addColumn<CodeBox>("box");
    QTest::addColumn<QString>("typed");
    // Codes of full length but unusual form: MMSIs starting with 0 or 00, and an ATIS code that
    // does not start with 9.
    QTest::newRow("group MMSI") << CodeBox::Mmsi << QStringLiteral("036612345");
    QTest::newRow("coast station MMSI") << CodeBox::Mmsi << QStringLiteral("003661234");
    QTest::newRow("ATIS code without the 9") << CodeBox::Atis << QStringLiteral("1211234567");
}

void HSettingsPagesTest::unusualCodesAreTakenWithAWarning() {
    QFETCH(CodeBox, box);
    QFETCH(QString, typed);
    const TypedCode result = TypeCodeAndLeave(box, typed);
    // The MMSI's five bytes hold a tenth digit, always 0.
    QCOMPARE(QString::fromStdString(result.after.substr(0, static_cast<std::size_t>(typed.size()))),
             typed);
    QCOMPARE(result.messages.size(), 1);
    // The code is stored, and a single message with the warning icon is shown.
    QCOMPARE(result.messages.at(0).icon, HUserPrompt::Icon::Warning);
}

// Pasted or dropped text passes the same character filter as typing.
void HSettingsPagesTest::pasteAndDropAreFiltered() {
    HPageHarness<HDSCView> h(HProductType::KH350S);
    h.Show();
    HCodeEdit* box = h.page.MmsiEdit();
    // Selecting everything makes the paste replace the box's text rather than add to it.
    box->setFocus();
    box->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("MMSI 366-912-345"));
    // From "MMSI 366-912-345" only the digits 366912345 remain.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("366912345"));

    box->selectAll();
    // Empties the box so that the drop supplies its whole text.
    QTest::keyClick(box, Qt::Key_Backspace);
    QMimeData mime;
    mime.setText(QStringLiteral("abc 211 234 567"));
    // A drag enter is sent first, because a widget receives a drop only after it has accepted the
    // enter.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    // From "abc 211 234 567" only 211234567 remains.
    QCOMPARE(box->text(), QStringLiteral("211234567"));
}

void HSettingsPagesTest::disabledPagesStillCommit() {
    // A KH250S cannot edit these pages, but what they hold still goes back.
    HPageHarness<HSameCodeView> same(HProductType::KH250S);
    same.Show();
    QVERIFY(!same.page.CodeEdit(2)->isEnabled());
    // SetRawText fills a disabled box without any keyboard input.
    same.page.CodeEdit(2)->SetRawText("123456");
    same.Leave();
    QCOMPARE(Read<HSameCodeParams>(same.Doc().Encode()).GetSameCode(2), std::string("123456"));

    HPageHarness<HDSCView> dsc(HProductType::KH250S);
    HDSCParams& params = dsc.Doc().Model().dsc;
    // The entry count is set to 1 to check that committing the disabled page leaves it unchanged.
    params.SetValue(HDSCParams::kEntryCount, 1);
    dsc.Show();
    QVERIFY(!dsc.page.MmsiEdit()->isEnabled());
    dsc.page.MmsiEdit()->SetRawText("987654321");
    dsc.Leave();
    const HDSCParams after = Read<HDSCParams>(dsc.Doc().Encode());
    QCOMPARE(QString::fromStdString(after.GetMMSIText().substr(0, 9)), QStringLiteral("987654321"));
    QCOMPARE(after.GetValue(HDSCParams::kEntryCount), 1);
}

void HSettingsPagesTest::atisEditsSurviveSaveAndReopen() {
    HPageHarness<HATISView> h(HProductType::KH350S);
    h.Show();
    // Ticks the first and fourth group boxes, which the read-back shows as USA and EXP; INTL and
    // CANADA stay 0.
    ClickBox(h.page.GroupBox(0));
    ClickBox(h.page.GroupBox(3));
    TypeAndEnter(h.page.CodeEdit(), QStringLiteral("9234567890"));
    QCOMPARE(h.page.CodeEdit()->text(), QStringLiteral("9234567890"));
    h.Leave();

    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY(reopened != nullptr);
    const HATISParams params = Read<HATISParams>(reopened->Encode());
    QCOMPARE(params.GetATISCodeText(), std::string("9234567890"));
    QCOMPARE(params.GetValue(HATISParams::kUsableUSA), 1);
    QCOMPARE(params.GetValue(HATISParams::kUsableINTL), 0);
    QCOMPARE(params.GetValue(HATISParams::kUsableCANADA), 0);
    QCOMPARE(params.GetValue(HATISParams::kUsableEXP), 1);
}

void HSettingsPagesTest::sameCodesSurviveSaveAndReopen() {
    HPageHarness<HSameCodeView> h(HProductType::KH350S);
    h.Show();
    TypeAndEnter(h.page.CodeEdit(0), QStringLiteral("120000"));
    QCOMPARE(h.page.CodeEdit(0)->text(), QStringLiteral("120000"));
    // The sixth box, the last one read back below.
    TypeAndEnter(h.page.CodeEdit(5), QStringLiteral("654321"));
    // An emptied box commits as zeros when it loses the focus.
    HCodeEdit* third = h.page.CodeEdit(2);
    third->setFocus();
    third->SetRawText("111111");
    third->selectAll();
    QTest::keyClick(third, Qt::Key_Backspace);
    // Moving focus to the next box is what commits the emptied one.
    h.page.CodeEdit(3)->setFocus();
    // The emptied box now shows six zeros, and the image stores them the same way.
    QCOMPARE(third->text(), QStringLiteral("000000"));
    h.Leave();

    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY(reopened != nullptr);
    const HSameCodeParams params = Read<HSameCodeParams>(reopened->Encode());
    QCOMPARE(params.GetSameCode(0), std::string("120000"));
    QCOMPARE(params.GetSameCode(2), std::string("000000"));
    QCOMPARE(params.GetSameCode(5), std::string("654321"));
}

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the test class
// is declared in this source file.
QTEST_MAIN(HSettingsPagesTest)
#include "HSettingsPagesTest.moc"
