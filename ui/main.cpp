#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontMetrics>
#include <future>
#include <thread>

#include "form1.h"
#include "window_start.h"

int main(int argc, char* argv[]) {
    // While the toolkit connects to the display, read the font configuration
    // and run the window's start-up: list the folder, restore the remembered polar.
    std::thread fontWarmUp([] { FcInit(); });
    const char decimalSeparator = polar::localeDecimalSeparator();
    // The working directory holds the polar files and receives the result files.
    auto start = std::async(std::launch::async, polar::loadWindow, std::filesystem::path("."),
                            decimalSeparator);
    QApplication app(argc, argv);
    fontWarmUp.join();
    QApplication::setApplicationName(QStringLiteral("glimra"));
    // Message boxes in the window's font; controls created with the default
    // font then need no font of their own before they get theirs.
    QApplication::setFont(polar::windowFont());
    // A large folder may still be being listed: meanwhile read the font list
    // and set up the window's font, which the first frame needs anyway.
    QFontMetrics(QApplication::font()).height();
    polar::Form1 window(start.get());
    window.show();
    return QApplication::exec();
}
