#include "shell/CPL46App.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PL46Win"));
    // Lets the desktop match the window with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PL46_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pl46-256.png")));

    CPL46App app(QApplication::arguments().mid(1));
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    QApplication::exec();
    return app.ExitInstance();
}
