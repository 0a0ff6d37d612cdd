#include "shell/CMainFrame.h"

#include "controls/HAccessibleComboBox.h"
#include "document/CPL46Doc.h"
#include "image/HMemoryImage.h"
#include "log/HLogPrint.h"
#include "navigation/HDocumentPageSource.h"
#include "navigation/HPageId.h"
#include "pages/HATISView.h"
#include "pages/HAvailableChView.h"
#include "pages/HChannelIndividualView.h"
#include "pages/HChannelsView.h"
#include "pages/HCommonView.h"
#include "pages/HDSCView.h"
#include "pages/HGeneralView.h"
#include "pages/HSameCodeView.h"
#include "pages/HWXChannelView.h"
#include "print/HPrintCommands.h"
#include "render/PrintingInProgress.h"
#include "settings/HAppSettings.h"
#include "settings/HRecentFileList.h"
#include "shell/AboutDialog.h"
#include "shell/ConfigurationDialog.h"
#include "shell/HCommandId.h"
#include "shell/HDataFileDrop.h"
#include "shell/HDocumentCommands.h"
#include "shell/HEditHistory.h"
#include "shell/HExchangeCommands.h"
#include "shell/HFrameCommands.h"
#include "shell/HFrameStatusBar.h"
#include "shell/HHelpViewer.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"
#include "shell/HTextBoxCommands.h"
#include "transfer/HRadioTransfer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QScreen>

const QString CMainFrame::kTitle = QStringLiteral("PL46Win for KH250S/350S");
const QString CMainFrame::kMModeTitle = QStringLiteral("PL46Win for KH250S/350S (M)");

namespace {

// The number of the page-show message, as the log has always named it.
constexpr int kPageShowMessage = 0x04FB;

// Help context of a highlighted menu command, as the help file numbers it.
constexpr int kCommandContextBase = 0x10000;

// The first control of a page that takes the keyboard, or the page itself.
QWidget* FirstFocusableIn(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w != nullptr && w != page;
         w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible() &&
            w->isEnabled()) {
            return w;
        }
    }
    return page;
}

} // namespace

CMainFrame::CMainFrame(HAppSettings& settings, CPL46Doc& document, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_document(document),
      m_source(std::make_unique<HDocumentPageSource>(document)),
      m_commands(new HFrameCommands(this)), m_statusBar(new HFrameStatusBar(this)),
      m_tree(new HLeftTreeView(*m_source)), m_splitter(new HPageSplitter(m_tree, this)),
      m_documentCommands(new HDocumentCommands(*this, document, this)),
      m_exchangeCommands(new HExchangeCommands(*this, document, this)),
      m_recentFiles(std::make_unique<HRecentFileList>(settings.IniPath)),
      m_transfer(new HRadioTransfer(*this, document, settings, this)),
      m_history(new HEditHistory(
          document, [this] { UpdateAllViews(); }, this)) {
    setObjectName(QStringLiteral("mainFrame"));
    HAccessibleComboBox::Install();
    setStatusBar(m_statusBar);
    setCentralWidget(m_splitter);
    // Never more than the screen holds, also at a large scale factor: neither
    // the minimum nor the size kept from the last run. The window's frame is
    // not known before it shows, so part of the screen is left for it.
    QSize minimum(kMinimumWidth, kMinimumHeight);
    QSize size(m_settings.Width, m_settings.Height);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QSize room = screen->availableGeometry().size() * kScreenShare;
        minimum = minimum.boundedTo(room);
        size = size.boundedTo(room);
    }
    setMinimumSize(minimum);
    resize(size);
    if (screen != nullptr) {
        move(screen->availableGeometry().center() - rect().center());
    }
    setAcceptDrops(true);
    CreatePages();
    m_print = new HPrintCommands(
        *this, [this]() -> QPrinter& { return Printer(); }, document,
        [this] { CommitShownPage(); });

    ConnectCommands();
    connect(m_history, &HEditHistory::changed, this, &CMainFrame::ShowHistory);
    // The Edit menu lists the grid's bulk edits, so the grid is made when the
    // menu first opens if it was not shown before.
    connect(m_commands->EditMenu(), &QMenu::aboutToShow, this,
            [this] { m_splitter->GetView(ViewNumber(HPageKind::Channels)); });
    // Opening the Edit menu takes the shown page's edits in, so that Undo names them.
    connect(m_commands->EditMenu(), &QMenu::aboutToShow, this, &CMainFrame::RecordShownPageEdits);
    // After the shown page's edits are taken in, the box typed in offers its text.
    new HTextBoxCommands(m_commands->EditMenu(), m_splitter);
    connect(m_tree, &HLeftTreeView::pageSelected, this, &CMainFrame::SwitchPage);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->installEventFilter(this);
    }
    if (!m_settings.IniPath.empty()) {
        m_recentFiles->Load();
    }
    ShowRecentFiles();
    UpdateAllViews();
    RestartHistory();
}

CMainFrame::~CMainFrame() {
    // An edit box left open commits as it goes; nothing is left to tell.
    for (HPageView* page : m_splitter->MadeViews()) {
        page->blockSignals(true);
    }
    // The size as resize() takes it back at the next start, so that the window
    // does not grow by its frame on every run.
    m_settings.Width = width();
    m_settings.Height = height();
    m_settings.Save(m_recentFiles->Values());
}

void CMainFrame::ShowRecentFiles() {
    QStringList paths;
    for (const std::string& path : m_recentFiles->Paths()) {
        paths << QString::fromStdString(path);
    }
    m_commands->SetRecentFiles(paths);
}

void CMainFrame::AddRecentFile(const std::string& path) {
    m_recentFiles->Add(path);
    ShowRecentFiles();
}

void CMainFrame::RemoveRecentFile(const std::string& path) {
    m_recentFiles->Remove(path);
    ShowRecentFiles();
}

std::string CMainFrame::RecentFile(int index) const {
    const std::vector<std::string>& paths = m_recentFiles->Paths();
    return index >= 0 && index < static_cast<int>(paths.size())
               ? paths[static_cast<std::size_t>(index)]
               : std::string();
}

template <class View> void CMainFrame::AddPage(HPageKind kind) {
    m_viewNumbers[kind] = m_splitter->AddView([this] {
        HPageView* page = new View;
        ConnectPage(page);
        return page;
    });
}

void CMainFrame::CreatePages() {
    // This order gives the view numbers 1 to 9. Each page is made when first
    // shown; General is shown first.
    AddPage<HAvailableChView>(HPageKind::AvailableCh);
    AddPage<HCommonView>(HPageKind::Common);
    AddPage<HDSCView>(HPageKind::DSC);
    AddPage<HATISView>(HPageKind::ATIS);
    AddPage<HSameCodeView>(HPageKind::SameCode);
    AddPage<HWXChannelView>(HPageKind::WXChannel);
    AddPage<HChannelsView>(HPageKind::Channels);
    AddPage<HChannelIndividualView>(HPageKind::ChannelIndividual);
    AddPage<HGeneralView>(HPageKind::General);
    m_splitter->ShowView(ViewNumber(HPageKind::General));
}

void CMainFrame::ConnectPage(HPageView* page) {
    page->SetDocument(&m_document);
    connect(page, &HPageView::channelLabelChanged, m_tree, &HLeftTreeView::UpdateChannelLabel);
    connect(page, &HPageView::selectChannelPage, this, &CMainFrame::OnSelectChannelPage);
    connect(page, &HPageView::rebuildPageTree, m_tree, &HLeftTreeView::RebuildKeepingSelection);
    connect(page, &HPageView::edited, this, [this](const QString& what) {
        m_history->Record(what.isEmpty() ? ShownPageEditName() : what);
        ShowModified();
    });
    // A page's edits reach the document when it stores them.
    connect(page, &HPageView::pageLeft, this, &CMainFrame::ShowModified);
    connect(page, &HPageView::committed, this, &CMainFrame::ShowModified);
    if (auto* grid = qobject_cast<HChannelsView*>(page)) {
        m_commands->EditMenu()->addSeparator();
        m_commands->EditMenu()->addActions(grid->EditActions());
    }
    // A page made late shows the document as it is by then.
    page->DocumentUpdated();
}

QPrinter& CMainFrame::Printer() const {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

int CMainFrame::ViewNumber(HPageKind kind) const {
    const auto it = m_viewNumbers.find(kind);
    return it == m_viewNumbers.end() ? 0 : it->second;
}

void CMainFrame::SwitchPage(int pageId) {
    const std::optional<HPageTarget> target = HPageTarget::Of(pageId);
    if (!target) {
        return;
    }
    // The shown page stores its edits first, also when it is the target itself.
    // Leaving takes the keyboard from the box typed in, so that the box
    // commits; a page shown again, as after Undo, gives it back, so that the
    // next key (Ctrl+Z again, an arrow key) goes where the user was, also when
    // Undo came from the Edit menu.
    HPageView* shown = m_splitter->ShownView();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (shown != nullptr) {
        shown->PageLeave();
        m_history->Record(ShownPageEditName());
    }
    m_shownPageId = pageId;
    const int viewNumber = ViewNumber(target->kind);
    m_splitter->ShowView(viewNumber);
    HPageView* view = m_splitter->GetView(viewNumber);
    if (target->sendShow) {
        HPageShowData data;
        if (target->channelIndex >= 0) {
            data.channel = m_source->Channel(target->groupId, target->channelIndex);
        } else if (target->groupId >= 0) {
            data.table = m_source->ChannelTable(target->groupId);
        }
        view->PageShow(data);
    }
    if (view == shown && focused != nullptr && view->isAncestorOf(focused) &&
        focused->isVisible() && focused->isEnabled()) {
        focused->setFocus(Qt::OtherFocusReason);
    }
    PL46_LOG(4, "[%s]%03d", "SendMessage", kPageShowMessage);
}

void CMainFrame::UpdateAllViews() {
    // Every page shows the document as it is now before the tree shows the
    // same page again, so that leaving that page stores nothing stale.
    SetDocumentTitle(QString::fromStdString(m_document.Title()));
    ShowProductType();
    // Pages not made yet show the document when they are.
    for (HPageView* page : m_splitter->MadeViews()) {
        page->DocumentUpdated();
    }
    m_tree->RebuildKeepingSelection();
    // A page that is gone (its group was switched off) gives way to General.
    if (m_shownPageId != 0 && m_tree->ItemOfPage(m_shownPageId) == nullptr) {
        ShowPage(HPageId::kGeneral);
    }
}

void CMainFrame::CommitShownPage() {
    if (HPageView* shown = m_splitter->ShownView()) {
        shown->Commit();
    }
}

void CMainFrame::RecordEdit(const std::string& what) {
    m_history->Record(QString::fromStdString(what));
}

void CMainFrame::ShowStatus(const QString& text) {
    // Long enough to read; the next menu prompt takes its place anyway.
    constexpr int kShownMilliseconds = 15000;
    m_statusBar->showMessage(text, kShownMilliseconds);
}

void CMainFrame::RestartHistory() {
    m_history->Restart();
}

QString CMainFrame::ShownPageEditName() const {
    const QTreeWidgetItem* item = m_tree->ItemOfPage(m_shownPageId);
    return QStringLiteral("Edit ") + (item != nullptr ? item->text(0) : windowTitle());
}

void CMainFrame::RecordShownPageEdits() {
    CommitShownPage();
    m_history->Record(ShownPageEditName());
}

void CMainFrame::ShowHistory() {
    QAction* undo = m_commands->Action(HCommandId::kEditUndo);
    undo->setEnabled(m_history->CanUndo());
    undo->setText(m_history->CanUndo() ? QStringLiteral("&Undo ") + m_history->UndoText()
                                       : QStringLiteral("&Undo"));
    QAction* redo = m_commands->Action(HCommandId::kEditRedo);
    redo->setEnabled(m_history->CanRedo());
    redo->setText(m_history->CanRedo() ? QStringLiteral("&Redo ") + m_history->RedoText()
                                       : QStringLiteral("&Redo"));
}

void CMainFrame::ShowProductType() {
    const HRadioModel& model = HRadioModels::Of(m_document.GetProductType());
    m_commands->CheckProductType(model.type);
    m_statusBar->ShowProductType(QString::fromLatin1(model.name));
}

void CMainFrame::ShowPage(int pageId) {
    // Through the tree, so that tree and page stay in step; the page shown
    // already is left and shown again, which stores its edits.
    if (m_tree->ItemOfPage(pageId) == nullptr || m_tree->SelectedPageId() == pageId) {
        SwitchPage(pageId);
    } else {
        m_tree->SelectPage(pageId);
    }
}

void CMainFrame::SetDocumentTitle(const QString& title) {
    m_documentTitle = title;
    ShowModified();
}

void CMainFrame::ShowModified() {
    const QString changed = m_document.IsModified() ? QStringLiteral("*") : QString();
    setWindowTitle(m_documentTitle + changed + QStringLiteral(" - ") +
                   (m_settings.MMode ? kMModeTitle : kTitle));
}

void CMainFrame::BringToFront() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
    // A dialog open in front of the window comes along.
    if (QWidget* popup = QApplication::activeModalWidget()) {
        popup->raise();
        popup->activateWindow();
    }
}

bool CMainFrame::WinHelp(const HHelpRequest& request) {
    const bool topicAllowed = request.context == HHelpRequest::kGetStarted ||
                              request.context == HHelpRequest::kCommonProblems;
    if (request.kind == HHelpRequest::Kind::Context && !topicAllowed) {
        return false;
    }
    return ShowHelp(request);
}

bool CMainFrame::ShowHelp(const HHelpRequest& request) {
    if (m_help == nullptr) {
        m_help = new HHelpViewer(this);
    }
    return m_help->Show(request);
}

void CMainFrame::ConnectCommands() {
    using namespace HCommandId;
    const auto on = [this](int commandId, auto* receiver, auto handler) {
        connect(m_commands->Action(commandId), &QAction::triggered, receiver, handler);
    };
    HDocumentCommands* document = m_documentCommands;
    on(kFileNew, document, &HDocumentCommands::FileNew);
    on(kFileOpen, document, &HDocumentCommands::FileOpen);
    on(kFileSave, document, &HDocumentCommands::FileSave);
    on(kFileSaveAs, document, &HDocumentCommands::FileSaveAs);
    on(kFileExportCsv, m_exchangeCommands, &HExchangeCommands::ExportCsv);
    on(kFileImportCsv, m_exchangeCommands, &HExchangeCommands::ImportCsv);
    on(kFileCompareWith, m_exchangeCommands, &HExchangeCommands::CompareWith);
    for (const HRadioModel& model : HRadioModels::All()) {
        on(ProductTypeCommand(model.type), document,
           [document, type = model.type] { document->ChangeProductType(type); });
    }
    for (int i = 0; i < kRecentFileCount; ++i) {
        on(kFirstRecentFile + i, document, [document, i] { document->OpenRecent(i); });
    }
    on(kFilePrint, m_print, &HPrintCommands::FilePrint);
    on(kFilePrintPreview, m_print, &HPrintCommands::FilePrintPreview);
    on(kFilePrintSetup, this, &CMainFrame::OnFilePrintSetup);
    on(kEditUndo, this, [this] {
        RecordShownPageEdits();
        m_history->Undo();
    });
    on(kEditRedo, this, [this] {
        RecordShownPageEdits();
        m_history->Redo();
    });
    on(kConfigure, this, &CMainFrame::OnConfigure);
    on(kExit, this, &QWidget::close);
    for (int id : {kUpload, kToolUpload}) {
        on(id, this, [this] { m_transfer->Run(HTransferDirection::Upload); });
    }
    for (int id : {kDownload, kToolDownload}) {
        on(id, this, [this] { m_transfer->Run(HTransferDirection::Download); });
    }
    on(kRadioCompare, m_transfer, &HRadioTransfer::CompareWithRadio);
    for (int id : {kHelpTopics, kToolHelpTopics}) {
        on(id, this, [this] { WinHelp(HHelpRequest::Contents()); });
    }
    on(kGetStarted, this, [this] { WinHelp(HHelpRequest::Topic(HHelpRequest::kGetStarted)); });
    on(kCommonProblems, this,
       [this] { WinHelp(HHelpRequest::Topic(HHelpRequest::kCommonProblems)); });
    on(kAbout, this, &CMainFrame::OnAbout);
    on(kPageHelp, this, [this] { WinHelp(HHelpRequest::Page(m_shownPageId)); });
    for (int id : {kNextPane, kPreviousPane}) {
        on(id, this, &CMainFrame::MoveFocusToOtherPane);
    }
}

void CMainFrame::OnConfigure() {
    ConfigurationDialog dialog(m_settings, this);
    connect(&dialog, &ConfigurationDialog::helpRequested, this, &CMainFrame::ShowHelp);
    dialog.exec();
}

void CMainFrame::OnAbout() {
    AboutDialog about(this);
    connect(&about, &AboutDialog::helpRequested, this, &CMainFrame::ShowHelp);
    about.exec();
}

void CMainFrame::OnFilePrintSetup() {
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void CMainFrame::MoveFocusToOtherPane() {
    if (m_tree->hasFocus()) {
        if (HPageView* page = m_splitter->ShownView()) {
            FirstFocusableIn(page)->setFocus(Qt::OtherFocusReason);
        }
    } else {
        m_tree->setFocus(Qt::OtherFocusReason);
    }
}

void CMainFrame::OnSelectChannelPage(int groupCode, int channelIndex) {
    m_tree->SelectPage(HPageTarget::PageIdOfChannel(groupCode, channelIndex));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Closing while the report is shown ends the preview without a question;
    // the window stays, as closing it unasked would drop unsaved edits.
    if (PrintingInProgress::IsSet()) {
        m_print->EndPreview();
        event->ignore();
        return;
    }
    // A Yes whose Save As is cancelled or fails keeps the window, and the edits, open.
    if (!m_documentCommands->QueryClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // F1 on a highlighted menu command asks for that command's topic; the help
    // filter lets only Get Started and Common Problems through.
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (QAction* action = menu->activeAction()) {
            const int commandId = action->property("commandId").toInt();
            if (commandId != 0 && WinHelp(HHelpRequest::Topic(kCommandContextBase + commandId))) {
                menu->close();
            }
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!HDataFileDrop::FileOf(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QString path = HDataFileDrop::FileOf(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The drop ends before the questions of Open come up.
    QMetaObject::invokeMethod(
        this, [this, path] { m_documentCommands->OpenPath(path); }, Qt::QueuedConnection);
}
