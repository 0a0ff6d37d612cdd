#pragma once

#include "comm/HCloneTiming.h"

class CMainFrame;
class CPL46Doc;
struct HAppSettings;

// Radio > Upload and Download: the shown page stores its edits, the document
// is encoded, the transfer runs in its window, and the document is decoded
// and shown afresh whatever the outcome.
class HRadioTransfer {
  public:
    enum Direction : int { kUpload = 0, kDownload = 1 };

    HRadioTransfer(CMainFrame& frame, CPL46Doc& document, const HAppSettings& settings);

    void Run(int direction);

    // Tests shorten the protocol's pauses; the program keeps the radio's.
    void SetTiming(const HCloneTiming& timing) { m_timing = timing; }

  private:
    CMainFrame& m_frame;
    CPL46Doc& m_document;
    const HAppSettings& m_settings;
    HCloneTiming m_timing;
};
