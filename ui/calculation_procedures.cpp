#include "calculation_procedures.h"

#include "core/calculation.h"
#include "core/number_text.h"
#include "core/polar_figures.h"

namespace polar {
namespace {

RunResult stoppedBy(const NoResult& stop) {
    if (isQuietStop(stop)) return {RunEnd::NotRun, std::nullopt, std::nullopt, false};
    return {RunEnd::Unsolvable, std::nullopt, stop, false};
}

RunResult failedWith(FileFailure failure, bool listWritten) {
    return {RunEnd::FileFailed, std::move(failure), std::nullopt, listWritten};
}

// The points as the fit reads them, commas read as points, whether or not
// the fields get the normalised texts.
void readPoints(const WindowFields& fields, PolarState& state) {
    double* const speeds[] = {&state.V1, &state.V2, &state.V3};
    double* const sinks[] = {&state.W1, &state.W2, &state.W3};
    for (int i = 1; i <= 3; ++i) {
        *speeds[i - 1] = numberValue(commaToDot(fields.text(Text1(i))));
        *sinks[i - 1] = numberValue(commaToDot(fields.text(Text2(i))));
    }
}

}  // namespace

RunResult Berechnung(WindowFields& fields, PolarState& state, const CalcContext& context) {
    const PolarTexts typed{fields.text(Text7(1)), fields.text(Text1(1)), fields.text(Text1(2)),
                           fields.text(Text1(3)), fields.text(Text2(1)), fields.text(Text2(2)),
                           fields.text(Text2(3)), fields.text(Text7(2)), fields.text(Text7(3))};
    const FitOutcome outcome =
        calculateFromPoints(typed, state.loadFactor, context.decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&outcome)) {
        // Points that give no polar leave every field as typed, so the user
        // sees what to mend; the state still holds what was read.
        if (!isQuietStop(*stop)) readPoints(fields, state);
        return stoppedBy(*stop);
    }

    // The new wing loading is normalised here too, ready for "Set Wing Loading".
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text1(i));
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    normaliseField(fields, FieldId::Text12);
    readPoints(fields, state);

    const FitResult& result = std::get<FitResult>(outcome);
    state.A = result.shown.values[0];
    state.B = result.shown.values[1];
    state.C = result.shown.values[2];
    for (int i = 1; i <= 3; ++i)
        fields.setText(Text3(i), result.shown.texts[static_cast<std::size_t>(i - 1)]);

    // A file that fails empties the fields of its step and the later ones:
    // they would otherwise show the previous polar beside the new one.
    const TableFiles& table = result.table;
    if (auto failure = replaceFile(context.directory, kTableFile, table.tableBytes)) {
        fields.setText(FieldId::Text13, "");
        fields.setText(FieldId::Text9, "");
        return failedWith(std::move(*failure), false);
    }
    fields.setText(FieldId::Text13, fieldTextOf(table.tableBytes));
    if (auto failure = replaceFile(context.directory, kSpeedSinkListFile, table.listBytes)) {
        fields.setText(FieldId::Text9, "");
        return failedWith(std::move(*failure), false);
    }
    state.listedPolar = rescaled(result.polar, state.loadFactor);
    if (auto failure = replaceFile(context.directory, kExportLineFile, result.exportBytes)) {
        fields.setText(FieldId::Text9, "");
        return failedWith(std::move(*failure), true);
    }
    fields.setText(FieldId::Text9, result.exportLine);
    return {RunEnd::Completed, std::nullopt, std::nullopt, true};
}

RunResult Berechnung1(WindowFields& fields, PolarState& state, const CalcContext& context) {
    // The fields are read before their commas are replaced: '-0,0001' reads
    // as 0 this time and as -0.0001 at the next press.
    const std::string& A = fields.text(Text3(1));
    const std::string& B = fields.text(Text3(2));
    const std::string& C = fields.text(Text3(3));
    state.A = numberValue(A);
    state.B = numberValue(B);
    state.C = numberValue(C);
    const EntryOutcome outcome =
        calculateFromCoefficients(A, B, C, state.loadFactor, context.decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&outcome)) return stoppedBy(*stop);

    const EntryResult& entry = std::get<EntryResult>(outcome);
    const TableFiles& table = entry.table;
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text3(i));
    if (auto failure = replaceFile(context.directory, kTableFile, table.tableBytes)) {
        fields.setText(FieldId::Text13, "");
        return failedWith(std::move(*failure), false);
    }
    fields.setText(FieldId::Text13, fieldTextOf(table.tableBytes));
    // Kept from the window's design: the sink fields take no part here, yet
    // their commas are replaced too, so the next "Set Vx / Wx" finds them ready.
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    if (auto failure = replaceFile(context.directory, kSpeedSinkListFile, table.listBytes))
        return failedWith(std::move(*failure), false);
    state.listedPolar = rescaled(entry.polar, state.loadFactor);
    return {RunEnd::Completed, std::nullopt, std::nullopt, true};
}

}  // namespace polar
