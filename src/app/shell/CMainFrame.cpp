#include "shell/CMainFrame.h"

#include "document/CPL46Doc.h"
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
#include "shell/HFrameCommands.h"
#include "shell/HFrameStatusBar.h"
#include "shell/HHelpViewer.h"
#include "shell/HLeftTreeView.h"
#include "shell/HPageSplitter.h"
#include "transfer/HRadioTransfer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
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
      m_documentCommands(new HDocumentCommands(*this, document)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_recentFiles(std::make_unique<HRecentFileList>(settings.IniPath)),
      m_transfer(std::make_unique<HRadioTransfer>(*this, document, settings)) {
    setObjectName(QStringLiteral("mainFrame"));
    setStatusBar(m_statusBar);
    setCentralWidget(m_splitter);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const HAppSettings::WindowSize size = m_settings.LoadWindowSize();
    resize(size.width, size.height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    setAcceptDrops(true);
    CreatePages();
    m_print = new HPrintCommands(*this, *m_printer, document, [this] { CommitShownPage(); });

    connect(m_commands, &HFrameCommands::triggered, this, &CMainFrame::OnCommand);
    connect(m_tree, &HLeftTreeView::pageSelected, this, &CMainFrame::SwitchPage);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->installEventFilter(this);
    }
    if (!m_settings.IniPath.empty()) {
        m_recentFiles->Load();
    }
    ShowRecentFiles();
    UpdateAllViews();
}

CMainFrame::~CMainFrame() {
    // The size as resize() takes it back at the next start, so that the window
    // does not grow by its frame on every run.
    m_settings.SaveSerial();
    m_settings.SaveWindowSize({width(), height()});
    if (!m_settings.IniPath.empty()) {
        m_recentFiles->Save();
    }
}

void CMainFrame::ShowRecentFiles() {
    QStringList paths;
    for (const std::string& path : m_recentFiles->Paths()) {
        paths << QString::fromStdString(path);
    }
    m_commands->SetRecentFiles(paths);
}

void CMainFrame::CreatePages() {
    // This order gives the view numbers 1 to 9; the last one added is shown first.
    AddPage(HPageKind::AvailableCh, new HAvailableChView);
    AddPage(HPageKind::Common, new HCommonView);
    AddPage(HPageKind::DSC, new HDSCView);
    AddPage(HPageKind::ATIS, new HATISView);
    AddPage(HPageKind::SameCode, new HSameCodeView);
    AddPage(HPageKind::WXChannel, new HWXChannelView);
    AddPage(HPageKind::Channels, new HChannelsView);
    AddPage(HPageKind::ChannelIndividual, new HChannelIndividualView);
    AddPage(HPageKind::General, new HGeneralView);
}

void CMainFrame::AddPage(HPageKind kind, HPageView* page) {
    page->SetDocument(&m_document);
    m_viewNumbers[kind] = m_splitter->AddView(page);
    connect(page, &HPageView::channelLabelChanged, m_tree, &HLeftTreeView::UpdateChannelLabel);
    connect(page, &HPageView::selectChannelPage, this, &CMainFrame::OnSelectChannelPage);
    connect(page, &HPageView::rebuildPageTree, m_tree, &HLeftTreeView::RebuildKeepingSelection);
    // A page's edits reach the document when it stores them.
    connect(page, &HPageView::pageLeft, this, &CMainFrame::ShowModified);
    connect(page, &HPageView::committed, this, &CMainFrame::ShowModified);
}

HPageView* CMainFrame::Page(HPageKind kind) const {
    return m_splitter->GetView(ViewNumber(kind));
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
    if (HPageView* shown = m_splitter->ShownView()) {
        shown->PageLeave();
    }
    const int viewNumber = ViewNumber(target->kind);
    m_splitter->ShowView(viewNumber);
    if (target->sendShow) {
        HPageShowData data;
        if (target->channelIndex >= 0) {
            data.channel = m_source->Channel(target->groupId, target->channelIndex);
        } else if (target->groupId >= 0) {
            data.table = m_source->ChannelTable(target->groupId);
        }
        m_splitter->GetView(viewNumber)->PageShow(data);
    }
    PL46_LOG(4, "[%s]%03d", "SendMessage", kPageShowMessage);
}

void CMainFrame::UpdateAllViews() {
    SetDocumentTitle(QString::fromStdString(m_document.Title()));
    ShowProductType();
    m_tree->BuildTree();
    for (const auto& entry : m_viewNumbers) {
        m_splitter->GetView(entry.second)->DocumentUpdated();
    }
}

void CMainFrame::CommitShownPage() {
    if (HPageView* shown = m_splitter->ShownView()) {
        shown->Commit();
    }
}

void CMainFrame::ShowProductType() {
    m_commands->CheckProductType(m_document.GetProductType());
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

void CMainFrame::OnCommand(int commandId) {
    switch (commandId) {
    case HCommandId::kConfigure:
        OnConfigure();
        break;
    case HCommandId::kGetStarted:
    case HCommandId::kCommonProblems:
    case HCommandId::kAbout:
        OnHelpCommand(commandId);
        break;
    case HCommandId::kHelpTopics:
    case HCommandId::kToolHelpTopics:
        WinHelp(HHelpRequest::Contents());
        break;
    case HCommandId::kFilePrint:
        m_print->FilePrint();
        break;
    case HCommandId::kFilePrintPreview:
        m_print->FilePrintPreview();
        break;
    case HCommandId::kFilePrintSetup:
        OnFilePrintSetup();
        break;
    case HCommandId::kNextPane:
    case HCommandId::kPreviousPane:
        MoveFocusToOtherPane();
        break;
    case HCommandId::kExit:
        close();
        break;
    case HCommandId::kUpload:
    case HCommandId::kToolUpload:
        m_transfer->Run(HRadioTransfer::kUpload);
        break;
    case HCommandId::kDownload:
    case HCommandId::kToolDownload:
        m_transfer->Run(HRadioTransfer::kDownload);
        break;
    case HCommandId::kFileNew:
        m_documentCommands->FileNew();
        break;
    case HCommandId::kFileOpen:
        m_documentCommands->FileOpen();
        break;
    case HCommandId::kFileSave:
        m_documentCommands->FileSave();
        break;
    case HCommandId::kFileSaveAs:
        m_documentCommands->FileSaveAs();
        break;
    case HCommandId::kProductKH250S:
    case HCommandId::kProductKH350S:
        m_documentCommands->ChangeProductType(commandId - HCommandId::kProductKH250S);
        break;
    default:
        if (commandId >= HCommandId::kFirstRecentFile &&
            commandId < HCommandId::kFirstRecentFile + HCommandId::kRecentFileCount) {
            m_documentCommands->OpenRecent(commandId - HCommandId::kFirstRecentFile);
        }
        break;
    }
}

void CMainFrame::OnConfigure() {
    ConfigurationDialog dialog(m_settings, this);
    connect(&dialog, &ConfigurationDialog::helpRequested, this, &CMainFrame::ShowHelp);
    dialog.exec();
}

void CMainFrame::OnHelpCommand(int commandId) {
    switch (commandId) {
    case HCommandId::kGetStarted:
        WinHelp(HHelpRequest::Topic(HHelpRequest::kGetStarted));
        break;
    case HCommandId::kCommonProblems:
        WinHelp(HHelpRequest::Topic(HHelpRequest::kCommonProblems));
        break;
    case HCommandId::kAbout: {
        AboutDialog about(this);
        connect(&about, &AboutDialog::helpRequested, this, &CMainFrame::ShowHelp);
        about.exec();
        break;
    }
    default:
        break;
    }
}

void CMainFrame::OnFilePrintSetup() {
    QPageSetupDialog dialog(m_printer.get(), this);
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
