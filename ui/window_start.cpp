#include "window_start.h"

#include "core/calculation.h"
#include "core/file_access.h"
#include "diagram/latin1_text.h"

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

WindowStart::WindowStart(std::filesystem::path directory, char decimalSeparator)
    : chart(kChartAreaSize), procedures(chart, messages, std::move(directory), decimalSeparator) {
    // What is drawn before the window is first shown is not kept.
    chart.setDiscarding(true);
}

std::unique_ptr<WindowStart> loadWindow(std::filesystem::path directory, char decimalSeparator) {
    // What a crash left of earlier writes of the program's own files.
    removeLeftoverTemporaries(
        directory, {kTableFile, kSpeedSinkListFile, kExportLineFile, kRememberedIndexFile});
    auto start = std::make_unique<WindowStart>(std::move(directory), decimalSeparator);
    start->procedures.Form_Load();
    return start;
}

}  // namespace polar
