/*
 * Reads the caps, num and scroll lock indicators through the X keyboard extension when the program
 * is built with X11 support and runs on an X11 display; otherwise Read gives no answer. The
 * indicator positions of the three lock names are looked up once per display and cached in a
 * function-local static. After that, each reading asks only for the indicator bit mask.
 */
#include "shell/HLockKeyState.h"

#include <QGuiApplication>

#if defined(PL46_HAVE_X11)
#include <X11/XKBlib.h>
#include <array>

namespace {

constexpr int kLockKeyCount = 3;

// Which indicator shows each lock key: asked once per display, in two round
// trips, so that a reading is one round trip to the display however often the
// status bar asks.
struct Indicators {
    Display* display = nullptr;
    std::array<int, kLockKeyCount> index{-1, -1, -1};
};

Indicators FindIndicators(Display* display) {
    Indicators found;
    found.display = display;
    // These are the X atom names of the indicators. With only-if-exists set to True, a name the
    // server does not know stays None and its key is never matched.
    char* names[kLockKeyCount] = {const_cast<char*>("Caps Lock"), const_cast<char*>("Num Lock"),
                                  const_cast<char*>("Scroll Lock")};
    Atom atoms[kLockKeyCount] = {None, None, None};
    XInternAtoms(display, names, kLockKeyCount, True, atoms);
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard == nullptr) {
        return found;
    }
    keyboard->device_spec = XkbUseCoreKbd;
    if (XkbGetNames(display, XkbIndicatorNamesMask, keyboard) == Success &&
        keyboard->names != nullptr) {
        // Every indicator slot is compared with every name; a key with no matching slot keeps
        // index -1.
        for (int indicator = 0; indicator < XkbNumIndicators; ++indicator) {
            for (int key = 0; key < kLockKeyCount; ++key) {
                if (atoms[key] != None && keyboard->names->indicators[indicator] == atoms[key]) {
                    found.index[static_cast<std::size_t>(key)] = indicator;
                }
            }
        }
    }
    // Frees the whole description, including the names that were fetched.
    XkbFreeKeyboard(keyboard, 0, True);
    return found;
}

} // namespace
#endif

std::optional<HLockKeyState::Keys> HLockKeyState::Read() {
#if defined(PL46_HAVE_X11)
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return std::nullopt;
    }
    // Kept across calls and looked up again only when the display changes.
    static Indicators indicators;
    if (indicators.display != display) {
        indicators = FindIndicators(display);
    }
    unsigned int state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    const auto on = [&](int key) {
        const int indicator = indicators.index[static_cast<std::size_t>(key)];
        // Bit n of the state is indicator n, and -1 reads as off: with Caps Lock at index 0 and a
        // state of 0b101, caps reads on.
        return indicator >= 0 && (state & (1u << indicator)) != 0;
    };
    return Keys{on(0), on(1), on(2)};
#else
    return std::nullopt;
#endif
}
