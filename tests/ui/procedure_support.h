// Helpers for driving the window's procedures without a window.
#pragma once

#include <string>
#include <vector>

#include "support/files.h"
#include "ui/window_procedures.h"

namespace polar::testing {

// Keeps the messages the procedures show.
class RecordedMessages : public UserMessages {
public:
    void showMessage(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace polar::testing
