#pragma once

#include <string>

struct HCommParam;

// What a transfer tells the window that shows it. The calls come from the
// thread that runs the transfer, not the window's own thread: a GUI passes
// them on as queued calls.
class HCommObserver {
  public:
    virtual ~HCommObserver() = default;
    virtual void StatusText(const std::string& text) = 0;
    virtual void ProgressRange(int low, int high) = 0;
    virtual void ProgressPos(int position) = 0;
    // The image read from the radio is kept in the file `path`; a download
    // says so before it writes anything.
    virtual void BackupKept(const std::string& /*path*/) {}
    // The transfer is over and the port closed: show the record's result
    // text, with the error icon when `errorIcon` is set. The record is
    // destroyed right after this call.
    virtual void TransferFinished(const HCommParam& param, bool errorIcon) = 0;
};
