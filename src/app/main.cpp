#include "shell/CPL46App.h"
#include "shell/HWindowUsage.h"

#include <QApplication>
#include <QIcon>
#include <iostream>

int main(int argc, char** argv) {
    // Answered before Qt looks for a display.
    if (const auto done = HWindowUsage::Answer({argv + 1, argv + argc}, std::cout)) {
        return *done;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PL46Win"));
    // Lets the desktop match the window with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PL46_APP_ID));
    // Small sizes only: the desktop takes the large ones from the installed
    // icon theme, and each size here is decoded and sent to the display at start.
    QIcon icon;
    for (int size : {48, 128}) {
        icon.addFile(QStringLiteral(":/icons/pl46-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    CPL46App app(QApplication::arguments().mid(1));
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    QApplication::exec();
    return app.ExitInstance();
}
