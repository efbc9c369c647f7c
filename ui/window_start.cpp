/*
 * Builds the chart and the procedures that draw on it, and holds messages raised before any window
 * exists. forwardTo replays the held messages in order, then passes each later one straight on.
 */
#include "window_start.h"

#include "diagram/latin1_text.h"
#include "window_layout.h"

namespace polar {

void HeldMessages::showMessage(const std::string& latin1Text) {
    if (target_) {
        target_->showMessage(latin1Text);
    } else {
        held_.push_back(latin1Text);
    }
}

void HeldMessages::forwardTo(UserMessages& target) {
    target_ = &target;
    for (const std::string& text : held_) target.showMessage(text);
    held_.clear();
}

// The procedures keep references to chart and messages, which are declared before them and so are
// built first.
WindowStart::WindowStart(std::filesystem::path directory, char decimalSeparator)
    : chart(chartAreaSize()), procedures(chart, messages, std::move(directory), decimalSeparator) {
    // What is drawn before the window is first shown is not kept.
    chart.setDiscarding(true);
}

void runStartUp(WindowStart& start) { start.procedures.Form_Load(); }

}  // namespace polar
