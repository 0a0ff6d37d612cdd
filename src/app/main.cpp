#include "shell/CPL46App.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PL46Win"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pl46-256.png")));

    CPL46App app(QApplication::arguments().mid(1));
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    QApplication::exec();
    return app.ExitInstance();
}
