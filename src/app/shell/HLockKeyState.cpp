#include "shell/HLockKeyState.h"

#include <QGuiApplication>

#if defined(PL46_HAVE_X11)
#include <X11/XKBlib.h>
#endif

std::optional<bool> HLockKeyState::IsOn(Key key) {
#if defined(PL46_HAVE_X11)
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return std::nullopt;
    }
    const char* name = key == Key::CapsLock  ? "Caps Lock"
                       : key == Key::NumLock ? "Num Lock"
                                             : "Scroll Lock";
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) {
        return std::nullopt;
    }
    return on == True;
#else
    static_cast<void>(key);
    return std::nullopt;
#endif
}
