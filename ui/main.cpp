#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <future>
#include <thread>

#include "core/version.h"
#include "form1.h"
#include "start_folder.h"
#include "window_start.h"

int main(int argc, char* argv[]) {
    // While the toolkit connects to the display, read the font configuration
    // and run the window's start-up: list the folder, restore the remembered polar.
    std::thread fontWarmUp([] { FcInit(); });
    const char decimalSeparator = polar::localeDecimalSeparator();
    // The working folder holds the polar files and receives the result files.
    const auto folder = polar::startFolder(argv[0], argc > 1, polar::documentsFolder(),
                                           polar::installedExamplesFolder());
    auto start = std::async(std::launch::async, polar::loadWindow, folder, decimalSeparator);
    QApplication app(argc, argv);
    fontWarmUp.join();
    QApplication::setApplicationName(QStringLiteral("glimra"));
    QApplication::setApplicationVersion(QString::fromLatin1(polar::kVersion));
    // Message boxes in the window's font; controls created with the default
    // font then need no font of their own before they get theirs.
    QApplication::setFont(polar::windowFont());
    polar::Form1 window(start.get());
    window.show();
    return QApplication::exec();
}
