#pragma once

#include <optional>

// The keyboard's lock indicators, where the windowing system tells them.
class HLockKeyState {
  public:
    struct Keys {
        bool capsLock = false;
        bool numLock = false;
        bool scrollLock = false;
    };

    // All three at once, or nothing when the platform gives no answer
    // (offscreen, Wayland).
    static std::optional<Keys> Read();
};
