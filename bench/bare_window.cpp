// The yardstick for start-up: a Qt program that maps an empty window of the
// main window's size and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(877, 612);
    window.show();
    return QApplication::exec();
}
