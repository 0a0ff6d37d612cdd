/*
 * Checks how HListCombo and HValueListCombo turn a ListFormat and its items into combo entries,
 * and how a value is selected and read back. The helpers in the anonymous namespace build formats,
 * and Make maps each FormatId row tag to a format and its item list, so data-driven rows can name
 * a case by enum. Each test fills a list first and then selects or reads. A fill replaces every
 * entry and clears the current index, but the value remembered by SelectValue outlives a refill.
 * Two tests show the widget and send real key presses, so they need a window that can be exposed
 * and activated.
 */
#include "controls/HListCombo.h"

#include "controls/HValueListCombo.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// Only the kind and the count are set. The entry texts come from the item list passed to Fill with
// it, and the rows below show that count caps how many of those items are taken.
ListFormat Named(int count) {
    ListFormat f;
    f.listKind = ListFormat::kNamedItems;
    f.count = count;
    return f;
}

// Per the rows below, a non-empty firstText becomes a leading entry with value 0, and count
// includes it. The shown numbers run upward from start / 10, each followed by two spaces and the
// unit. For example, Range("OFF", 4, 10, 10, "secs") lists OFF, 1  secs, 2  secs, 3  secs with
// values 0 to 3.
ListFormat Range(const char* firstText, int count, int start, int step, const char* unit) {
    ListFormat f;
    f.listKind = ListFormat::kNumericRange;
    f.firstText = firstText;
    f.count = count;
    f.start = start;
    f.step = step;
    f.unit = unit;
    return f;
}

// A priority-channel list of the available channel group page.
ListFormat Priority(const char* firstText) {
    // firstText takes firstValue 255, then each name pairs with the value at the same position.
    // The entry whose value is ListFormat::kNoValue (here "--") is expected to be left out of the
    // list.
    ListFormat f;
    f.listKind = ListFormat::kValueList;
    f.firstText = firstText;
    f.firstValue = 255;
    f.values = {13, ListFormat::kNoValue, 20, 85};
    f.names = {"09", "--", "16", "005"};
    return f;
}

// Each item is a text, a value and a usable flag; all four are usable, so all four are expected to
// show.
const std::vector<ListItem> kPower = {
    {"Normal", 0, true}, {"Low", 1, true}, {"Power Up", 2, true}, {"TX INH", 3, true}};

// HIDDEN is marked unusable, and BEYOND sits past the count of 3 that SomeUnusable gives, so only
// OFF and ON are expected.
const std::vector<ListItem> kSomeUnusable = {
    {"OFF", 0, true}, {"HIDDEN", 1, false}, {"ON", 2, true}, {"BEYOND", 3, true}};

enum class FormatId {
    Power,
    SomeUnusable,
    ScanResume,
    Scramble,
    RangeWithoutFirst,
    Priority,
    PriorityWithoutFirst,
    UnknownKind
};

// Gives the pair that Fill takes. Range and value-list formats bring no items, because their texts
// come from the format itself.
std::pair<ListFormat, std::vector<ListItem>> Make(FormatId id) {
    switch (id) {
    case FormatId::Power:
        return {Named(4), kPower};
    case FormatId::SomeUnusable:
        return {Named(3), kSomeUnusable};
    case FormatId::ScanResume:
        return {Range("OFF", 4, 10, 10, "secs"), {}};
    case FormatId::Scramble:
        return {Range("OFF", 5, 0, 10, ""), {}};
    case FormatId::RangeWithoutFirst:
        return {Range("", 3, 10, 10, "secs"), {}};
    case FormatId::Priority:
        return {Priority("OFF"), {}};
    case FormatId::PriorityWithoutFirst:
        return {Priority(""), {}};
    case FormatId::UnknownKind: {
        ListFormat f = Priority("OFF");
        // Sets a kind number that matches none of the named kinds while keeping the value-list
        // fields, to see how each combo treats an unknown kind.
        f.listKind = 7;
        return {f, {}};
    }
    }
    // Reached only for an id outside the enum; it yields an empty format and no items.
    return {};
}

std::unique_ptr<HListCombo> MakeList(bool valueList) {
    if (valueList) {
        return std::make_unique<HValueListCombo>();
    }
    return std::make_unique<HListCombo>();
}

QStringList Texts(const QComboBox& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.itemText(i);
    }
    return texts;
}

QList<int> Values(const QComboBox& list) {
    QList<int> values;
    for (int i = 0; i < list.count(); ++i) {
        values << list.itemData(i).toInt();
    }
    return values;
}

} // namespace

// Lets FormatId be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(FormatId)

class HListComboTest : public QObject {
    Q_OBJECT

  private slots:
    void fillListsTheEntries_data();
    void fillListsTheEntries();
    void refillReplacesEntriesAndSelection();
    void selectValue_data();
    void selectValue();
    void userChoiceIsRead();
    void enterOpensTheListAndStaysThere();
};

void HListComboTest::fillListsTheEntries_data() {
    QTest::addColumn<bool>("valueList");
    QTest::addColumn<FormatId>("format");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("named items") << false << FormatId::Power
                                 << QStringList{QStringLiteral("Normal"), QStringLiteral("Low"),
                                                QStringLiteral("Power Up"),
                                                QStringLiteral("TX INH")}
                                 << QList<int>{0, 1, 2, 3};
    QTest::newRow("named items, unusable and uncounted left out")
        << false << FormatId::SomeUnusable
        << QStringList{QStringLiteral("OFF"), QStringLiteral("ON")} << QList<int>{0, 2};
    QTest::newRow("numeric range with OFF")
        << false << FormatId::ScanResume
        << QStringList{QStringLiteral("OFF"), QStringLiteral("1  secs"), QStringLiteral("2  secs"),
                       QStringLiteral("3  secs")}
        << QList<int>{0, 1, 2, 3};
    QTest::newRow("scramble codes from zero")
        << false << FormatId::Scramble
        << QStringList{QStringLiteral("OFF"), QStringLiteral("0  "), QStringLiteral("1  "),
                       QStringLiteral("2  "), QStringLiteral("3  ")}
        << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("numeric range without leading entry starts at start / 10")
        << false << FormatId::RangeWithoutFirst
        << QStringList{QStringLiteral("1  secs"), QStringLiteral("2  secs"),
                       QStringLiteral("3  secs")}
        << QList<int>{0, 1, 2};
    // Four names are given but only three entries follow OFF: the "--" name and its value are
    // missing from both texts and values.
    QTest::newRow("value list leaves out 0xFFFF")
        << true << FormatId::Priority
        << QStringList{QStringLiteral("OFF"), QStringLiteral("09  "), QStringLiteral("16  "),
                       QStringLiteral("005  ")}
        << QList<int>{255, 13, 20, 85};
    QTest::newRow("value list without leading entry")
        << true << FormatId::PriorityWithoutFirst
        << QStringList{QStringLiteral("09  "), QStringLiteral("16  "), QStringLiteral("005  ")}
        << QList<int>{13, 20, 85};
    // A plain HListCombo lists nothing for a value-list format, while HValueListCombo, in the rows
    // below, also lists unknown kinds and ranges.
    QTest::newRow("value list in a plain list stays empty")
        << false << FormatId::Priority << QStringList{} << QList<int>{};
    QTest::newRow("another kind in a value list is listed as values")
        << true << FormatId::UnknownKind
        << QStringList{QStringLiteral("OFF"), QStringLiteral("09  "), QStringLiteral("16  "),
                       QStringLiteral("005  ")}
        << QList<int>{255, 13, 20, 85};
    QTest::newRow("range in a value list")
        << true << FormatId::RangeWithoutFirst
        << QStringList{QStringLiteral("1  secs"), QStringLiteral("2  secs"),
                       QStringLiteral("3  secs")}
        << QList<int>{0, 1, 2};
}

void HListComboTest::fillListsTheEntries() {
    QFETCH(bool, valueList);
    QFETCH(FormatId, format);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, values);
    auto list = MakeList(valueList);
    // Entries of an earlier fill never survive.
    list->Fill(Named(4), kPower);
    const auto [listFormat, items] = Make(format);
    list->Fill(listFormat, items);
    QCOMPARE(Texts(*list), texts);
    QCOMPARE(Values(*list), values);
    // A fill selects nothing, whatever the earlier fill had selected.
    QCOMPARE(list->currentIndex(), -1);
}

void HListComboTest::refillReplacesEntriesAndSelection() {
    HValueListCombo list;
    list.Fill(Priority("OFF"));
    // Value 20 is paired with the third name, so the entry shows that name followed by two spaces.
    list.SelectValue(20, 0);
    QCOMPARE(list.currentText(), QStringLiteral("16  "));
    // A document update fills again: no selection, the remembered value stands.
    list.Fill(Priority("OFF"));
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.GetSelectedValue(), 20);
}

void HListComboTest::selectValue_data() {
    QTest::addColumn<FormatId>("format");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selected");

    // Columns are the value asked for, the fallback, the expected text and the expected
    // GetSelectedValue. A listed value wins; otherwise the fallback is shown when it is listed,
    // and it becomes the selected value.
    QTest::newRow("known value") << FormatId::Power << 2 << 0 << "Power Up" << 2;
    QTest::newRow("unknown value, fallback listed") << FormatId::Power << 9 << 0 << "Normal" << 0;
    QTest::newRow("priority OFF") << FormatId::Priority << 255 << 0 << "OFF" << 255;
    // Priority has no entry with value 0, so neither the value nor the fallback is listed. The
    // text is empty and GetSelectedValue returns the asked value, 42.
    QTest::newRow("unknown value and fallback keep the value")
        << FormatId::Priority << 42 << 0 << "" << 42;
    QTest::newRow("the excluded value is no entry")
        << FormatId::Priority << ListFormat::kNoValue << 0 << "" << ListFormat::kNoValue;
    // Value 1 belongs to HIDDEN, which is not listed, so the fallback 0 (OFF) is taken as for any
    // unknown value.
    QTest::newRow("unusable item is no entry") << FormatId::SomeUnusable << 1 << 0 << "OFF" << 0;
}

void HListComboTest::selectValue() {
    QFETCH(FormatId, format);
    QFETCH(int, value);
    QFETCH(int, fallback);
    QFETCH(QString, shown);
    QFETCH(int, selected);
    HValueListCombo list;
    const auto [listFormat, items] = Make(format);
    list.Fill(listFormat, items);
    list.SelectValue(value, fallback);
    QCOMPARE(list.currentText(), shown);
    QCOMPARE(list.GetSelectedValue(), selected);
}

void HListComboTest::userChoiceIsRead() {
    HListCombo list;
    // Uses the plain HListCombo; its SelectValue and GetSelectedValue also work on range values.
    list.Fill(Range("OFF", 4, 10, 10, "secs"));
    list.SelectValue(1, 0);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Down moves from "1  secs" (value 1) to the next entry. GetSelectedValue must then report the
    // user's choice, not the value set before.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentText(), QStringLiteral("2  secs"));
    QCOMPARE(list.GetSelectedValue(), 2);
}

void HListComboTest::enterOpensTheListAndStaysThere() {
    QDialog dialog;
    auto* list = new HListCombo(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(ok);
    // With OK as the default button, a Return that the combo passed on would click it; the spy
    // counts such clicks.
    ok->setDefault(true);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    list->Fill(Named(4), kPower);
    list->SelectValue(1, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    list->setFocus();
    // Focus arrives only after the dialog is active, so the test waits for it before sending keys.
    QTRY_VERIFY(list->hasFocus());

    // Return must open the popup rather than accept the dialog, and the earlier selection (value
    // 1) must survive closing the popup.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(list->view()->isVisible());
    QCOMPARE(clicked.count(), 0);
    list->hidePopup();
    QCOMPARE(list->GetSelectedValue(), 1);
}

QTEST_MAIN(HListComboTest)
#include "HListComboTest.moc"
