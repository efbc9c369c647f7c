#include "window_procedures.h"

#include <variant>

#include "core/calculation.h"
#include "core/file_access.h"
#include "core/number_text.h"
#include "core/stop_message.h"
#include "core/text_file.h"
#include "diagram/chart_frame.h"
#include "diagram/curves.h"
#include "library/polar_file.h"

namespace polar {
namespace {

// The chart draws the first 16 pairs of the list; the 16th is read but not drawn.
constexpr int kListPairs = 16;
constexpr std::int16_t kCurvesOnTheChart = 5;

std::string fileNameText(const std::filesystem::path& file) { return listedName(file.string()); }

// Whether the chart draws "pol.lst" after a calculation: after a quiet early
// stop the previous list once more, as the window always did; otherwise only
// a list this run wrote, never one that belongs to an earlier polar.
bool drawsAfter(const RunResult& result) {
    return result.end == RunEnd::NotRun || result.listWritten;
}

}  // namespace

// Tells the user why a command stopped and which files it could not write,
// in one message when it ends.
class WindowProcedures::ProblemReport {
public:
    explicit ProblemReport(WindowProcedures& procedures) : procedures_(procedures) {}
    ~ProblemReport() { procedures_.reportProblems(); }
    ProblemReport(const ProblemReport&) = delete;
    ProblemReport& operator=(const ProblemReport&) = delete;

private:
    WindowProcedures& procedures_;
};

WindowProcedures::WindowProcedures(DrawingSurface& chart, UserMessages& messages,
                                   std::filesystem::path directory, char decimalSeparator,
                                   HelpSource builtInHelp)
    : chart_(chart),
      messages_(messages),
      directory_(std::move(directory)),
      decimalSeparator_(decimalSeparator),
      builtInHelp_(std::move(builtInHelp)) {}

void WindowProcedures::Form_Load() {
    clearEnabled_ = false;
    state_.loadFactor = 1;
    Einlesen();
    state_.curveCount = 0;
}

void WindowProcedures::Einlesen() {
    FolderListing listing = listFolder(directory_);
    // What a crash left of earlier writes of the program's own files; the
    // folder, which may be large, is read once for both.
    removeLeftoverTemporaries(
        directory_, listing.hiddenNames,
        {kTableFile, kSpeedSinkListFile, kExportLineFile, kRememberedIndexFile});
    entries_ = std::move(listing.polars);
    selectedEntry_.reset();
    const auto index = readRememberedIndex(directory_);
    if (!index) return;
    if (static_cast<std::size_t>(*index) < entries_.size()) SuchErgebnis_Click(*index);
}

void WindowProcedures::SuchErgebnis_Click(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    const ProblemReport report(*this);
    clearEnabled_ = true;
    const CatalogueEntry& entry = entries_[static_cast<std::size_t>(index)];
    selectedEntry_ = index;
    state_.polarName = entry.name;
    note(writeRememberedIndex(directory_, index));

    const std::filesystem::path file = directory_ / entry.file;
    if (!polar::exists(file)) {
        messages_.showMessage(kFileNotFound);
        return;
    }
    const auto read = readPolarFile(file);
    if (std::holds_alternative<PolarFileProblem>(read)) {
        messages_.showMessage(
            std::get<PolarFileProblem>(read) == PolarFileProblem::Incomplete
                ? "Polar file '" + fileNameText(entry.file) + "' is incomplete: 9 lines expected"
            : std::get<PolarFileProblem>(read) == PolarFileProblem::NotRegular
                ? "Polar file '" + fileNameText(entry.file) + "' is not a regular file"
                : std::string(kFileNotFound));
        return;
    }
    const PolarRecord& record = std::get<PolarRecord>(read);
    const auto wingLoad = wingLoading(record.weightText, record.areaText);
    if (!wingLoad) {
        messages_.showMessage(
            "Polar file '" + fileNameText(entry.file) +
            "': the wing loading cannot be computed from its weight and wing area");
        return;
    }

    fields_.setText(Text1(1), record.v1Text);
    fields_.setText(Text1(2), record.v2Text);
    fields_.setText(Text1(3), record.v3Text);
    fields_.setText(Text2(1), record.w1Text);
    fields_.setText(Text2(2), record.w2Text);
    fields_.setText(Text2(3), record.w3Text);
    fields_.setText(Text7(1), record.modelText);
    fields_.setText(Text7(2), record.weightText);
    fields_.setText(Text7(3), record.areaText);
    state_.wingLoad = *wingLoad;
    fields_.setText(FieldId::Text12, numberText(*wingLoad));
    fields_.setText(FieldId::Text4, numberText(*wingLoad));
    state_.loadFactor = 1;
    const RunResult result = Berechnung(fields_, state_, context());
    note(result);
    // The fields now show the picked polar: the coefficients, table and
    // export line of the polar before it must not stand beside them.
    if (result.end == RunEnd::Unsolvable) {
        for (const FieldId id : {Text3(1), Text3(2), Text3(3), FieldId::Text13, FieldId::Text9})
            fields_.setText(id, "");
    }
    if (drawsAfter(result)) plot();
}

void WindowProcedures::Command1_Click() {
    const ProblemReport report(*this);
    state_.loadFactor = 1;
    const RunResult result = Berechnung1(fields_, state_, context());
    note(result);
    // Kept from the window's design: all-zero coefficients stop the plot;
    // an empty field stops the table but still draws the previous list again.
    if (state_.A == 0 && state_.B == 0 && state_.C == 0) return;
    if (drawsAfter(result)) plot();
}

void WindowProcedures::Command2_Click() {
    const ProblemReport report(*this);
    clearEnabled_ = true;
    state_.loadFactor = 1;
    const RunResult result = Berechnung(fields_, state_, context());
    note(result);
    if (drawsAfter(result)) plot();
}

void WindowProcedures::Command3_Click() { delgraf(chart_); }

void WindowProcedures::Command4_Click() {
    const ProblemReport report(*this);
    // An empty loading field stops quietly, as an empty field does everywhere.
    // A loading that is not above 0 would divide by zero or has no root, and
    // loadings far apart give no finite factor: then the user is told. Either
    // way nothing changes at all.
    if (fields_.text(FieldId::Text4).empty() || fields_.text(FieldId::Text12).empty()) return;
    const std::string newText = commaToDot(fields_.text(FieldId::Text12));
    const double oldLoading = numberValue(fields_.text(FieldId::Text4));
    const double newLoading = numberValue(newText);
    const auto k = wingLoadFactor(oldLoading, newLoading);
    if (!k) {
        problems_.push_back(stopMessage(whyNoLoadFactor(oldLoading, newLoading)));
        return;
    }
    normaliseField(fields_, FieldId::Text12);
    state_.wingLoad = oldLoading;
    state_.loadFactor = *k;
    const RunResult result = Berechnung1(fields_, state_, context());
    note(result);
    if (drawsAfter(result)) plot();
}

void WindowProcedures::Command5_Click() {
    helpVisible_ = true;
    const auto bytes = readFileBytes(directory_ / kHelpFile, kHelpFileLimit);
    fields_.setText(FieldId::Text5, fieldTextOf(bytes ? *bytes : builtInHelp_()));
}

void WindowProcedures::Text5_Click() { helpVisible_ = false; }

void WindowProcedures::plot() {
    // The chart is drawn from the list file, so after a quiet early stop the
    // previous list is drawn once more. A missing or broken list draws nothing
    // and leaves the count as it is.
    const auto bytes = readFileBytes(directory_ / kSpeedSinkListFile, kSpeedSinkListLimit);
    const auto pairs = bytes ? readSpeedSinkList(*bytes, kListPairs) : std::nullopt;
    if (pairs) {
        state_.curveCount = static_cast<std::int16_t>(state_.curveCount + 1);
        if (state_.curveCount > kCurvesOnTheChart) {
            // The sixth plot only clears the chart; the next one starts again in red.
            delgraf(chart_);
            state_.curveCount = 0;
        } else {
            graph(chart_, *pairs, state_.curveCount,
                  curveLegend(fields_.text(FieldId::Text12), state_.polarName));
        }
    }
    // Kept from the window's design: the help panel receives the curve count
    // after every plot, replacing the help text.
    fields_.setText(FieldId::Text5, numberText(state_.curveCount));
}

void WindowProcedures::note(const RunResult& result) {
    if (result.stop) problems_.push_back(stopMessage(*result.stop));
    note(result.failure);
}

void WindowProcedures::note(std::optional<FileFailure> failure) {
    if (failure)
        problems_.push_back("The file '" + failure->fileName +
                            "' could not be written: " + failure->reason);
}

void WindowProcedures::reportProblems() {
    if (problems_.empty()) return;
    std::string text;
    for (const std::string& problem : problems_) {
        if (!text.empty()) text += "\n";
        text += problem;
    }
    problems_.clear();
    messages_.showMessage(text);
}

}  // namespace polar
