#include "calculation_procedures.h"

#include "core/calculation.h"
#include "core/number_text.h"
#include "core/polar_figures.h"

namespace polar {
namespace {

RunResult failedWith(std::optional<FileFailure> failure) {
    if (failure) return {RunEnd::FileFailed, std::move(failure)};
    return {RunEnd::Completed, std::nullopt};
}

RunResult stoppedBy(const NoResult& stop) {
    return {isQuietStop(stop) ? RunEnd::NotRun : RunEnd::Unsolvable, std::nullopt};
}

}  // namespace

RunResult Berechnung(WindowFields& fields, PolarState& state, const CalcContext& context) {
    const PolarTexts typed{fields.text(Text7(1)), fields.text(Text1(1)), fields.text(Text1(2)),
                           fields.text(Text1(3)), fields.text(Text2(1)), fields.text(Text2(2)),
                           fields.text(Text2(3)), fields.text(Text7(2)), fields.text(Text7(3))};
    const FitOutcome outcome =
        calculateFromPoints(typed, state.loadFactor, context.decimalSeparator);
    const auto* stop = std::get_if<NoResult>(&outcome);
    if (stop && isQuietStop(*stop)) return stoppedBy(*stop);

    // The new wing loading is normalised here too, ready for "Set Wing Loading".
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text1(i));
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    normaliseField(fields, FieldId::Text12);
    state.V1 = numberValue(fields.text(Text1(1)));
    state.V2 = numberValue(fields.text(Text1(2)));
    state.V3 = numberValue(fields.text(Text1(3)));
    state.W1 = numberValue(fields.text(Text2(1)));
    state.W2 = numberValue(fields.text(Text2(2)));
    state.W3 = numberValue(fields.text(Text2(3)));
    if (stop) return stoppedBy(*stop);

    const FitResult& result = std::get<FitResult>(outcome);
    state.A = result.shown.values[0];
    state.B = result.shown.values[1];
    state.C = result.shown.values[2];
    for (int i = 1; i <= 3; ++i)
        fields.setText(Text3(i), result.shown.texts[static_cast<std::size_t>(i - 1)]);

    const TableFiles& table = result.table;
    if (auto failure = replaceFile(context.directory, kTableFile, table.tableBytes))
        return failedWith(std::move(failure));
    fields.setText(FieldId::Text13, fieldTextOf(table.tableBytes));
    if (auto failure = replaceFile(context.directory, kSpeedSinkListFile, table.listBytes))
        return failedWith(std::move(failure));
    state.listedPolar = rescaled(result.polar, state.loadFactor);
    if (auto failure = replaceFile(context.directory, kExportLineFile, result.exportBytes))
        return failedWith(std::move(failure));
    fields.setText(FieldId::Text9, result.exportLine);
    return {RunEnd::Completed, {}};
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
    if (auto failure = replaceFile(context.directory, kTableFile, table.tableBytes))
        return failedWith(std::move(failure));
    fields.setText(FieldId::Text13, fieldTextOf(table.tableBytes));
    // Kept from the window's design: the sink fields take no part here, yet
    // their commas are replaced too, so the next "Set Vx / Wx" finds them ready.
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    if (auto failure = replaceFile(context.directory, kSpeedSinkListFile, table.listBytes))
        return failedWith(std::move(failure));
    state.listedPolar = rescaled(entry.polar, state.loadFactor);
    return {RunEnd::Completed, {}};
}

}  // namespace polar
