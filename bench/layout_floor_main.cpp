// The layout floor as a program, started like the program itself: the same
// toolkit set-up, then the window of the benchmark's restored polar.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <thread>

#include "layout_floor.h"

int main(int argc, char* argv[]) {
    std::thread fontWarmUp([] { FcInit(); });
    QApplication app(argc, argv);
    fontWarmUp.join();
    QApplication::setApplicationName(QStringLiteral("glimra"));
    QApplication::setFont(polar::windowFont());
    const std::unique_ptr<polar::Form1> window = polar::makeLayoutFloor();
    window->show();
    return QApplication::exec();
}
