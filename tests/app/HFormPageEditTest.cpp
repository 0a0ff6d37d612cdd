#include "GridCells.h"
#include "HFrameFixture.h"
#include "HFramePart.h"
#include "RadioImage.h"
#include "controls/HChannelEdit.h"
#include "controls/HCodeEdit.h"
#include "controls/HListCombo.h"
#include "controls/HValueListCombo.h"
#include "navigation/HPageId.h"
#include "pages/HATISView.h"
#include "pages/HAvailableChView.h"
#include "pages/HChannelGrid.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HChannelsView.h"
#include "pages/HCommonView.h"
#include "pages/HDSCView.h"
#include "pages/HSameCodeView.h"
#include "pages/HWXChannelView.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTest>

// An edit on a form page counts the moment it is made: the title marks the
// document changed and Ctrl+Z takes the edit back, without leaving the page.
// Also on an image read from a radio, which holds values no page would store:
// the page commits that come with Ctrl+Z and the Edit menu must not count as
// edits of their own, and neither must a visit that changes nothing.
class HFormPageEditTest : public QObject {
    Q_OBJECT

  private slots:
    void editCountsAtOnceAndCtrlZUndoesIt_data();
    void editCountsAtOnceAndCtrlZUndoesIt();
    void visitWithoutAnEditChangesNothing_data();
    void visitWithoutAnEditChangesNothing();
    void refusedCodeKeepsTheEntryAndTheKeyboard_data();
    void refusedCodeKeepsTheEntryAndTheKeyboard();
};

namespace {

template <class Page> Page* Shown(const CMainFrame& frame, HPageKind kind) {
    return static_cast<Page*>(FramePage(frame, kind));
}

// Types over the box's text and takes it in with Enter, as a user does.
void TypeAndEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Another entry of the list, by the keyboard.
void ChooseOther(QComboBox* list) {
    list->setFocus();
    QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
}

void Click(QCheckBox* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

QString Checked(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

// The images a change is tried on.
enum Images { kDefaultImage = 1, kRadioImage = 2, kBothImages = kDefaultImage | kRadioImage };

// One change on one page, leaving the focus in the control changed.
struct FormEdit {
    const char* name;
    int pageId;
    void (*edit)(const CMainFrame& frame);
    // What the changed control shows.
    QString (*shown)(const CMainFrame& frame);
    // Where the control is there and takes input: the radio image has USA
    // off (no USA channel pages, USA lists disabled) and its first weather
    // channel unused.
    int images;
};

// Channel 16, enabled in every default image.
constexpr int kChannel = 20;
// CANADA index 0 (channel 01 of the default image), enabled in the default and
// the radio image. On the radio image its scramble code is none the list
// offers and its frequencies lie outside the band.
constexpr int kCanadaChannel = 0;
// The channel grid's name column; its rows are the channel indices.
constexpr int kGridNameColumn = 1;

HChannelIndividualView* ChannelPage(const CMainFrame& frame) {
    return Shown<HChannelIndividualView>(frame, HPageKind::ChannelIndividual);
}

void NameChannel(const CMainFrame& frame) {
    TypeAndEnter(ChannelPage(frame)->NameEdit(), QStringLiteral("TUG"));
}

QString ChannelName(const CMainFrame& frame) {
    return ChannelPage(frame)->NameEdit()->text();
}

void ClickChannelScan(const CMainFrame& frame) {
    Click(ChannelPage(frame)->ScanBox());
}

QString ChannelScan(const CMainFrame& frame) {
    return Checked(ChannelPage(frame)->ScanBox());
}

HChannelGrid* ChannelGrid(const CMainFrame& frame) {
    return Shown<HChannelsView>(frame, HPageKind::Channels)->Grid();
}

QString NameInGridShown(const CMainFrame& frame) {
    return CellText(ChannelGrid(frame), kCanadaChannel, kGridNameColumn);
}

// In place, as F2 on the grid's name cell does; the grid keeps the focus.
void NameInGrid(const CMainFrame& frame) {
    HChannelGrid* grid = ChannelGrid(frame);
    grid->setFocus();
    SetCurrentCell(grid, kCanadaChannel, kGridNameColumn);
    QTest::keyClick(grid, Qt::Key_F2);
    TypeAndEnter(qobject_cast<QLineEdit*>(QApplication::focusWidget()), QStringLiteral("TUG"));
    // The grid takes the editor's value in once the editor has closed.
    QTRY_COMPARE(NameInGridShown(frame), QStringLiteral("TUG"));
}

const FormEdit kEdits[] = {
    {"Common Setup list", HPageId::kCommonSetup,
     [](const CMainFrame& frame) {
         ChooseOther(Shown<HCommonView>(frame, HPageKind::Common)->List(0));
     },
     [](const CMainFrame& frame) {
         return Shown<HCommonView>(frame, HPageKind::Common)->List(0)->currentText();
     },
     kBothImages},
    {"DSC Setup MMSI", HPageId::kDscSetup,
     [](const CMainFrame& frame) {
         TypeAndEnter(Shown<HDSCView>(frame, HPageKind::DSC)->MmsiEdit(),
                      QStringLiteral("366123456"));
     },
     [](const CMainFrame& frame) {
         return Shown<HDSCView>(frame, HPageKind::DSC)->MmsiEdit()->text();
     },
     kBothImages},
    {"ATIS Setup group box", HPageId::kAtisSetup,
     [](const CMainFrame& frame) { Click(Shown<HATISView>(frame, HPageKind::ATIS)->GroupBox(1)); },
     [](const CMainFrame& frame) {
         return Checked(Shown<HATISView>(frame, HPageKind::ATIS)->GroupBox(1));
     },
     kBothImages},
    {"ATIS Setup code", HPageId::kAtisSetup,
     [](const CMainFrame& frame) {
         TypeAndEnter(Shown<HATISView>(frame, HPageKind::ATIS)->CodeEdit(),
                      QStringLiteral("9123456789"));
     },
     [](const CMainFrame& frame) {
         return Shown<HATISView>(frame, HPageKind::ATIS)->CodeEdit()->text();
     },
     kBothImages},
    {"SAME Setup code", HPageId::kSameSetup,
     [](const CMainFrame& frame) {
         TypeAndEnter(Shown<HSameCodeView>(frame, HPageKind::SameCode)->CodeEdit(2),
                      QStringLiteral("012345"));
     },
     [](const CMainFrame& frame) {
         return Shown<HSameCodeView>(frame, HPageKind::SameCode)->CodeEdit(2)->text();
     },
     kBothImages},
    {"Weather scan box", HPageId::kWeather,
     [](const CMainFrame& frame) {
         Click(Shown<HWXChannelView>(frame, HPageKind::WXChannel)->ScanBox(0));
     },
     [](const CMainFrame& frame) {
         return Checked(Shown<HWXChannelView>(frame, HPageKind::WXChannel)->ScanBox(0));
     },
     kDefaultImage},
    {"Available CH Group list", HPageId::kAvailableSetup,
     [](const CMainFrame& frame) {
         ChooseOther(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->List(0));
     },
     [](const CMainFrame& frame) {
         return Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->List(0)->currentText();
     },
     kDefaultImage},
    {"Available CH Group enable box", HPageId::kAvailableSetup,
     [](const CMainFrame& frame) {
         Click(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->GroupBox(3));
     },
     [](const CMainFrame& frame) {
         return Checked(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->GroupBox(3));
     },
     kBothImages},
    // A main group: switching it changes the current group as well.
    {"Available CH Group USA box", HPageId::kAvailableSetup,
     [](const CMainFrame& frame) {
         Click(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->GroupBox(0));
     },
     [](const CMainFrame& frame) {
         return Checked(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->GroupBox(0));
     },
     kBothImages},
    {"channel name", HPageId::kFirstUsaChannel + kChannel, NameChannel, ChannelName, kDefaultImage},
    {"channel scan box", HPageId::kFirstUsaChannel + kChannel, ClickChannelScan, ChannelScan,
     kDefaultImage},
    {"CANADA index 0 name", HPageId::kFirstCanadaChannel + kCanadaChannel, NameChannel, ChannelName,
     kBothImages},
    {"CANADA index 0 scan box", HPageId::kFirstCanadaChannel + kCanadaChannel, ClickChannelScan,
     ChannelScan, kBothImages},
    {"CANADA index 0 power list", HPageId::kFirstCanadaChannel + kCanadaChannel,
     [](const CMainFrame& frame) { ChooseOther(ChannelPage(frame)->PowerList()); },
     [](const CMainFrame& frame) { return ChannelPage(frame)->PowerList()->currentText(); },
     kBothImages},
    {"CANADA index 0 scramble list", HPageId::kFirstCanadaChannel + kCanadaChannel,
     [](const CMainFrame& frame) { ChooseOther(ChannelPage(frame)->ScrambleList()); },
     [](const CMainFrame& frame) { return ChannelPage(frame)->ScrambleList()->currentText(); },
     kBothImages},
    {"CANADA channel table name cell", HPageId::kCanada, NameInGrid, NameInGridShown, kBothImages},
};

// A page shown and left without an edit.
struct Visit {
    const char* name;
    int pageId;
    int images;
};

const Visit kVisits[] = {
    {"CANADA index 0", HPageId::kFirstCanadaChannel + kCanadaChannel, kBothImages},
    {"CANADA index 20", HPageId::kFirstCanadaChannel + kChannel, kBothImages},
    {"CANADA index 55", HPageId::kFirstCanadaChannel + HChannelIndividualView::kFixedChannelIndex,
     kBothImages},
    {"USA index 20", HPageId::kFirstUsaChannel + kChannel, kDefaultImage},
    {"CANADA channel table", HPageId::kCanada, kBothImages},
    {"Common Setup", HPageId::kCommonSetup, kBothImages},
    {"DSC Setup", HPageId::kDscSetup, kBothImages},
    {"ATIS Setup", HPageId::kAtisSetup, kBothImages},
    {"SAME Setup", HPageId::kSameSetup, kBothImages},
    {"Weather", HPageId::kWeather, kBothImages},
    {"Available CH Group", HPageId::kAvailableSetup, kBothImages},
};

// An identity code typed short, then completed.
struct ShortCode {
    const char* name;
    int pageId;
    HCodeEdit* (*box)(const CMainFrame& frame);
    const char* typed;
    const char* rest;
};

const ShortCode kShortCodes[] = {
    {"User MMSI of 8 digits", HPageId::kDscSetup,
     [](const CMainFrame& frame) { return Shown<HDSCView>(frame, HPageKind::DSC)->MmsiEdit(); },
     "36612345", "6"},
    {"ATIS code of 9 digits", HPageId::kAtisSetup,
     [](const CMainFrame& frame) { return Shown<HATISView>(frame, HPageKind::ATIS)->CodeEdit(); },
     "912345678", "9"},
    {"SAME code of 5 digits", HPageId::kSameSetup,
     [](const CMainFrame& frame) {
         return Shown<HSameCodeView>(frame, HPageKind::SameCode)->CodeEdit(1);
     },
     "12345", "6"},
};

// Tabs through the shown page: each box the focus leaves takes in what it shows.
void TabThrough(const CMainFrame& frame) {
    FramePart<HPageSplitter>(frame)->ShownView()->setFocus();
    for (int k = 0; k < 12; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// Opens a data file of the image a KH350S radio sent, as File > Open does.
bool OpenRadioImage(HFrameFixture& f) {
    return f.OpenImage(RadioImage(KH350S));
}

// Opening the Edit menu takes the shown page's edits in.
void OpenAndCloseEditMenu(const CMainFrame& frame) {
    QMenu* menu = FramePart<HFrameCommands>(frame)->EditMenu();
    menu->popup(frame.mapToGlobal(QPoint(0, 0)));
    menu->close();
}

} // namespace

void HFormPageEditTest::editCountsAtOnceAndCtrlZUndoesIt_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("radioImage");
    for (const bool radio : {false, true}) {
        for (int k = 0; k < static_cast<int>(std::size(kEdits)); ++k) {
            if ((kEdits[k].images & (radio ? kRadioImage : kDefaultImage)) != 0) {
                QTest::addRow("%s, %s", radio ? "radio image" : "default image", kEdits[k].name)
                    << k << radio;
            }
        }
    }
}

void HFormPageEditTest::editCountsAtOnceAndCtrlZUndoesIt() {
    QFETCH(int, edit);
    QFETCH(bool, radioImage);
    const FormEdit& e = kEdits[edit];
    // A KH350S, so that the DSC and SAME boxes take input.
    HFrameFixture f(false, KH350S);
    f.ShowActive();
    if (radioImage) {
        QVERIFY(OpenRadioImage(f));
    }
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    tree->SelectPage(e.pageId);
    QCOMPARE(tree->SelectedPageId(), e.pageId);
    QAction* undo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditUndo);
    QAction* redo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditRedo);
    QVERIFY(!f.document.IsModified());
    QVERIFY(!undo->isEnabled());
    const QString before = e.shown(*f.frame);

    e.edit(*f.frame);
    const QString after = e.shown(*f.frame);
    QVERIFY2(after != before, qPrintable(after));
    QVERIFY(f.prompt.Messages().isEmpty());
    QVERIFY(f.document.IsModified());
    QVERIFY2(f.frame->windowTitle().contains(QLatin1Char('*')), qPrintable(f.frame->windowTitle()));
    QVERIFY2(undo->isEnabled() && undo->text().startsWith(QStringLiteral("&Undo Edit ")),
             qPrintable(undo->text()));

    // The focus is still in the control just changed, and stays there for the
    // next key after Undo and after Redo from the Edit menu.
    QWidget* control = QApplication::focusWidget();
    QVERIFY(control != nullptr);
    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e.shown(*f.frame), before);
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(!f.document.IsModified());
    QVERIFY2(!f.frame->windowTitle().contains(QLatin1Char('*')),
             qPrintable(f.frame->windowTitle()));
    // The edit was one step, and showing the image it restored is none.
    QVERIFY2(!undo->isEnabled(), qPrintable(undo->text()));
    QVERIFY(redo->isEnabled());
    QCOMPARE(tree->SelectedPageId(), e.pageId);
    OpenAndCloseEditMenu(*f.frame);
    QVERIFY2(!undo->isEnabled(), qPrintable(undo->text()));
    QVERIFY(!f.document.IsModified());

    QMenu* menu = FramePart<HFrameCommands>(*f.frame)->EditMenu();
    menu->popup(f.frame->mapToGlobal(QPoint(0, 0)));
    redo->trigger();
    menu->close();
    QCOMPARE(e.shown(*f.frame), after);
    QVERIFY(f.document.IsModified());
    QVERIFY(f.frame->windowTitle().contains(QLatin1Char('*')));
    QTRY_COMPARE(QApplication::focusWidget(), control);
}

void HFormPageEditTest::visitWithoutAnEditChangesNothing_data() {
    QTest::addColumn<int>("pageId");
    QTest::addColumn<bool>("radioImage");
    for (const bool radio : {false, true}) {
        for (const Visit& visit : kVisits) {
            if ((visit.images & (radio ? kRadioImage : kDefaultImage)) != 0) {
                QTest::addRow("%s, %s", radio ? "radio image" : "default image", visit.name)
                    << visit.pageId << radio;
            }
        }
    }
}

void HFormPageEditTest::visitWithoutAnEditChangesNothing() {
    QFETCH(int, pageId);
    QFETCH(bool, radioImage);
    HFrameFixture f(false, KH350S);
    f.ShowActive();
    if (radioImage) {
        QVERIFY(OpenRadioImage(f));
    }
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    QAction* undo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditUndo);
    tree->SelectPage(pageId);
    QCOMPARE(tree->SelectedPageId(), pageId);

    TabThrough(*f.frame);
    OpenAndCloseEditMenu(*f.frame);
    QVERIFY2(!undo->isEnabled(), qPrintable(undo->text()));
    tree->SelectPage(HPageId::kGeneral);
    QCOMPARE(tree->SelectedPageId(), HPageId::kGeneral);
    QVERIFY(!f.document.IsModified());
    QVERIFY2(!f.frame->windowTitle().contains(QLatin1Char('*')),
             qPrintable(f.frame->windowTitle()));
    QVERIFY2(!undo->isEnabled(), qPrintable(undo->text()));
}

void HFormPageEditTest::refusedCodeKeepsTheEntryAndTheKeyboard_data() {
    QTest::addColumn<int>("code");
    // The key that takes the keyboard away: F6 to the tree, Tab to the next control.
    QTest::addColumn<int>("key");
    for (int k = 0; k < static_cast<int>(std::size(kShortCodes)); ++k) {
        QTest::addRow("%s, F6", kShortCodes[k].name) << k << int(Qt::Key_F6);
        QTest::addRow("%s, Tab", kShortCodes[k].name) << k << int(Qt::Key_Tab);
    }
}

// A refused entry is not thrown away: after the message the keyboard is back
// in the box, which still holds the entry, and finishing it takes the code.
void HFormPageEditTest::refusedCodeKeepsTheEntryAndTheKeyboard() {
    QFETCH(int, code);
    QFETCH(int, key);
    const ShortCode& c = kShortCodes[code];
    HFrameFixture f(false, KH350S);
    f.ShowActive();
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    tree->SelectPage(c.pageId);
    HCodeEdit* box = c.box(*f.frame);
    const HImageBytes before = f.document.Image();
    const QString typed = QString::fromLatin1(c.typed);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key(key));

    QCOMPARE(f.prompt.Messages().size(), 1);
    QCOMPARE(f.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    QVERIFY2(f.prompt.Messages().at(0).text.contains(typed),
             qPrintable(f.prompt.Messages().at(0).text));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), typed);
    QVERIFY(f.document.Image() == before);
    QVERIFY(!f.document.IsModified());

    box->end(false);
    QTest::keyClicks(box, QString::fromLatin1(c.rest));
    QTest::keyClick(box, Qt::Key_Return);
    const QString whole = typed + QString::fromLatin1(c.rest);
    QCOMPARE(box->text(), whole);
    QCOMPARE(f.prompt.Messages().size(), 1);
    QVERIFY(f.document.IsModified());
    tree->SelectPage(HPageId::kGeneral);
    tree->SelectPage(c.pageId);
    QCOMPARE(c.box(*f.frame)->text(), whole);
}

QTEST_MAIN(HFormPageEditTest)
#include "HFormPageEditTest.moc"
