#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

// The yardsticks of bench/startup.sh, started the way PL46Win starts: an empty
// main window, and with --furnished the least a program's main window carries
// (one menu, a toolbar button and a status text). The furnished one lays out
// text before it shows, so it pays for the font set-up that any window with a
// menu bar pays and the empty one does not.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare start-up window"));
    if (QApplication::arguments().contains(QStringLiteral("--furnished"))) {
        window.setWindowTitle(QStringLiteral("Furnished start-up window"));
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
        window.addToolBar(QStringLiteral("Toolbar"))->addAction(QStringLiteral("Open"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
    }
    window.show();
    return QApplication::exec();
}
