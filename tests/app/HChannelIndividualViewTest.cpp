/*
 * Qt Test suite that drives the single-channel page through HPageHarness. Each test builds a
 * document for a product type and shows one channel of a group. It then acts on the page's widgets
 * by keyboard or mouse, usually leaves the page, and checks the channel tables, the prompts the
 * harness records, or a document saved and reopened. Slots ending in _data supply the rows for the
 * slot of the same name. The radio image test saves the bytes after a page edit and compares them
 * with the bytes after the same edit made by HChannelRules alone, so the page may store nothing
 * beyond the field the user changed.
 */
#include "pages/HChannelIndividualView.h"

#include "HPageHarness.h"
#include "ImageDifference.h"
#include "RadioImage.h"
#include "TypeAndEnter.h"
#include "controls/HChannelEdit.h"
#include "controls/HListCombo.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HUSAChannelParams.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

using Harness = HPageHarness<HChannelIndividualView>;

// Group ids passed to Table() and ShowChannel(); group 1 (INTL) is written as a bare 1 in
// enableRules_data.
constexpr int kUSA = 0;
constexpr int kCANADA = 2;
constexpr int kEXP = 4;
// Default USA plan: channel 09 (duplex permitted), 01A (not permitted), 02 (not used).
constexpr int kChannel09 = 13;
constexpr int kChannel01A = 1;
constexpr int kUnusedChannel02 = 2;

// The returned layout names the value rows (used, scan, duplex, txFrequency, firstPower and so on)
// that GetValue and SetValue take as their second argument.
const HChannelRowIndex& Rows(CPL46Doc& doc, int groupId) {
    return doc.Table(groupId)->Layout().index;
}

using Refusal = HChannelRules::Refusal;
using Field = HChannelRules::Field;

// Chooses the entry the typed text starts, as a user does by the keyboard.
void ChooseByKey(QComboBox* list, const QString& text) {
    // Focus comes first so the key clicks reach the combo's keyboard search, which selects the
    // first entry beginning with the typed text; for example "L" picks the low power entry.
    list->setFocus();
    QTest::keyClicks(list, text);
}

// One edit on the page, and the same edit made by the channel rules.
struct ChannelEdit {
    // Becomes the name of the data row in radioImageKeepsAllButTheEditedField_data.
    const char* name;
    // Group id and row index of the channel that is shown and edited.
    int groupId;
    int index;
    // nullptr for a visit without an edit.
    void (*edit)(HChannelIndividualView& page);
    // Must return Refusal::None, which the test checks; it is nullptr exactly when edit is
    // nullptr.
    Refusal (*apply)(HChannelRules& rules);
};

// On the radio image CANADA index 0 has a scramble code the list does not
// offer and frequencies outside the band; EXP index 2 has three different
// power codes as well.
const ChannelEdit kChannelEdits[] = {
    {"CANADA index 0, no edit", kCANADA, 0, nullptr, nullptr},
    {"CANADA index 0, name", kCANADA, 0,
     [](HChannelIndividualView& page) { TypeAndEnter(page.NameEdit(), QStringLiteral("TUG")); },
     [](HChannelRules& rules) { return rules.SetName("TUG"); }},
    {"CANADA index 0, scan", kCANADA, 0,
     [](HChannelIndividualView& page) { ClickBox(page.ScanBox()); },
     [](HChannelRules& rules) { return rules.SetScan(rules.Value(Field::Scan) == 0); }},
    {"CANADA index 0, power", kCANADA, 0,
     [](HChannelIndividualView& page) { ChooseByKey(page.PowerList(), QStringLiteral("L")); },
     [](HChannelRules& rules) { return rules.SetPower(1); }},
    {"CANADA index 0, scramble", kCANADA, 0,
     [](HChannelIndividualView& page) { ChooseByKey(page.ScrambleList(), QStringLiteral("2")); },
     [](HChannelRules& rules) { return rules.SetScramble(3); }},
    {"EXP index 2, no edit", kEXP, 2, nullptr, nullptr},
    {"EXP index 2, number", kEXP, 2,
     [](HChannelIndividualView& page) { TypeAndEnter(page.DisplayEdit(), QStringLiteral("12A")); },
     [](HChannelRules& rules) { return rules.SetNumber("12A"); }},
    {"EXP index 2, TX", kEXP, 2,
     [](HChannelIndividualView& page) { TypeAndEnter(page.TxEdit(), QStringLiteral("157.1")); },
     [](HChannelRules& rules) { return rules.SetFrequency(Field::TxFrequency, 157'100'000); }},
    {"EXP index 2, RX", kEXP, 2,
     [](HChannelIndividualView& page) { TypeAndEnter(page.RxEdit(), QStringLiteral("161.7")); },
     [](HChannelRules& rules) { return rules.SetFrequency(Field::RxFrequency, 161'700'000); }},
    {"EXP index 2, power", kEXP, 2,
     [](HChannelIndividualView& page) { ChooseByKey(page.PowerList(), QStringLiteral("L")); },
     [](HChannelRules& rules) { return rules.SetPower(1); }},
};

} // namespace

// Slots run in the order they are declared, each on a harness of its own, under QTEST_MAIN.
class HChannelIndividualViewTest : public QObject {
    Q_OBJECT

  private slots:
    void enableRules_data();
    void enableRules();
    void duplexPermissionStaysHidden();
    void tabVisitsTheFieldsInReadingOrder();
    void lastUsedChannelCannotBeSwitchedOff();
    void switchingAChannelOffClearsScanAndLocksItsControls();
    void duplexClickMovesTheReceiveFrequency();
    void expFrequenciesFollowTheChannelGrid_data();
    void expFrequenciesFollowTheChannelGrid();
    void expEditsSurviveSaveAndReopen();
    void standardEditsSurviveSaveAndReopen();
    void typingIsKeptWhenThePageIsLeftWithoutEnter();
    void channelOfAReplacedDocumentIsNotUsed();
    void radioImageKeepsAllButTheEditedField_data();
    void radioImageKeepsAllButTheEditedField();
};

// Each enabled string holds one '+' or '-' per control, in the order the comment below gives. For
// example "-+--++++" for USA channel 09 means only name, power, scramble, duplex and scan are
// editable. In standard groups the number and both frequencies are always locked. A row differs
// between KH350S and KH250S only in the scramble position, and an unused channel locks all eight.
void HChannelIndividualViewTest::enableRules_data() {
    QTest::addColumn<HProductType>("productType");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<int>("index");
    // display, name, tx, rx, power, scramble, duplex, scan
    QTest::addColumn<QString>("enabled");

    QTest::newRow("USA channel 09") << HProductType::KH350S << kUSA << kChannel09 << "-+--++++";
    QTest::newRow("USA index 20, channel 16") << HProductType::KH350S << kUSA << 20 << "-+--+-++";
    // Index 55 keeps only name and scan editable: power, scramble and duplex are locked as well.
    QTest::newRow("USA index 55, channel 70") << HProductType::KH350S << kUSA << 55 << "-+-----+";
    QTest::newRow("USA duplex not permitted")
        << HProductType::KH350S << kUSA << kChannel01A << "-+--++-+";
    QTest::newRow("USA not used") << HProductType::KH350S << kUSA << kUnusedChannel02 << "--------";
    QTest::newRow("USA on KH250S: no scrambler")
        << HProductType::KH250S << kUSA << kChannel09 << "-+--+-++";
    QTest::newRow("INTL index 20") << HProductType::KH350S << 1 << 20 << "-+--+-++";
    QTest::newRow("CANADA index 55") << HProductType::KH350S << 2 << 55 << "-+-----+";
    QTest::newRow("EXP used: all editable") << HProductType::KH350S << kEXP << 0 << "++++++++";
    QTest::newRow("EXP on KH250S") << HProductType::KH250S << kEXP << 0 << "+++++-++";
    QTest::newRow("EXP not used") << HProductType::KH350S << kEXP << 5 << "--------";
}

// Builds the same '+'/'-' string from the live widgets, so a failure shows both strings side by
// side. The Enable box is checked apart from the others: it stays enabled even when every other
// control is locked, and it mirrors IsUsed.
void HChannelIndividualViewTest::enableRules() {
    QFETCH(HProductType, productType);
    QFETCH(int, groupId);
    QFETCH(int, index);
    QFETCH(QString, enabled);
    Harness h(productType);
    HChannelParams& table = *h.Doc().Table(groupId);
    h.ShowChannel(groupId, index);

    // This order must match the column comment in enableRules_data.
    const QWidget* controls[] = {h.page.DisplayEdit(), h.page.NameEdit(),  h.page.TxEdit(),
                                 h.page.RxEdit(),      h.page.PowerList(), h.page.ScrambleList(),
                                 h.page.DuplexBox(),   h.page.ScanBox()};
    QString actual;
    for (const QWidget* control : controls) {
        actual += control->isEnabled() ? u'+' : u'-';
    }
    QCOMPARE(actual, enabled);
    QVERIFY(h.page.EnableBox()->isEnabled());
    QCOMPARE(h.page.EnableBox()->isChecked(), table.IsUsed(index));
}

// Channel 09 permits duplex, so the box is checked, yet it is neither shown nor editable.
void HChannelIndividualViewTest::duplexPermissionStaysHidden() {
    Harness h(HProductType::KH350S);
    h.ShowChannel(kUSA, kChannel09);
    QVERIFY(!h.page.DuplexPermissionBox()->isVisible());
    QVERIFY(!h.page.DuplexPermissionBox()->isEnabled());
    QVERIFY(h.page.DuplexPermissionBox()->isChecked());
}

// Uses EXP channel 0 because every control is enabled there; Qt leaves disabled widgets out of the
// Tab chain, so a locked control would break the expected order. The walk starts on the Enable
// box, so the first Tab must reach the number field.
void HChannelIndividualViewTest::tabVisitsTheFieldsInReadingOrder() {
    Harness h(HProductType::KH350S);
    h.ShowChannel(kEXP, 0);
    const QWidget* expected[] = {h.page.DisplayEdit(), h.page.NameEdit(),  h.page.TxEdit(),
                                 h.page.RxEdit(),      h.page.PowerList(), h.page.ScrambleList(),
                                 h.page.DuplexBox(),   h.page.ScanBox()};
    h.page.EnableBox()->setFocus();
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The default document has exactly one used EXP channel. Switching it off must be refused: one
// error prompt with only an OK button, the box still checked, the table unchanged, no label
// signal, and nothing altered by leaving either.
void HChannelIndividualViewTest::lastUsedChannelCannotBeSwitchedOff() {
    Harness h;
    HEXPChannelParams& exp = h.Doc().Exp();
    QCOMPARE(exp.CountUsed(), 1);
    h.ShowChannel(kEXP, 0);
    QSignalSpy labels(&h.page, &HPageView::channelLabelChanged);

    ClickBox(h.page.EnableBox());
    QCOMPARE(h.prompt.Messages().size(), 1);
    QCOMPARE(h.prompt.Messages().at(0).text, QStringLiteral("It is Illegal action."));
    QCOMPARE(h.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    QCOMPARE(h.prompt.Messages().at(0).buttons, HUserPrompt::Buttons::Ok);
    QVERIFY(h.page.EnableBox()->isChecked());
    QVERIFY(exp.IsUsed(0));
    QCOMPARE(labels.count(), 0);

    h.Leave();
    QVERIFY(exp.IsUsed(0));
}

// Switching channel 09 off must clear its stored scan flag and reset the three available-group
// state rows to 0. It must also lock the controls and send one label signal; switching it back on
// unlocks Scan without restoring it.
void HChannelIndividualViewTest::switchingAChannelOffClearsScanAndLocksItsControls() {
    Harness h(HProductType::KH350S);
    HChannelParams& usa = *h.Doc().Table(kUSA);
    const HChannelRowIndex& rows = Rows(h.Doc(), kUSA);
    // Scan is set before ShowChannel so the page starts from a checked Scan box.
    usa.SetValue(kChannel09, rows.scan, 1);
    HAvailableChannelParams& available = h.Doc().Available();
    // Each of the three group-state rows is set to 1 so the test can see them cleared.
    for (int row : {HAvailableChannelParams::kGroupStateA, HAvailableChannelParams::kGroupStateB,
                    HAvailableChannelParams::kGroupStateC}) {
        available.SetValue(row, 1);
    }
    h.ShowChannel(kUSA, kChannel09);
    QVERIFY(h.page.ScanBox()->isChecked());
    QSignalSpy labels(&h.page, &HPageView::channelLabelChanged);

    ClickBox(h.page.EnableBox());
    QVERIFY(h.prompt.Messages().isEmpty());
    QVERIFY(!usa.IsUsed(kChannel09));
    QCOMPARE(usa.GetValue(kChannel09, rows.scan), 0);
    QVERIFY(!h.page.ScanBox()->isChecked());
    // The casts give the braced list one element type; the getters return different widget
    // classes.
    for (const QWidget* control :
         {static_cast<QWidget*>(h.page.NameEdit()), static_cast<QWidget*>(h.page.PowerList()),
          static_cast<QWidget*>(h.page.ScrambleList()), static_cast<QWidget*>(h.page.DuplexBox()),
          static_cast<QWidget*>(h.page.ScanBox())}) {
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    QVERIFY(h.page.EnableBox()->isEnabled());
    for (int row : {HAvailableChannelParams::kGroupStateA, HAvailableChannelParams::kGroupStateB,
                    HAvailableChannelParams::kGroupStateC}) {
        QCOMPARE(available.GetValue(row), 0);
    }
    QCOMPARE(labels.count(), 1);
    // First argument of the first emission, which carries a ChannelKeyRecord naming the group and
    // row.
    const auto record = labels.at(0).at(0).value<ChannelKeyRecord>();
    QCOMPARE(record.kind, ChannelKeyRecord::kChannelLabel);
    QCOMPARE(record.groupCode, kUSA);
    QCOMPARE(record.channelIndex, kChannel09);

    // On again: Scan can be set again but stays off.
    ClickBox(h.page.EnableBox());
    QVERIFY(usa.IsUsed(kChannel09));
    QVERIFY(h.page.ScanBox()->isEnabled());
    QVERIFY(!h.page.ScanBox()->isChecked());
    // Switching back on sends a second label signal.
    QCOMPARE(labels.count(), 2);
}

// Channel 09 starts simplex, with TX and RX both at 156.450. A duplex click shows RX 4.6 MHz
// higher, 156.450 + 4.600 = 161.050, and stores duplex 1; a second click shows 156.450 again and
// stores 0.
void HChannelIndividualViewTest::duplexClickMovesTheReceiveFrequency() {
    Harness h(HProductType::KH350S);
    HChannelParams& usa = *h.Doc().Table(kUSA);
    h.ShowChannel(kUSA, kChannel09);
    QCOMPARE(h.page.TxEdit()->text(), QStringLiteral("156.450"));
    QCOMPARE(h.page.RxEdit()->text(), QStringLiteral("156.450"));

    ClickBox(h.page.DuplexBox());
    QCOMPARE(h.page.RxEdit()->text(), QStringLiteral("161.050"));
    QCOMPARE(usa.GetValue(kChannel09, Rows(h.Doc(), kUSA).duplex), 1);

    ClickBox(h.page.DuplexBox());
    QCOMPARE(h.page.RxEdit()->text(), QStringLiteral("156.450"));
    QCOMPARE(usa.GetValue(kChannel09, Rows(h.Doc(), kUSA).duplex), 0);
    // A standard channel always keeps its receive frequency 4.6 MHz up.
    QCOMPARE(usa.GetValue(kChannel09, Rows(h.Doc(), kUSA).rxFrequency), 161'050'000);
}

// The same text is typed into both TX and RX of EXP channel 0. Off-grid input such as 156.8124 is
// taken as 156.800 with one warning per field, so two messages. On-grid input, including with a
// decimal comma, is taken silently. Out-of-band input is refused with one error per field and
// stays in the edit as typed.
void HChannelIndividualViewTest::expFrequenciesFollowTheChannelGrid_data() {
    QTest::addColumn<QString>("typed");
    // -1: refused, the channel keeps its own.
    QTest::addColumn<int>("hertz");
    QTest::addColumn<QString>("shown");
    // One a box: a refusal, or a warning for a frequency taken altered.
    QTest::addColumn<int>("messages");
    QTest::newRow("cut to 25 kHz") << "156.8124" << 156'800'000 << "156.800" << 2;
    QTest::newRow("two decimals") << "156.81" << 156'800'000 << "156.800" << 2;
    QTest::newRow("on the grid") << "157.025" << 157'025'000 << "157.025" << 0;
    QTest::newRow("decimal comma") << "157,025" << 157'025'000 << "157.025" << 0;
    QTest::newRow("above the band") << "170" << -1 << "170" << 2;
    QTest::newRow("below the band") << "150" << -1 << "150" << 2;
}

void HChannelIndividualViewTest::expFrequenciesFollowTheChannelGrid() {
    QFETCH(QString, typed);
    QFETCH(int, hertz);
    QFETCH(QString, shown);
    QFETCH(int, messages);
    Harness h;
    const HChannelRowIndex& rows = Rows(h.Doc(), kEXP);
    // The original frequencies are read before showing, so the refused rows can be checked against
    // them.
    const int tx = h.Doc().Exp().GetValue(0, rows.txFrequency);
    const int rx = h.Doc().Exp().GetValue(0, rows.rxFrequency);
    h.ShowChannel(kEXP, 0);
    TypeAndEnter(h.page.TxEdit(), typed);
    // Checked straight after Enter, before the RX edit, so it shows what the page made of the
    // typed text.
    QCOMPARE(h.page.TxEdit()->text(), shown);
    TypeAndEnter(h.page.RxEdit(), typed);
    h.Leave();
    QCOMPARE(h.Doc().Exp().GetValue(0, rows.txFrequency), hertz < 0 ? tx : hertz);
    QCOMPARE(h.Doc().Exp().GetValue(0, rows.rxFrequency), hertz < 0 ? rx : hertz);
    QCOMPARE(h.prompt.Messages().size(), messages);
    // Refused rows must give error icons, accepted ones warnings, and every message must quote the
    // typed text.
    for (const HScriptedPrompt::Shown& message : h.prompt.Messages()) {
        QCOMPARE(message.icon, hertz < 0 ? HUserPrompt::Icon::Error : HUserPrompt::Icon::Warning);
        QVERIFY2(message.text.contains(typed), qPrintable(message.text));
    }
}

// EXP row 7 is switched on first; an unused EXP channel has every control locked. Lower-case input
// is stored upper-case. "Low" sets every power row to 1, and list position 3 is stored as scramble
// 3.
void HChannelIndividualViewTest::expEditsSurviveSaveAndReopen() {
    Harness h(HProductType::KH350S);
    const int index = 7;
    h.Doc().Exp().SetValue(index, Rows(h.Doc(), kEXP).used, 1);
    h.ShowChannel(kEXP, index);
    TypeAndEnter(h.page.DisplayEdit(), QStringLiteral("12a"));
    TypeAndEnter(h.page.NameEdit(), QStringLiteral("harbor 1"));
    QCOMPARE(h.page.NameEdit()->text(), QStringLiteral("HARBOR 1"));
    TypeAndEnter(h.page.TxEdit(), QStringLiteral("157.1"));
    TypeAndEnter(h.page.RxEdit(), QStringLiteral("161.7"));
    h.page.PowerList()->setCurrentIndex(h.page.PowerList()->findText(QStringLiteral("Low")));
    h.page.ScrambleList()->setCurrentIndex(3); // code 2
    ClickBox(h.page.DuplexBox());
    ClickBox(h.page.ScanBox());
    h.Leave();

    // A null result means the save or reload failed; the first document message then explains why
    // in the failure text.
    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY2(reopened != nullptr,
             h.document.Messages().empty() ? "" : h.document.Messages().front().c_str());
    const HEXPChannelParams& exp = reopened->Exp();
    const HChannelRowIndex& rows = exp.Layout().index;
    QVERIFY(exp.IsUsed(index));
    QCOMPARE(exp.GetNumberText(index), std::string("12A"));
    QCOMPARE(exp.GetNameText(index), std::string("HARBOR 1"));
    QCOMPARE(exp.GetValue(index, rows.txFrequency), 157'100'000);
    QCOMPARE(exp.GetValue(index, rows.rxFrequency), 161'700'000);
    // An EXP channel keeps several power rows, and each one must hold the chosen power.
    for (int k = 0; k < rows.powerCount; ++k) {
        QCOMPARE(exp.GetValue(index, rows.firstPower + k), 1);
    }
    QCOMPARE(exp.GetValue(index, rows.scramble), 3);
    QCOMPARE(exp.GetValue(index, rows.duplex), 1);
    QCOMPARE(exp.GetValue(index, rows.scan), 1);
}

// Name, power and duplex of USA channel 09 go through a save and reload. The name is upper-cased
// with its angle brackets kept, while the TX frequency and number stay as they were.
void HChannelIndividualViewTest::standardEditsSurviveSaveAndReopen() {
    Harness h(HProductType::KH350S);
    h.ShowChannel(kUSA, kChannel09);
    TypeAndEnter(h.page.NameEdit(), QStringLiteral("call <1>"));
    h.page.PowerList()->setCurrentIndex(h.page.PowerList()->findText(QStringLiteral("Power Up")));
    ClickBox(h.page.DuplexBox());
    h.Leave();

    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY2(reopened != nullptr,
             h.document.Messages().empty() ? "" : h.document.Messages().front().c_str());
    const HUSAChannelParams& usa = reopened->Usa();
    QCOMPARE(usa.GetNameText(kChannel09), std::string("CALL <1>"));
    QCOMPARE(usa.GetPowerText(kChannel09), std::string("Power Up"));
    QCOMPARE(usa.GetDuplexText(kChannel09), std::string("Duplex"));
    QCOMPARE(usa.GetTxFreqText(kChannel09), std::string("156.450"));
    QCOMPARE(usa.GetNumberText(kChannel09), std::string("09"));
}

// The name is typed without Enter and the page is left while the field still has focus; the typed
// text must still be stored. selectAll makes the typing replace the old name rather than add to
// it.
void HChannelIndividualViewTest::typingIsKeptWhenThePageIsLeftWithoutEnter() {
    Harness h;
    h.ShowChannel(kUSA, kChannel09);
    HChannelEdit* name = h.page.NameEdit();
    name->setFocus();
    QVERIFY(name->hasFocus());
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("NEW NAME"));
    h.Leave();
    QCOMPARE(h.Doc().Usa().GetNameText(kChannel09), std::string("NEW NAME"));
}

// After the document is rebuilt and the page told, the page must point at the new table's channel
// object, so a later edit lands in the current document.
void HChannelIndividualViewTest::channelOfAReplacedDocumentIsNotUsed() {
    Harness h;
    h.ShowChannel(kUSA, kChannel09);
    // New, Open and the product type build new channel objects.
    h.Doc().BuildDocument(HProductType::KH350S);
    h.page.DocumentUpdated();
    QCOMPARE(h.page.Channel(), h.Doc().Table(kUSA)->GetChannel(kChannel09));
    TypeAndEnter(h.page.NameEdit(), QStringLiteral("AFTER"));
    h.Leave();
    QCOMPARE(h.Doc().Usa().GetNameText(kChannel09), std::string("AFTER"));
}

// One data row per kChannelEdits entry, named by its name field and carrying its array index.
void HChannelIndividualViewTest::radioImageKeepsAllButTheEditedField_data() {
    QTest::addColumn<int>("edit");
    for (int k = 0; k < static_cast<int>(std::size(kChannelEdits)); ++k) {
        QTest::newRow(kChannelEdits[k].name) << k;
    }
}

// A page shown and left stores only what the user changed on it: the values
// of an image read from a radio that no page would store stay as they were.
void HChannelIndividualViewTest::radioImageKeepsAllButTheEditedField() {
    QFETCH(int, edit);
    // Image bytes are compared in full, so no prompt may appear and no field other than the edited
    // one may change.
    const ChannelEdit& e = kChannelEdits[edit];
    Harness h(HProductType::KH350S);
    const std::string path = h.document.PathOf("radio.L46");
    // The harness document loads an image built for KH350S from a file.
    QVERIFY(WriteDataFile(QString::fromStdString(path), RadioImage(HProductType::KH350S)));
    QVERIFY(h.Doc().LoadFile(path));

    // The same file, edited by the channel rules alone.
    CPL46Doc expected(h.document, h.document.PathOf("elsewhere"));
    QVERIFY(expected.LoadFile(path));
    // Saved before the rules edit, so the check below proves the edit changed the image and the
    // row tests something.
    const HImageBytes unedited = SavedImage(expected);
    if (e.apply != nullptr) {
        // The rules work on the channel object of the second document's table, for the same
        // product type as the harness.
        HChannelRules rules(*expected.Table(e.groupId)->GetChannel(e.index), HProductType::KH350S);
        QCOMPARE(e.apply(rules), Refusal::None);
        QVERIFY(SavedImage(expected) != unedited);
    }

    h.ShowChannel(e.groupId, e.index);
    if (e.edit != nullptr) {
        e.edit(h.page);
    }
    h.Leave();
    QVERIFY(h.prompt.Messages().isEmpty());
    // FirstDifference is empty when both saved images match; otherwise it describes where they
    // first differ.
    const QString difference = FirstDifference(SavedImage(h.Doc()), SavedImage(expected));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(HChannelIndividualViewTest)
#include "HChannelIndividualViewTest.moc"
