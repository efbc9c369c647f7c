#include "window_procedures.h"

#include <tuple>
#include <variant>

#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "core/text_file.h"
#include "diagram/chart_frame.h"
#include "diagram/curves.h"
#include "library/catalogue.h"
#include "library/listing_order.h"

namespace polar {
namespace {

constexpr std::int16_t kCurvesOnTheChart = 5;

// Whether the chart draws "pol.lst" after a calculation: after a quiet early
// stop the previous list once more, as the window always did; otherwise only
// a list this run wrote, never one that belongs to an earlier polar.
bool drawsAfter(const RunResult& result) {
    return result.end == RunEnd::NotRun || result.listedPolar.has_value();
}

bool stoppedFor(const FitOutcome& outcome, StopReason reason) {
    const auto* stop = std::get_if<NoResult>(&outcome);
    return stop && stop->reason == reason;
}

}  // namespace

WindowProcedures::WindowProcedures(DrawingSurface& chart, UserMessages& messages,
                                   std::filesystem::path directory, char decimalSeparator)
    : chart_(chart),
      messages_(messages),
      directory_(std::move(directory)),
      decimalSeparator_(decimalSeparator),
      builtInHelp_([] { return std::string(); }),
      entries_(std::make_shared<const std::vector<CatalogueEntry>>()) {}

void WindowProcedures::Form_Load() {
    clearEnabled_ = false;
    state_.loadFactor = 1;
    Einlesen();
    state_.curveCount = 0;
}

void WindowProcedures::Einlesen() {
    FolderListing listing = listFolder(directory_);
    // What a crash or a killed command left of earlier writes of the
    // program's own; the folder, which may be large, is read once for both.
    removeLeftoverTemporaries(
        directory_, listing.hiddenNames,
        {kTableFile, kSpeedSinkListFile, kExportLineFile, kRememberedIndexFile});
    // The remembered entry is found by a selection; the whole order is made
    // later, when the window has been shown.
    std::vector<CatalogueEntry> polars = std::move(listing.polars);
    const auto index = readRememberedIndex(directory_);
    const bool restores = index && static_cast<std::size_t>(*index) < polars.size();
    if (restores) selectForListing(polars, static_cast<std::size_t>(*index));
    entries_ = std::make_shared<const std::vector<CatalogueEntry>>(std::move(polars));
    entriesOrdered_ = entries_->size() < 2;
    selectedEntry_.reset();
    if (restores) {
        pick(*index);
        tellUser();
    }
}

void WindowProcedures::addEntry(const std::string& fileName) {
    orderEntries();
    for (const CatalogueEntry& entry : *entries_)
        if (entry.file == fileName) return;
    const std::optional<std::string> selected =
        selectedEntry_ ? std::optional<std::string>(
                             (*entries_)[static_cast<std::size_t>(*selectedEntry_)].file)
                       : std::nullopt;
    std::vector<CatalogueEntry> entries = *entries_;
    entries.push_back({listedName(std::filesystem::path(fileName).stem().string()), fileName});
    entries_ = std::make_shared<const std::vector<CatalogueEntry>>(inListOrder(entries));
    if (selected) {
        for (std::size_t i = 0; i < entries_->size(); ++i)
            if ((*entries_)[i].file == *selected) selectedEntry_ = static_cast<int>(i);
    }
}

void WindowProcedures::orderEntries() {
    if (entriesOrdered_) return;
    orderEntries(std::make_shared<const std::vector<CatalogueEntry>>(inListOrder(*entries_)));
}

void WindowProcedures::orderEntries(CatalogueEntries ordered) {
    entries_ = std::move(ordered);
    entriesOrdered_ = true;
}

void WindowProcedures::SuchErgebnis_Click(int index) {
    orderEntries();
    pick(index);
    tellUser();
}

void WindowProcedures::Command1_Click() {
    setCoefficients();
    tellUser();
}

void WindowProcedures::Command2_Click() {
    setPoints();
    tellUser();
}

void WindowProcedures::Command3_Click() { delgraf(chart_); }

void WindowProcedures::Command4_Click() {
    setWingLoading();
    tellUser();
}

void WindowProcedures::Command5_Click() {
    helpVisible_ = true;
    const auto bytes = readFileBytes(directory_ / kHelpFile, kHelpFileLimit);
    fields_.setText(FieldId::Text5, fieldTextOf(bytes ? *bytes : builtInHelp_()));
}

void WindowProcedures::Text5_Click() { helpVisible_ = false; }

void WindowProcedures::pick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_->size()) return;
    clearEnabled_ = true;
    const CatalogueEntry& entry = (*entries_)[static_cast<std::size_t>(index)];
    selectedEntry_ = index;
    state_.polarName = entry.name;
    // Remembered before the file is looked at: a failing pick is remembered too.
    note(writeRememberedIndex(directory_, index));

    const std::filesystem::path file = directory_ / entry.file;
    const std::string fileName = listedName(entry.file);
    if (!polar::exists(file)) {
        problems_.push_back(kFileNotFound);
        return;
    }
    // The window takes the number lines as text, as its fields take typing.
    const auto read = readPolarFile(file, NumberLines::AsText);
    if (const auto* failure = std::get_if<PolarFileFailure>(&read)) {
        if (failure->problem == PolarFileProblem::CannotOpen) {
            problems_.push_back(kFileNotFound);
        } else {
            problems_.push_back("Polar file '" + fileName + "' " + polarFileFailureText(*failure));
        }
        return;
    }
    const PolarRecord& record = std::get<PolarRecord>(read);
    const FitOutcome outcome = pickPolar(record, decimalSeparator_);
    if (stoppedFor(outcome, StopReason::WingLoadingUnknown)) {
        problems_.push_back("Polar file '" + fileName +
                            "': " + stopMessage(std::get<NoResult>(outcome)));
        return;
    }

    showPickedPolar(fields_, record);
    state_.loadFactor = 1;
    const RunResult result = showFit(outcome);
    // The fields now show the picked polar: the coefficients, table and
    // export line of the polar before it must not stand beside them.
    if (result.end == RunEnd::Unsolvable) {
        for (const FieldId id : {Text3(1), Text3(2), Text3(3), FieldId::Text13, FieldId::Text9})
            fields_.setText(id, "");
    }
    afterRun(result);
}

void WindowProcedures::setCoefficients() {
    state_.loadFactor = 1;
    const EntryOutcome outcome =
        calculateFromCoefficients(fields_.text(Text3(1)), fields_.text(Text3(2)),
                                  fields_.text(Text3(3)), state_.loadFactor, decimalSeparator_);
    // Kept from the window's design: all-zero coefficients stop the plot;
    // an empty field stops the table but still draws the previous list again.
    if (const auto* stop = std::get_if<NoResult>(&outcome);
        stop && stop->reason == StopReason::AllCoefficientsZero)
        return;
    afterRun(showEntry(outcome));
}

void WindowProcedures::setPoints() {
    clearEnabled_ = true;
    state_.loadFactor = 1;
    const FitOutcome outcome =
        calculateFromPoints(polarTextsOf(fields_), state_.loadFactor, decimalSeparator_);
    afterRun(showFit(outcome));
}

void WindowProcedures::setWingLoading() {
    // An empty loading field stops quietly, as an empty field does everywhere;
    // an unusable loading is told. Either way nothing changes at all.
    const LoadFactorOutcome factor =
        loadFactorFor(fields_.text(FieldId::Text4), fields_.text(FieldId::Text12));
    if (const auto* stop = std::get_if<NoResult>(&factor)) {
        if (!isQuietStop(*stop)) problems_.push_back(stopMessage(*stop));
        return;
    }
    normaliseField(fields_, FieldId::Text12);
    state_.loadFactor = std::get<double>(factor);
    const EntryOutcome outcome =
        calculateFromCoefficients(fields_.text(Text3(1)), fields_.text(Text3(2)),
                                  fields_.text(Text3(3)), state_.loadFactor, decimalSeparator_);
    afterRun(showEntry(outcome));
}

RunResult WindowProcedures::showFit(const FitOutcome& outcome) {
    // The points stay with the fit: the speed to fly marks speeds beyond them.
    const auto* fit = std::get_if<FitResult>(&outcome);
    if (fit) state_.shownFit = ShownFit{fit->shown.values, fit->speeds, fieldsWingLoading(fields_)};
    const RunResult result = Berechnung(fields_, outcome, context());
    if (fit) noteListed(result, fit->speeds, state_.shownFit->wingLoading);
    return result;
}

RunResult WindowProcedures::showEntry(const EntryOutcome& outcome) {
    const RunResult result = Berechnung1(fields_, outcome, context());
    const auto* entry = std::get_if<EntryResult>(&outcome);
    if (!entry) return result;
    const auto points = pointsOfShownFit(state_.shownFit, entry->coefficients);
    // The fit's own polar keeps the wing loading it was fitted with; a new
    // wing loading moves from the own wing loading field, as the factor did.
    const double ownLoading = points && state_.loadFactor == 1
                                  ? state_.shownFit->wingLoading
                                  : numberValue(fields_.text(FieldId::Text4));
    noteListed(result, points, ownLoading);
    return result;
}

void WindowProcedures::noteListed(const RunResult& result,
                                  const std::optional<std::array<double, 3>>& pointSpeeds,
                                  double ownLoading) {
    if (result.listedPolar)
        state_.listedFlight =
            curveFlight(*result.listedPolar, state_.loadFactor, pointSpeeds, ownLoading, fields_);
}

void WindowProcedures::afterRun(const RunResult& result) {
    if (result.stop) problems_.push_back(stopMessage(*result.stop));
    note(result.failure);
    if (drawsAfter(result)) plot();
}

void WindowProcedures::plot() {
    // The chart is drawn from the list file, so after a quiet early stop the
    // previous list is drawn once more. A missing or broken list draws nothing
    // and leaves the count as it is.
    const auto bytes = readFileBytes(directory_ / kSpeedSinkListFile, kSpeedSinkListLimit);
    const auto pairs = bytes ? chartPairs(*bytes) : std::nullopt;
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

void WindowProcedures::note(std::optional<FileFailure> failure) {
    if (failure) problems_.push_back(writeFailureMessage(*failure));
}

void WindowProcedures::tellUser() {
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
