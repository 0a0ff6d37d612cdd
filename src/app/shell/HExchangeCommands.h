#pragma once

#include <QObject>

class CMainFrame;
class CPL46Doc;

// File › Export CSV…, Import CSV… and Compare With… on the open document:
// the channel CSV and the differences by the keys of `pl46 show`, built by the
// core's exchange layer. The shown page's edits are stored first.
class HExchangeCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HExchangeCommands)

  public:
    HExchangeCommands(CMainFrame& frame, CPL46Doc& document);
    ~HExchangeCommands() override;

    void ExportCsv();
    // Every row is checked first; on any problem the document stays as it was.
    void ImportCsv();
    void CompareWith();

  private:
    // The document's settings with the shown page's edits in them.
    void StoreEdits();

    CMainFrame& m_frame;
    CPL46Doc& m_document;
};
