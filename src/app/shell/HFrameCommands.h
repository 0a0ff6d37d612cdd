#pragma once

#include "radio/HRadioModel.h"

#include <QObject>
#include <QStringList>
#include <map>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's commands: one action per command identifier, with its
// shortcut, status-bar prompt and tool tip, placed in the menu bar and the
// toolbar. Who answers a command is the frame's business: it connects each
// action to its handler.
class HFrameCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HFrameCommands)

  public:
    explicit HFrameCommands(QMainWindow* frame);
    ~HFrameCommands() override;

    // The action of a command identifier; null for an unknown one.
    QAction* Action(int commandId) const;
    QMenu* FileMenu() const { return m_fileMenu; }
    QMenu* EditMenu() const { return m_editMenu; }
    QMenu* HelpMenu() const { return m_helpMenu; }
    QToolBar* ToolBar() const { return m_toolBar; }

    // Shows up to four recent files in the File menu, most recent first.
    void SetRecentFiles(const QStringList& paths);
    void CheckProductType(HProductType productType);

  private:
    QAction* MakeAction(int commandId);
    QMenu* AddMenu(const QString& title, std::initializer_list<int> commands);
    void AddProductTypeMenu();

    QMainWindow* m_frame;
    std::map<int, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    QActionGroup* m_productGroup = nullptr;
};
