#pragma once

#include <optional>

// The keyboard's lock indicators, where the windowing system tells them.
class HLockKeyState {
  public:
    enum class Key { CapsLock, NumLock, ScrollLock };

    // On, off, or nothing when the platform gives no answer (offscreen, Wayland).
    static std::optional<bool> IsOn(Key key);
};
