// The layout floor as a program, started like the program itself: the same
// toolkit set-up, then the window of the benchmark's restored polar.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <thread>

#include "layout_floor.h"
#include "ui/application_setup.h"

int main(int argc, char* argv[]) {
    std::thread fontWarmUp([] { FcInit(); });
    QApplication app(argc, argv);
    fontWarmUp.join();
    polar::setUpApplication();
    const std::unique_ptr<polar::Form1> window = polar::makeLayoutFloor();
    window->show();
    return QApplication::exec();
}
