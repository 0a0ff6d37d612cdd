#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Keeps a window on the screen it opens on, at any scale factor: never larger
// than the screen's free area, with room left for the frame the window system
// adds, and placed inside it.
class HScreenFit final {
  public:
    // Room the window system's frame takes around a window, at most.
    static constexpr QSize kFrameRoom{16, 48};

    // The free area of the screen the window (or the window it belongs to) is on.
    static QRect Room(const QWidget* window);
    // The largest size the window itself may take on its screen.
    static QSize MostFor(const QWidget* window);
    // Resizes the window to `wanted` (its size hint when empty), no larger
    // than MostFor allows.
    static void Size(QWidget* window, QSize wanted = {});
    // Moves the window by its top left corner to `topLeft`, shifted as
    // little as needed to lie wholly inside the room, frame included.
    static void Place(QWidget* window, QPoint topLeft);
};
