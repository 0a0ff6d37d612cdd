#include "shell/HEditHistory.h"

#include "document/CPL46Doc.h"

#include <QUndoCommand>

class HEditHistory::Step final : public QUndoCommand {
  public:
    Step(HEditHistory& history, const QString& what, const HImageBytes& before,
         const HImageBytes& after)
        : QUndoCommand(what), m_history(history), m_before(before), m_after(after) {}

    void undo() override { m_history.Restore(m_before); }
    void redo() override {
        // Pushing a step redoes it: the document is already in that state.
        if (m_done) {
            m_history.Restore(m_after);
        }
        m_done = true;
    }

  private:
    HEditHistory& m_history;
    HImageBytes m_before;
    HImageBytes m_after;
    bool m_done = false;
};

HEditHistory::HEditHistory(CPL46Doc& document, std::function<void()> showRestored, QObject* parent)
    : QObject(parent), m_document(document), m_showRestored(std::move(showRestored)) {
    connect(&m_stack, &QUndoStack::indexChanged, this, &HEditHistory::changed);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &HEditHistory::changed);
}

HEditHistory::~HEditHistory() {
    // The stack clears itself on the way out; nobody is left to tell.
    disconnect(&m_stack, nullptr, this, nullptr);
}

void HEditHistory::Restart() {
    m_stack.clear();
    m_last = m_document.Encode();
    emit changed();
}

void HEditHistory::Record(const QString& what) {
    // Showing a restored image leaves and shows pages; that is no edit.
    if (m_restoring) {
        return;
    }
    const HImageBytes now = m_document.Encode();
    if (now == m_last) {
        return;
    }
    const HImageBytes before = m_last;
    m_last = now;
    m_stack.push(new Step(*this, what, before, now));
}

void HEditHistory::Undo() {
    m_stack.undo();
}

void HEditHistory::Redo() {
    m_stack.redo();
}

void HEditHistory::Restore(const HImageBytes& image) {
    m_restoring = true;
    m_document.Restore(image);
    m_showRestored();
    m_last = m_document.Encode();
    m_restoring = false;
}
