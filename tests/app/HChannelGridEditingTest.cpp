#include "HFrameFixture.h"
#include "HFramePart.h"
#include "controls/HChannelEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HChannelsView.h"
#include "params/HINTLChannelParams.h"
#include "params/HUSAChannelParams.h"
#include "session/HPageId.h"
#include "shell/HCommandId.h"
#include "shell/HDocumentCommands.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace {

// The main window on a KH350S document with the channel grid of a group shown.
struct Fixture : HFrameFixture {
    Fixture() : HFrameFixture(false, KH350S) { ShowActive(); }

    HChannelsView* Grid(int groupPage) {
        FramePart<HLeftTreeView>(*frame)->SelectPage(groupPage);
        return static_cast<HChannelsView*>(FramePage(*frame, HPageKind::Channels));
    }

    // Selects grid rows as Ctrl+click does.
    static void SelectRows(HChannelsView* page, std::initializer_list<int> rows) {
        QTableWidget* grid = page->Grid();
        grid->clearSelection();
        for (int row : rows) {
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // The action of the grid's context menu, by its path of texts.
    static QAction* MenuAction(QMenu* menu, const QStringList& path) {
        for (QAction* action : menu->actions()) {
            if (action->text().remove(QLatin1Char('&')) != path.front()) {
                continue;
            }
            return path.size() == 1 ? action : MenuAction(action->menu(), path.mid(1));
        }
        return nullptr;
    }

    static int KeyOfRow(HChannelsView* page, int row) {
        return page->Grid()->item(row, HChannelsView::kKeyColumn)->text().toInt();
    }

    QAction* Command(int id) const { return FramePart<HFrameCommands>(*frame)->Action(id); }
};

} // namespace

class HChannelGridEditingTest : public QObject {
    Q_OBJECT

  private slots:
    void bulkPowerChangeOnASelection();
    void bulkEditSkipsChannelsWhoseValueIsFixed();
    void copyFromUsaAndPasteIntoIntl();
    void pasteWithOneInvalidRowAppliesNothing();
    void undoAndRedoAcrossAPageSwitch();
    void historyStartsAfreshWhenTheDocumentIsReplaced_data();
    void historyStartsAfreshWhenTheDocumentIsReplaced();
};

void HChannelGridEditingTest::bulkPowerChangeOnASelection() {
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    Fixture::SelectRows(page, {0, 2, 3});
    const std::vector<int> chosen = page->SelectedChannels();
    QCOMPARE(chosen.size(), std::size_t(3));
    const int untouched = Fixture::KeyOfRow(page, 1);
    const std::string untouchedPower = f.document.Usa().GetPowerText(untouched);

    QAction* low = Fixture::MenuAction(page->ContextMenu(), {"TX Power", "Low"});
    QVERIFY(low != nullptr);
    low->trigger();
    for (int channel : chosen) {
        QCOMPARE(f.document.Usa().GetPowerText(channel), std::string("Low"));
    }
    QCOMPARE(f.document.Usa().GetPowerText(untouched), untouchedPower);
    // The grid shows the new values and keeps the selection.
    QCOMPARE(page->SelectedChannels(), chosen);
    QCOMPARE(page->Grid()->item(0, 4)->text(), QStringLiteral("Low"));
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(), QStringLiteral("&Undo Set TX Power to Low"));
    QVERIFY(f.prompt.Messages().isEmpty());
}

void HChannelGridEditingTest::bulkEditSkipsChannelsWhoseValueIsFixed() {
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    page->Grid()->selectAll();
    const std::vector<int> all = page->SelectedChannels();
    QVERIFY(std::find(all.begin(), all.end(), HChannelRules::kFixedChannelIndex) != all.end());
    const std::string fixedPower = f.document.Usa().GetPowerText(HChannelRules::kFixedChannelIndex);
    Fixture::MenuAction(page->ContextMenu(), {"TX Power", "TX INH"})->trigger();
    QCOMPARE(f.document.Usa().GetPowerText(HChannelRules::kFixedChannelIndex), fixedPower);
    QCOMPARE(f.document.Usa().GetPowerText(all.front()), std::string("TX INH"));
    // One message says how many were left as they were.
    QCOMPARE(f.prompt.Messages().size(), 1);
    QVERIFY2(f.prompt.Messages().at(0).text.startsWith(
                 QStringLiteral("1 of the %1 selected channels").arg(all.size())),
             qPrintable(f.prompt.Messages().at(0).text));
}

void HChannelGridEditingTest::copyFromUsaAndPasteIntoIntl() {
    Fixture f;
    HUSAChannelParams& usa = f.document.Usa();
    HINTLChannelParams& intl = f.document.Intl();
    const int duplexRow = usa.Layout().index.duplex;
    HChannelsView* page = f.Grid(HPageId::kIntl);
    const int to[] = {Fixture::KeyOfRow(page, 4), Fixture::KeyOfRow(page, 5)};
    page = f.Grid(HPageId::kUsa);
    const int from[] = {Fixture::KeyOfRow(page, 1), Fixture::KeyOfRow(page, 2)};
    usa.SetText(from[0], HChannelData::kNameText, "HARBOUR");
    usa.SetText(from[1], HChannelData::kNameText, "BRIDGE");
    usa.SetValue(from[1], usa.Layout().index.firstPower, 1);
    // Simplex everywhere, so that no target's duplex permission is in question.
    for (int i : {0, 1}) {
        usa.SetValue(from[i], duplexRow, 0);
        intl.SetValue(to[i], duplexRow, 0);
    }
    f.frame->SwitchPage(HPageId::kUsa);
    Fixture::SelectRows(page, {1, 2});
    page->Grid()->setFocus();
    QTest::keyClick(page->Grid(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Channel No.\tChannel Name\tRX Freq\tTX Freq\tTX "
                                         "Power\tScramble Code\tDuplex On/Off\tScan Memory"));
    QVERIFY2(lines.at(1).contains(QStringLiteral("\tHARBOUR\t")), qPrintable(lines.at(1)));

    page = f.Grid(HPageId::kIntl);
    Fixture::SelectRows(page, {4});
    page->Grid()->setFocus();
    QTest::keyClick(page->Grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.prompt.Messages().isEmpty());
    QCOMPARE(intl.GetNameText(to[0]), std::string("HARBOUR"));
    QCOMPARE(intl.GetNameText(to[1]), std::string("BRIDGE"));
    QCOMPARE(intl.GetPowerText(to[1]), std::string("Low"));
    // The group's own numbers stay.
    QVERIFY(intl.GetNumberText(to[0]) != usa.GetNumberText(from[0]) ||
            intl.GetTxFreqText(to[0]) == usa.GetTxFreqText(from[0]));
    QCOMPARE(f.Command(HCommandId::kEditUndo)->text(), QStringLiteral("&Undo Paste 2 Rows"));
}

void HChannelGridEditingTest::pasteWithOneInvalidRowAppliesNothing() {
    Fixture f;
    HINTLChannelParams& intl = f.document.Intl();
    HChannelsView* page = f.Grid(HPageId::kIntl);
    Fixture::SelectRows(page, {0, 1, 2});
    const std::vector<int> targets = page->SelectedChannels();
    page->CopyRows();
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Row 1 renamed (valid), row 2 with an unknown power, row 3 with a bad name.
    QStringList first = lines[1].split(QLatin1Char('\t'));
    first[1] = QStringLiteral("ALPHA");
    lines[1] = first.join(QLatin1Char('\t'));
    QStringList second = lines[2].split(QLatin1Char('\t'));
    second[4] = QStringLiteral("High");
    lines[2] = second.join(QLatin1Char('\t'));
    QStringList third = lines[3].split(QLatin1Char('\t'));
    third[1] = QStringLiteral("CH@RLIE");
    lines[3] = third.join(QLatin1Char('\t'));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    const std::string firstName = intl.GetNameText(targets[0]);

    Fixture::SelectRows(page, {0});
    page->PasteRows();
    QCOMPARE(intl.GetNameText(targets[0]), firstName);
    QCOMPARE(f.prompt.Messages().size(), 1);
    const QString text = f.prompt.Messages().at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Nothing was pasted.")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Row 2 (channel")) &&
                 text.contains(QStringLiteral("\"High\"")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Row 3 (channel")) &&
                 text.contains(QStringLiteral("\"@\"")),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Row 1 ")));
    QVERIFY(!f.Command(HCommandId::kEditUndo)->isEnabled());
}

void HChannelGridEditingTest::undoAndRedoAcrossAPageSwitch() {
    Fixture f;
    const int channel = 5;
    const std::string original = f.document.Usa().GetNameText(channel);
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstUsaChannel + channel);
    auto* page =
        static_cast<HChannelIndividualView*>(FramePage(*f.frame, HPageKind::ChannelIndividual));
    page->NameEdit()->SetRawText("LIGHTHOUSE");
    // Leaving the page commits the edit and makes it one step.
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kCommonSetup);
    QCOMPARE(f.document.Usa().GetNameText(channel), std::string("LIGHTHOUSE"));
    QAction* undo = f.Command(HCommandId::kEditUndo);
    QAction* redo = f.Command(HCommandId::kEditRedo);
    QVERIFY(undo->isEnabled());
    QVERIFY2(undo->text().startsWith(QStringLiteral("&Undo Edit ")), qPrintable(undo->text()));

    undo->trigger();
    QCOMPARE(f.document.Usa().GetNameText(channel), original);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // The shown page stays and the channel page shows the restored name.
    QCOMPARE(FramePart<HLeftTreeView>(*f.frame)->SelectedPageId(), HPageId::kCommonSetup);
    FramePart<HLeftTreeView>(*f.frame)->SelectPage(HPageId::kFirstUsaChannel + channel);
    QCOMPARE(page->NameEdit()->GetRawText(), original);

    redo->trigger();
    QCOMPARE(f.document.Usa().GetNameText(channel), std::string("LIGHTHOUSE"));
    QCOMPARE(page->NameEdit()->GetRawText(), std::string("LIGHTHOUSE"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

void HChannelGridEditingTest::historyStartsAfreshWhenTheDocumentIsReplaced_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("New") << HCommandId::kFileNew;
    QTest::newRow("Product Type") << HCommandId::kProductKH250S;
}

void HChannelGridEditingTest::historyStartsAfreshWhenTheDocumentIsReplaced() {
    QFETCH(int, command);
    Fixture f;
    HChannelsView* page = f.Grid(HPageId::kUsa);
    Fixture::SelectRows(page, {0});
    const bool scanned = f.document.Usa().GetScanText(page->SelectedChannels().front()) == "SCAN";
    Fixture::MenuAction(page->ContextMenu(), {"Scan Memory", scanned ? "SKIP" : "SCAN"})->trigger();
    QVERIFY(f.Command(HCommandId::kEditUndo)->isEnabled());
    f.prompt.SetNextAnswer(HUserPrompt::Answer::No);
    f.Command(command)->trigger();
    QVERIFY(!f.Command(HCommandId::kEditUndo)->isEnabled());
    QVERIFY(!f.Command(HCommandId::kEditRedo)->isEnabled());
}

QTEST_MAIN(HChannelGridEditingTest)
#include "HChannelGridEditingTest.moc"
