#pragma once

#include <string>

// What a transfer tells the window that shows it. The calls come from the
// thread that runs the transfer, not the window's own thread: a GUI passes
// them on as queued calls.
class HCommObserver {
  public:
    virtual ~HCommObserver() = default;
    virtual void StatusText(const std::string& text) = 0;
    virtual void ProgressRange(int low, int high) = 0;
    virtual void ProgressPos(int position) = 0;
};
