#pragma once

#include <QObject>

class CPL46Doc;
class HDocumentWindow;

// File › Export CSV…, Import CSV… and Compare With… on the open document:
// the channel CSV and the differences by the keys of `pl46 show`, built by the
// core's exchange layer. The shown page's edits are committed first; the
// user stays on that page.
class HExchangeCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HExchangeCommands)

  public:
    HExchangeCommands(HDocumentWindow& window, CPL46Doc& document, QObject* parent);
    ~HExchangeCommands() override;

    void ExportCsv();
    // Every row is checked first; on any problem the document stays as it
    // was. An import is one undoable edit.
    void ImportCsv();
    void CompareWith();

  private:
    HDocumentWindow& m_window;
    CPL46Doc& m_document;
};
