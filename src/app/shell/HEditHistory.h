#pragma once

#include "image/HMemoryImage.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>

class CPL46Doc;

// Undo and redo for every committed edit. A step holds the whole encoded image
// before and after the edit: at 13312 bytes each a snapshot is cheaper and
// surer than inverting each kind of edit, and restoring one decodes every
// page's settings at once. The history starts afresh when the document is
// replaced (New, Open, Product Type, Upload).
class HEditHistory final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HEditHistory)

  public:
    // showRestored shows the document after an undo or redo has put an image back.
    HEditHistory(CPL46Doc& document, std::function<void()> showRestored, QObject* parent = nullptr);
    ~HEditHistory() override;

    // The document as it is now is the start: nothing to undo or redo.
    void Restart();
    // The edits made since the last step become one step named `what`
    // ("Set Power", "Paste 3 Rows"); nothing when the settings are unchanged.
    void Record(const QString& what);

    void Undo();
    void Redo();
    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    QString UndoText() const { return m_stack.undoText(); }
    QString RedoText() const { return m_stack.redoText(); }

  signals:
    // Undo or redo became possible or not, or changed its name.
    void changed();

  private:
    class Step;

    void Restore(const HImageBytes& image);

    CPL46Doc& m_document;
    std::function<void()> m_showRestored;
    QUndoStack m_stack;
    HImageBytes m_last{};
    bool m_restoring = false;
};
