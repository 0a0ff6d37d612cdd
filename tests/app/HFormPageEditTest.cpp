#include "HFrameFixture.h"
#include "HFramePart.h"
#include "controls/HChannelEdit.h"
#include "controls/HCodeEdit.h"
#include "controls/HListCombo.h"
#include "controls/HValueListCombo.h"
#include "navigation/HPageId.h"
#include "pages/HATISView.h"
#include "pages/HAvailableChView.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HCommonView.h"
#include "pages/HDSCView.h"
#include "pages/HSameCodeView.h"
#include "pages/HWXChannelView.h"
#include "shell/HCommandId.h"
#include "shell/HFrameCommands.h"
#include "shell/HLeftTreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

// An edit on a form page counts the moment it is made: the title marks the
// document changed and Ctrl+Z takes the edit back, without leaving the page.
class HFormPageEditTest : public QObject {
    Q_OBJECT

  private slots:
    void editCountsAtOnceAndCtrlZUndoesIt_data();
    void editCountsAtOnceAndCtrlZUndoesIt();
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

// One change on one page, leaving the focus in the control changed.
struct FormEdit {
    const char* name;
    int pageId;
    void (*edit)(const CMainFrame& frame);
};

// Channel 16, enabled in every default image.
constexpr int kChannel = 20;

const FormEdit kEdits[] = {
    {"Common Setup list", HPageId::kCommonSetup,
     [](const CMainFrame& frame) {
         ChooseOther(Shown<HCommonView>(frame, HPageKind::Common)->List(0));
     }},
    {"DSC Setup MMSI", HPageId::kDscSetup,
     [](const CMainFrame& frame) {
         TypeAndEnter(Shown<HDSCView>(frame, HPageKind::DSC)->MmsiEdit(),
                      QStringLiteral("366123456"));
     }},
    {"ATIS Setup group box", HPageId::kAtisSetup,
     [](const CMainFrame& frame) { Click(Shown<HATISView>(frame, HPageKind::ATIS)->GroupBox(1)); }},
    {"ATIS Setup code", HPageId::kAtisSetup,
     [](const CMainFrame& frame) {
         TypeAndEnter(Shown<HATISView>(frame, HPageKind::ATIS)->CodeEdit(),
                      QStringLiteral("9123456789"));
     }},
    {"SAME Setup code", HPageId::kSameSetup,
     [](const CMainFrame& frame) {
         TypeAndEnter(Shown<HSameCodeView>(frame, HPageKind::SameCode)->CodeEdit(2),
                      QStringLiteral("012345"));
     }},
    {"Weather scan box", HPageId::kWeather,
     [](const CMainFrame& frame) {
         Click(Shown<HWXChannelView>(frame, HPageKind::WXChannel)->ScanBox(0));
     }},
    {"Available CH Group list", HPageId::kAvailableSetup,
     [](const CMainFrame& frame) {
         ChooseOther(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->List(0));
     }},
    {"Available CH Group enable box", HPageId::kAvailableSetup,
     [](const CMainFrame& frame) {
         Click(Shown<HAvailableChView>(frame, HPageKind::AvailableCh)->GroupBox(3));
     }},
    {"channel name", HPageId::kFirstUsaChannel + kChannel,
     [](const CMainFrame& frame) {
         TypeAndEnter(
             Shown<HChannelIndividualView>(frame, HPageKind::ChannelIndividual)->NameEdit(),
             QStringLiteral("TUG"));
     }},
    {"channel scan box", HPageId::kFirstUsaChannel + kChannel,
     [](const CMainFrame& frame) {
         Click(Shown<HChannelIndividualView>(frame, HPageKind::ChannelIndividual)->ScanBox());
     }},
};

} // namespace

void HFormPageEditTest::editCountsAtOnceAndCtrlZUndoesIt_data() {
    QTest::addColumn<int>("edit");
    for (int k = 0; k < static_cast<int>(std::size(kEdits)); ++k) {
        QTest::newRow(kEdits[k].name) << k;
    }
}

void HFormPageEditTest::editCountsAtOnceAndCtrlZUndoesIt() {
    QFETCH(int, edit);
    const FormEdit& e = kEdits[edit];
    // A KH350S, so that the DSC and SAME boxes take input.
    HFrameFixture f(false, KH350S);
    f.ShowActive();
    HLeftTreeView* tree = FramePart<HLeftTreeView>(*f.frame);
    tree->SelectPage(e.pageId);
    QCOMPARE(tree->SelectedPageId(), e.pageId);
    QAction* undo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditUndo);
    QAction* redo = FramePart<HFrameCommands>(*f.frame)->Action(HCommandId::kEditRedo);
    QVERIFY(!f.document.IsModified());
    QVERIFY(!undo->isEnabled());

    e.edit(*f.frame);
    QVERIFY(f.prompt.Messages().isEmpty());
    QVERIFY(f.document.IsModified());
    QVERIFY2(f.frame->windowTitle().contains(QLatin1Char('*')), qPrintable(f.frame->windowTitle()));
    QVERIFY2(undo->isEnabled() && undo->text().startsWith(QStringLiteral("&Undo Edit ")),
             qPrintable(undo->text()));

    // The focus is still in the control just changed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!f.document.IsModified());
    QVERIFY2(!f.frame->windowTitle().contains(QLatin1Char('*')),
             qPrintable(f.frame->windowTitle()));
    QVERIFY(redo->isEnabled());
    QCOMPARE(tree->SelectedPageId(), e.pageId);

    redo->trigger();
    QVERIFY(f.document.IsModified());
    QVERIFY(f.frame->windowTitle().contains(QLatin1Char('*')));
}

QTEST_MAIN(HFormPageEditTest)
#include "HFormPageEditTest.moc"
