/*
 * Builds the main window's actions, menus and toolbar from a table of command rows keyed by
 * command id. The constructor first makes one action per table row and per recent-file slot,
 * storing each in m_actions, then assembles menus and the toolbar from id lists in which 0 stands
 * for a separator; Action looks ids up there, so every id listed must have been made first.
 * Recent-file actions start hidden and get their text and path from SetRecentFiles, while a
 * disabled placeholder stands in when the list is empty. The two product-type actions sit in one
 * action group, which CheckProductType drives.
 */
#include "shell/HFrameCommands.h"

#include "shell/HCommandId.h"

#include <QActionGroup>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

using namespace HCommandId;

// Marks a menu separator in the layouts below.
constexpr int kSeparator = 0;

// One command's menu text (with & mnemonic), shortcut text, prompt and icon name; empty strings
// mean none.
struct CommandRow {
    int id;
    const char* text;
    const char* shortcut;
    const char* prompt; // status-bar prompt, then "\n" and the tool tip
    const char* icon;   // resource name under :/icons, or empty
};

// Each row becomes one action in the constructor; ids not listed here, such as the recent-file
// slots, get an action without text from MakeAction.
constexpr CommandRow kCommands[] = {
    {kFileNew, "&New", "Ctrl+N", "Create a new document\nNew", "new"},
    {kFileOpen, "&Open...", "Ctrl+O", "Open an existing document\nOpen", "open"},
    {kFileSave, "&Save", "Ctrl+S", "Save the active document\nSave", "save"},
    {kFileSaveAs, "Save &As...", "", "Save the active document with a new name\nSave As", ""},
    {kFileExportCsv, "&Export CSV...", "", "Write every channel into a CSV file\nExport CSV", ""},
    {kFileImportCsv, "&Import CSV...", "", "Apply the channels of a CSV file\nImport CSV", ""},
    {kFileCompareWith, "Co&mpare With...", "",
     "List the settings in which a data file differs\nCompare With", ""},
    {kFilePrint, "&Print...", "Ctrl+P", "Print the active document\nPrint", "print"},
    {kFilePrintPreview, "Print Pre&view", "", "Display full pages\nPrint Preview", ""},
    {kFilePrintSetup, "P&rint Setup...", "", "Change the printer and printing options\nPrint Setup",
     ""},
    {kEditUndo, "&Undo", "Ctrl+Z", "Undo the last action\nUndo", ""},
    {kEditRedo, "&Redo", "Ctrl+Y", "Redo the previously undone action\nRedo", ""},
    {kConfigure, "&Configure", "", "Configure PL46", ""},
    {kExit, "E&xit", "", "Quit the application; prompts to save documents\nExit", ""},
    {kUpload, "&Upload", "", "Read data from radio\nUpload", "upload"},
    {kDownload, "&Download", "", "Program radio with data\nDownload", "download"},
    {kRadioCompare, "&Compare With Radio", "",
     "List the settings in which the radio differs\nCompare With Radio", ""},
    {kToolUpload, "Upload", "", "Read data from radio\nUpload", "upload"},
    {kToolDownload, "Download", "", "Program radio with data\nDownload", "download"},
    {kProductKH250S, "KH&250S", "", "", ""},
    {kProductKH350S, "KH&350S", "", "", ""},
    {kHelpTopics, "&Help Topics", "", "List Help topics\nHelp Topics", "help"},
    {kToolHelpTopics, "Help Topics", "", "List Help topics\nHelp Topics", "help"},
    {kGetStarted, "&Get Started", "", "Overview features and options on PL46\nGet Started", ""},
    {kCommonProblems, "&Common Problems", "",
     "Solutions to the common problems of programming the radio\nCommon Problems", ""},
    {kAbout, "&About PL46...", "", "Information on PL46\nAbout PL46...", ""},
    {kPageHelp, "Help on This Page", "F1", "Help on the page shown", ""},
    {kNextPane, "Next Pane", "F6", "", ""},
    {kPreviousPane, "Previous Pane", "Shift+F6", "", ""},
};

// Linear search over the table; null for an id without a row.
const CommandRow* FindRow(int id) {
    for (const CommandRow& row : kCommands) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

HFrameCommands::HFrameCommands(QMainWindow* frame) : QObject(frame), m_frame(frame) {
    // Every action must exist before AddMenu and the toolbar loop look them up, since Action
    // returns null for unknown ids.
    for (const CommandRow& row : kCommands) {
        MakeAction(row.id);
    }
    // The slots take ids kFirstRecentFile through kFirstRecentFile + 3, which have no table row,
    // so their text comes only from SetRecentFiles.
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* recent = MakeAction(kFirstRecentFile + i);
        recent->setStatusTip(QStringLiteral("Open this document"));
        recent->setVisible(false);
    }
    // The placeholder stays visible until SetRecentFiles is given a non-empty list.
    m_recentPlaceholder = new QAction(QStringLiteral("Recent File"), this);
    m_recentPlaceholder->setEnabled(false);

    m_fileMenu = AddMenu(QStringLiteral("&File"),
                         {kFileNew, kFileOpen, kFileSave, kFileSaveAs, kSeparator, kFileExportCsv,
                          kFileImportCsv, kFileCompareWith, kSeparator, kFilePrint,
                          kFilePrintPreview, kFilePrintSetup, kSeparator, kConfigure, kSeparator});
    m_fileMenu->addAction(m_recentPlaceholder);
    for (int i = 0; i < kRecentFileCount; ++i) {
        m_fileMenu->addAction(Action(kFirstRecentFile + i));
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(kExit));
    m_editMenu = AddMenu(QStringLiteral("&Edit"), {kEditUndo, kEditRedo});
    AddMenu(QStringLiteral("&Radio"), {kUpload, kDownload, kSeparator, kRadioCompare});
    AddMenu(QStringLiteral("&Product Type"), {kProductKH250S, kProductKH350S});
    m_helpMenu = AddMenu(QStringLiteral("&Help"),
                         {kHelpTopics, kGetStarted, kCommonProblems, kSeparator, kAbout});

    // QActionGroup is exclusive by default, so checking one product type unchecks the other.
    m_productGroup = new QActionGroup(this);
    for (int id : {kProductKH250S, kProductKH350S}) {
        Action(id)->setCheckable(true);
        m_productGroup->addAction(Action(id));
    }
    // Pane switching and the page's help work from anywhere in the window
    // without a menu item.
    frame->addAction(Action(kPageHelp));
    frame->addAction(Action(kNextPane));
    frame->addAction(Action(kPreviousPane));

    m_toolBar = new QToolBar(QStringLiteral("Toolbar"), frame);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    for (int id : {kFileNew, kFileOpen, kSeparator, kFileSave, kSeparator, kFilePrint, kSeparator,
                   kToolUpload, kToolDownload, kSeparator, kToolHelpTopics}) {
        if (id == kSeparator) {
            m_toolBar->addSeparator();
        } else {
            // A button shows no text: its tip says what it does, and its key.
            QAction* action = Action(id);
            // Example: Save gives "Save: Save the active document (Ctrl+S)", the key in the
            // platform's native notation; buttons without a shortcut get just "tip: status".
            QString tip = action->toolTip() + QStringLiteral(": ") + action->statusTip();
            if (!action->shortcut().isEmpty()) {
                tip += QStringLiteral(" (%1)").arg(
                    action->shortcut().toString(QKeySequence::NativeText));
            }
            action->setToolTip(tip);
            m_toolBar->addAction(action);
        }
    }
    frame->addToolBar(Qt::TopToolBarArea, m_toolBar);
}

HFrameCommands::~HFrameCommands() = default;

// Callers in this file use the result directly, so they rely on the id having been made in the
// constructor.
QAction* HFrameCommands::Action(int commandId) const {
    const auto it = m_actions.find(commandId);
    return it == m_actions.end() ? nullptr : it->second;
}

// Paths beyond kRecentFileCount are not shown; slots past the list's end are hidden and their data
// cleared.
void HFrameCommands::SetRecentFiles(const QStringList& paths) {
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* recent = Action(kFirstRecentFile + i);
        const bool used = i < paths.size();
        recent->setVisible(used);
        recent->setData(used ? paths.at(i) : QString());
        if (used) {
            // Ampersands in a path must not turn into mnemonics.
            QString shown = QDir::toNativeSeparators(paths.at(i));
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // Example: C:/a&b.L46 in the first slot becomes "&1 C:\a&&b.L46" on Windows, so the
            // digit is the mnemonic and the ampersand shows as itself.
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        }
    }
    // The placeholder shows only when there is no recent file to list.
    m_recentPlaceholder->setVisible(paths.isEmpty());
}

void HFrameCommands::CheckProductType(int productType) {
    // Only 1 selects KH350S; any other value, 0 included, checks KH250S, and the exclusive group
    // clears the other.
    Action(productType == 1 ? kProductKH350S : kProductKH250S)->setChecked(true);
}

QAction* HFrameCommands::MakeAction(int commandId) {
    auto* action = new QAction(this);
    // Lets F1 on a highlighted menu item find the item's help context.
    action->setProperty("commandId", commandId);
    if (const CommandRow* row = FindRow(commandId)) {
        action->setText(QString::fromLatin1(row->text));
        // An empty shortcut string leaves the action without a key.
        if (*row->shortcut != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(row->shortcut)));
        }
        const QString prompt = QString::fromLatin1(row->prompt);
        // The text before the newline is the status tip and the text after it the tool tip:
        // "Create a new document\nNew" gives "Create a new document" and "New".
        action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
        const QString tip = prompt.section(QLatin1Char('\n'), 1, 1);
        // Rows without a tool-tip part fall back to the menu text without ampersands, so
        // "&Configure" gets the tip "Configure".
        action->setToolTip(tip.isEmpty() ? action->text().remove(QLatin1Char('&')) : tip);
        if (*row->icon != '\0') {
            // Example: the icon name "new" loads :/icons/new.png from the resources.
            action->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(row->icon))));
        }
    }
    m_actions.emplace(commandId, action);
    return action;
}

QMenu* HFrameCommands::AddMenu(const QString& title, std::initializer_list<int> commands) {
    // Each id is looked up with Action, so menus can only hold actions already made by MakeAction.
    QMenu* menu = m_frame->menuBar()->addMenu(title);
    for (int id : commands) {
        if (id == kSeparator) {
            menu->addSeparator();
        } else {
            menu->addAction(Action(id));
        }
    }
    return menu;
}
