// The keys a desktop user expects of the window, besides the point fields'
// Enter and arrow keys and the keys of the menus' entries (copy_menus.h):
// Tab and Shift+Tab leave the multi-line fields, Enter presses a focused
// button like Space, F1 shows the help and puts the focus in it, Esc hides
// it and gives the focus back to where it was, the context-menu key and
// Shift+F10 open the chart's menu, and Ctrl+Q ends the program.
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
    QPlainTextEdit* helpPanel = nullptr;
    std::function<void()> hideHelp;
    // Its actions make the menu that the keyboard opens: the chart takes no
    // focus, so its own context menu would otherwise need the mouse.
    QWidget* chart = nullptr;
};

void addWindowKeys(const WindowKeys& keys);

}  // namespace polar
