#include "calculation_procedures.h"

namespace polar {
namespace {

RunResult stoppedBy(const NoResult& stop) {
    if (isQuietStop(stop)) return {RunEnd::NotRun, std::nullopt, std::nullopt, std::nullopt};
    return {RunEnd::Unsolvable, std::nullopt, stop, std::nullopt};
}

RunResult failedWith(FileFailure failure, std::optional<PolarCoefficients> listedPolar) {
    return {RunEnd::FileFailed, std::move(failure), std::nullopt, listedPolar};
}

}  // namespace

PolarTexts polarTextsOf(const WindowFields& fields) {
    return {fields.text(Text7(1)), fields.text(Text1(1)), fields.text(Text1(2)),
            fields.text(Text1(3)), fields.text(Text2(1)), fields.text(Text2(2)),
            fields.text(Text2(3)), fields.text(Text7(2)), fields.text(Text7(3))};
}

void showPickedPolar(WindowFields& fields, const PolarTexts& polar) {
    fields.setText(Text1(1), polar.v1Text);
    fields.setText(Text1(2), polar.v2Text);
    fields.setText(Text1(3), polar.v3Text);
    fields.setText(Text2(1), polar.w1Text);
    fields.setText(Text2(2), polar.w2Text);
    fields.setText(Text2(3), polar.w3Text);
    fields.setText(Text7(1), polar.modelText);
    fields.setText(Text7(2), polar.weightText);
    fields.setText(Text7(3), polar.areaText);
    const std::string loading = *pickedWingLoadingText(polar);
    fields.setText(FieldId::Text12, loading);
    fields.setText(FieldId::Text4, loading);
}

RunResult Berechnung(WindowFields& fields, const FitOutcome& outcome, const CalcContext& context) {
    // Points that give no polar leave every field as typed, so the user sees what to mend.
    if (const auto* stop = std::get_if<NoResult>(&outcome)) return stoppedBy(*stop);

    // The new wing loading is normalised here too, ready for "Set Wing Loading".
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text1(i));
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    normaliseField(fields, FieldId::Text12);

    const FitResult& result = std::get<FitResult>(outcome);
    for (int i = 1; i <= 3; ++i)
        fields.setText(Text3(i), result.shown.texts[static_cast<std::size_t>(i - 1)]);

    // A file that fails empties the fields of its step and the later ones:
    // they would otherwise show the previous polar beside the new one.
    const TableFiles& table = result.table;
    if (auto failure = replaceFile(context.directory, kTableFile, table.tableBytes)) {
        fields.setText(FieldId::Text13, "");
        fields.setText(FieldId::Text9, "");
        return failedWith(std::move(*failure), std::nullopt);
    }
    fields.setText(FieldId::Text13, fieldTextOf(table.tableBytes));
    if (auto failure = replaceFile(context.directory, kSpeedSinkListFile, table.listBytes)) {
        fields.setText(FieldId::Text9, "");
        return failedWith(std::move(*failure), std::nullopt);
    }
    if (auto failure = replaceFile(context.directory, kExportLineFile, result.exportBytes)) {
        fields.setText(FieldId::Text9, "");
        return failedWith(std::move(*failure), result.polar);
    }
    fields.setText(FieldId::Text9, result.exportLine);
    return {RunEnd::Completed, std::nullopt, std::nullopt, result.polar};
}

RunResult Berechnung1(WindowFields& fields, const EntryOutcome& outcome,
                      const CalcContext& context) {
    if (const auto* stop = std::get_if<NoResult>(&outcome)) return stoppedBy(*stop);

    const EntryResult& entry = std::get<EntryResult>(outcome);
    const TableFiles& table = entry.table;
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text3(i));
    if (auto failure = replaceFile(context.directory, kTableFile, table.tableBytes)) {
        fields.setText(FieldId::Text13, "");
        return failedWith(std::move(*failure), std::nullopt);
    }
    fields.setText(FieldId::Text13, fieldTextOf(table.tableBytes));
    // Kept from the window's design: the sink fields take no part here, yet
    // their commas are replaced too, so the next "Set Vx / Wx" finds them ready.
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    if (auto failure = replaceFile(context.directory, kSpeedSinkListFile, table.listBytes))
        return failedWith(std::move(*failure), std::nullopt);
    return {RunEnd::Completed, std::nullopt, std::nullopt, entry.polar};
}

}  // namespace polar
