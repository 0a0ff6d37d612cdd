#include <QApplication>
#include <QMainWindow>

// The yardstick of bench/startup.sh: an empty main window, started the way
// PL46Win starts, so that the ratio of the two shows what the program adds.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare start-up window"));
    window.show();
    return QApplication::exec();
}
