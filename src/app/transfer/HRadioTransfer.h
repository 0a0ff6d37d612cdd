#pragma once

#include "comm/HCloneTiming.h"

#include <QObject>

class CPL46Doc;
class HDocumentWindow;
struct HAppSettings;

// Radio > Upload and Download: the shown page stores its edits, the document
// is encoded, the transfer runs in its window, and the document is decoded
// and shown afresh whatever the outcome.
class HRadioTransfer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HRadioTransfer)

  public:
    enum Direction : int { kUpload = 0, kDownload = 1 };

    HRadioTransfer(HDocumentWindow& window, CPL46Doc& document, const HAppSettings& settings,
                   QObject* parent = nullptr);
    ~HRadioTransfer() override;

    void Run(int direction);

    // Tests shorten the protocol's pauses; the program keeps the radio's.
    void SetTiming(const HCloneTiming& timing) { m_timing = timing; }

  private:
    HDocumentWindow& m_window;
    CPL46Doc& m_document;
    const HAppSettings& m_settings;
    HCloneTiming m_timing;
};
