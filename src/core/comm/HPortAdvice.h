#pragma once

#include <string>

// What to tell a user whose serial device would not open: the system's reason
// and what to do about it, in a sentence or two.
class HPortAdvice {
  public:
    // Where the user names the device: the window's File > Configure or the
    // command line's --port.
    enum class Chooser { kWindow, kCommandLine };

    // Tries the device once more and explains why it fails; empty when it
    // opens now (it was busy or unplugged only for a moment).
    static std::string Explain(const std::string& device);
    static std::string ExplainForCommandLine(const std::string& device);

    // The advice for a system error number from opening the device.
    static std::string ForError(const std::string& device, int error,
                                Chooser chooser = Chooser::kWindow);

  private:
    static std::string Diagnose(const std::string& device, Chooser chooser);
};
