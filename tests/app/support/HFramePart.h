#pragma once

#include "navigation/HPageTarget.h"
#include "shell/CMainFrame.h"
#include "shell/HPageSplitter.h"

#include <QtGlobal>

// The main window keeps its parts to itself; tests find them among its
// children, as a user finds them on the screen.
template <class T> T* FramePart(const CMainFrame& frame) {
    T* part = frame.findChild<T*>();
    if (part == nullptr) {
        qFatal("The main window has no %s", T::staticMetaObject.className());
    }
    return part;
}

inline HPageView* FramePage(const CMainFrame& frame, HPageKind kind) {
    return FramePart<HPageSplitter>(frame)->GetView(frame.ViewNumber(kind));
}
