// Context menus for taking results out of the window: the export line's
// frame copies the line (the field itself stays disabled), and the chart
// copies its picture or saves it as a PNG file. Each entry has a key that
// works anywhere in the window: Ctrl+L copies the line, Ctrl+Shift+C the
// chart, Ctrl+S saves the chart.
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QLineEdit;
class QWidget;

namespace polar {

class ChartWidget;

inline constexpr const char* kCopyLine = "Copy Line";
inline constexpr const char* kCopyChart = "Copy Chart";
inline constexpr const char* kSaveChart = "Save Chart as PNG\u2026";

// Adds to `widget`'s menu the entry `text` (UTF-8), which runs `run`; its
// `key` works anywhere in the window, and the menu shows it. Every entry of
// the window's menus is made so.
QAction* addMenuEntry(QWidget* widget, const char* text, const QKeySequence& key,
                      const std::function<void()>& run);

// Gives `frame` a menu whose one entry copies the text of `line`.
void addCopyLineMenu(QWidget* frame, const QLineEdit* line);

// Gives the chart its menu: "Copy Chart" and "Save Chart as PNG…".
void addChartMenu(ChartWidget* chart);

// The chart's picture as shown, at the screen's pixel ratio.
QImage chartPicture(ChartWidget& chart);

// Writes the chart's picture to `fileName` as PNG as every file of the
// program is written: whole under a temporary name, synced, then renamed over
// the old file (a symbolic link there is replaced, not written through; a
// read-only file is left alone). The reason when it cannot be written, in
// the system's words; nothing when it is saved.
std::optional<std::string> saveChartPicture(ChartWidget& chart, const QString& fileName);

}  // namespace polar
