/*
 * Finds the free area of a window's screen, then resizes or moves the window so that it stays
 * inside that area, frame allowance included.
 */
#include "prompt/HScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect HScreenFit::Room(const QWidget* window) {
    // A dialog follows the screen of the window that owns it. With no screen at all, the room is
    // empty.
    const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget() : window;
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

QSize HScreenFit::MostFor(const QWidget* window) {
    // With a 1920 by 1040 free area, the window may take 1904 by 992; it never goes below 1 by 1.
    const QSize room = Room(window).size() - kFrameRoom;
    return room.expandedTo(QSize(1, 1));
}

void HScreenFit::Size(QWidget* window, QSize wanted) {
    if (!wanted.isValid()) {
        wanted = window->sizeHint();
    }
    window->resize(wanted.boundedTo(MostFor(window)));
}

void HScreenFit::Place(QWidget* window, QPoint topLeft) {
    const QRect room = Room(window);
    if (room.isEmpty()) {
        window->move(topLeft);
        return;
    }
    const QSize outer = window->size() + kFrameRoom;
    // With a room spanning x 0 to 1919 and an 816-pixel outer width, x may go up to 1104. A window
    // wider than the room sticks to the left edge.
    const int x = std::clamp(topLeft.x(), room.left(),
                             std::max(room.left(), room.right() + 1 - outer.width()));
    const int y = std::clamp(topLeft.y(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - outer.height()));
    window->move(x, y);
}
