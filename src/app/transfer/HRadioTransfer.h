#pragma once

#include "comm/HCloneTiming.h"
#include "comm/HCommParam.h"
#include "comm/HTransferDirection.h"
#include "image/HMemoryImage.h"

#include <QObject>
#include <optional>

class CPL46Doc;
class HDocumentWindow;
class QString;
struct HAppSettings;

// Radio > Upload and Download: the shown page stores its edits, the document
// is encoded, the transfer runs in its window, and the document is decoded
// and shown afresh whatever the outcome. A download is read back and
// compared with what was written when the settings ask for it. Radio >
// Compare With Radio reads the radio and lists where it differs from the
// document, changing neither.
class HRadioTransfer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HRadioTransfer)

  public:
    HRadioTransfer(HDocumentWindow& window, CPL46Doc& document, const HAppSettings& settings,
                   QObject* parent = nullptr);
    ~HRadioTransfer() override;

    void Run(HTransferDirection direction);
    // The differences from the document, in the table of File > Compare With.
    void CompareWithRadio();

    // Tests shorten the protocol's pauses; the program keeps the radio's.
    void SetTiming(const HCloneTiming& timing) { m_timing = timing; }

  private:
    // False, with the reason told, when the settings cannot reach the radio.
    bool LineUsable();
    // The transfer's record from the settings and the document's image.
    HCommParam Record() const;
    // The radio's image, read in a transfer window of that title with the
    // backup kept; nothing when the transfer failed (its window said why).
    std::optional<HImageBytes> ReadRadio(const QString& title);
    // Asks for the radio to be switched off and on, reads it back and tells
    // whether it holds what was written.
    void Verify(const HImageBytes& written);
    void Tell(const QString& text, bool error);

    HDocumentWindow& m_window;
    CPL46Doc& m_document;
    const HAppSettings& m_settings;
    HCloneTiming m_timing;
};
