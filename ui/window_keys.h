// The keys a desktop user expects of the window, besides the point fields'
// Enter and arrow keys: Tab and Shift+Tab leave the multi-line fields,
// Enter presses a focused button like Space, F1 shows the help, Esc hides
// it and Ctrl+Q ends the program.
#pragma once

#include <functional>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace polar {

struct WindowKeys {
    QWidget* window = nullptr;
    std::vector<QPushButton*> buttons;
    std::vector<QPlainTextEdit*> multiLineFields;
    QPushButton* help = nullptr;
    std::function<void()> hideHelp;
};

void addWindowKeys(const WindowKeys& keys);

}  // namespace polar
