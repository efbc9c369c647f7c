// The window's procedures with their chart, loaded apart from any widget:
// start-up lists the folder and restores the remembered polar while the
// toolkit is still connecting to the display.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "diagram/drawing_surface.h"
#include "window_procedures.h"

namespace polar {

// Keeps messages until a window can show them, then passes them on.
class HeldMessages : public UserMessages {
public:
    void showMessage(const std::string& latin1Text) override;
    // Shows the messages held so far, and every later one, through `target`.
    void forwardTo(UserMessages& target);

private:
    UserMessages* target_ = nullptr;
    std::vector<std::string> held_;
};

struct WindowStart {
    WindowStart(std::filesystem::path directory, char decimalSeparator);

    DrawingSurface chart;
    HeldMessages messages;
    WindowProcedures procedures;
};

// Runs the procedures' start-up: lists the folder, removes what a crash left
// of the program's own writes, restores the remembered polar. Touches no
// widget, so it may run on another thread than the window's.
void runStartUp(WindowStart& start);

}  // namespace polar
