#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <cerrno>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

#include "application_setup.h"
#include "cli/batch_modes.h"
#include "cli/command_line.h"
#include "core/file_access.h"
#include "core/message_text.h"
#include "form1.h"
#include "start_folder.h"
#include "window_place.h"
#include "window_start.h"
#include "writable_place.h"

namespace {

int usageError(const std::string& text) {
    std::cerr << "glimra: " << polar::printableText(text, polar::TextBytes::Utf8)
              << "\nTry 'glimra --help' for more information.\n";
    return polar::kUsageError;
}

std::filesystem::path currentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error);
}

// Says why the program does not work in the folder meant for it.
void showStartMessage(QWidget* parent, const std::string& utf8Text) {
    const QString text =
        QString::fromStdString(polar::printableText(utf8Text, polar::TextBytes::Utf8));
    QMessageBox box(QMessageBox::NoIcon,
                    parent != nullptr ? parent->windowTitle() : QStringLiteral("Glimra"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // The arguments as the bytes given: a file name need not be text of the locale.
    const polar::Command command =
        polar::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Every mode but the window runs without the toolkit's application, and
    // so without a display.
    if (command.mode != polar::Mode::Window) {
        polar::BatchOutput output(STDOUT_FILENO, STDERR_FILENO);
        return polar::runBatch(command, output, polar::localeDecimalSeparator());
    }

    const auto place = polar::windowPlace(command.files);
    if (const auto* problem = std::get_if<std::string>(&place)) return usageError(*problem);
    // Checked before anything is read or written: the window's start-up
    // writes files, and without a display it could never be shown.
    if (!polar::displayAvailable()) {
        std::cerr << "glimra: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "see 'glimra --help' for the modes that need none\n";
        return 1;
    }
    const polar::WindowPlace& where = std::get<polar::WindowPlace>(place);
    // Started from the desktop menu without a file, it works in the user's
    // documents; otherwise in the folder named, or the current one.
    const polar::StartFolder start =
        command.files.empty() ? polar::startFolder(argv[0], polar::documentsFolder(),
                                                   polar::installedExamplesFolder(),
                                                   {currentFolder(), polar::homeFolder()})
                              : polar::StartFolder{where.folder, {}};
    // A folder it cannot write (the installed examples, a read-only stick):
    // the user's own folder instead, with a copy of the polar to pick.
    const polar::WorkPlace work =
        start.folder.empty()
            ? polar::WorkPlace{}
            : polar::writablePlace({start.folder, where.polarFile}, polar::documentsFolder(),
                                   polar::installedExamplesFolder(), {polar::homeFolder()});
    // At most one of them says something.
    const std::string message = start.message + work.message;
    if (work.folder.empty()) {
        // No folder to work in: say so where the user looks, and stop.
        std::cerr << "glimra: " << polar::printableText(message, polar::TextBytes::Utf8) << "\n";
        QApplication app(argc, argv);
        polar::setUpApplication();
        showStartMessage(nullptr, message);
        return 1;
    }
    // The window works in its folder as if started there.
    if (::chdir(work.folder.c_str()) != 0)
        return usageError("cannot work in '" + work.folder.string() +
                          "': " + polar::systemReason(errno));

    // While the toolkit connects to the display, read the font configuration
    // and run the window's start-up: list the folder, restore the remembered polar.
    std::thread fontWarmUp([] { FcInit(); });
    const char decimalSeparator = polar::localeDecimalSeparator();
    auto windowStart =
        std::make_unique<polar::WindowStart>(std::filesystem::path("."), decimalSeparator);
    auto startUp = std::async(std::launch::async, polar::runStartUp, std::ref(*windowStart));
    QApplication app(argc, argv);
    fontWarmUp.join();
    polar::setUpApplication();
    // A large folder may still be being listed: meanwhile read the font list
    // and set up the window's font, which the first frame needs anyway.
    QFontMetrics(QApplication::font()).height();
    // The window's controls are built while a large folder may still be listed.
    polar::Form1 window(std::move(windowStart), [&startUp] { startUp.get(); });
    window.show();
    // A polar named on the command line is picked as a click on its entry
    // would, and shown behind the message that says where it is worked on.
    if (work.polarFile) window.pickPolarFile(*work.polarFile);
    if (!message.empty()) showStartMessage(&window, message);
    return QApplication::exec();
}
