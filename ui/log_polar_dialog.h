// "Polar from Flight Log…": the polar of the straight glides of IGC flight
// logs the user picks, shown as --log-polar prints and draws it (the same
// report, the same picture), or why the logs give none. "Save as Polar…"
// writes it as a polar file into the working folder, as --log-polar --output
// makes it, never over another file, and hands its name on for the window
// to pick it as a click on its list entry does.
#pragma once

#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/log_polar_report.h"
#include "library/glider_list.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace polar {

inline constexpr const char* kLogPolar = "Polar from Flight Log\u2026";

// Gives the chart's menu the entry "Polar from Flight Log…" with its key,
// Ctrl+I, which works anywhere in the window.
void addLogPolarEntry(QWidget* chart, const std::function<void()>& open);

class FitPictureView;

class LogPolarDialog : public QDialog {
public:
    // Called with the name of the polar file written in the folder.
    using Picked = std::function<void(const std::filesystem::path& fileName)>;

    // `gliders` offer the weight and wing area of the glider type the logs
    // name (its reference mass); `decimalSeparator` for the report's
    // numbers, as the command line prints them in the same locale.
    LogPolarDialog(std::filesystem::path folder, std::vector<GliderEntry> gliders,
                   char decimalSeparator, Picked picked, QWidget* parent = nullptr);

    // Adds the logs (paths) to those listed and works out their polar anew.
    void addLogs(const QStringList& files);

private:
    void chooseLogs();
    void clearLogs();
    // Reads every log listed, finds its glides with the airspeed chosen and
    // fits them all: shows the report and the picture, or why there is none.
    void work();
    void showRefusal(const QString& reason);
    void askForPolarFile();
    // Writes the polar file of the fit as NAME.pol ("/" made "-"), or
    // "NAME (2).pol" and on when a different file has the name; why not, in
    // words, when the texts or the fit give no polar file.
    std::optional<std::string> writePolarFile(const std::string& name, const std::string& weight,
                                              const std::string& area);

    std::filesystem::path folder_;
    std::vector<GliderEntry> gliders_;
    char decimalSeparator_ = '.';
    Picked picked_;
    QStringList files_;
    std::vector<FileGlides> logs_;
    std::optional<WeightedFit> fit_;

    QListWidget* fileList_ = nullptr;
    QComboBox* airspeed_ = nullptr;
    QStackedWidget* pictureArea_ = nullptr;
    QLabel* refusal_ = nullptr;
    FitPictureView* picture_ = nullptr;
    QPlainTextEdit* report_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace polar
