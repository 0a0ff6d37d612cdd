#pragma once

#include "navigation/HPageTarget.h"
#include "shell/CMainFrame.h"
#include "shell/HPageSplitter.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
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

// The item a user reaches through a menu and its submenus by their texts,
// mnemonics left out ({"TX Power", "Low"}); nullptr when there is none.
inline QAction* MenuAction(QMenu* menu, const QStringList& path) {
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')) != path.front()) {
            continue;
        }
        return path.size() == 1 ? action : MenuAction(action->menu(), path.mid(1));
    }
    return nullptr;
}

inline HPageView* FramePage(const CMainFrame& frame, HPageKind kind) {
    return FramePart<HPageSplitter>(frame)->GetView(frame.ViewNumber(kind));
}
