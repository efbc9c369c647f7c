#include "calculation.h"

#include <cmath>

#include "export_line.h"
#include "number_text.h"
#include "polar_fit.h"
#include "speed_table.h"

namespace polar {
namespace {

// The coefficient as the pattern "00.00000000" shows it.
double shownCoefficient(double value) {
    return numberValue(formatNumber(value, "00.00000000", '.'));
}

// Writes the table file and shows it; then the speed and sink list.
std::optional<FileFailure> publishTable(const std::vector<SpeedRow>& rows, WindowFields& fields,
                                        const CalcContext& context) {
    const std::string table = tableFileBytes(rows);
    if (auto failure = replaceFile(context.directory, kTableFile, table)) return failure;
    fields.setText(FieldId::Text13, fieldTextOf(table));
    return replaceFile(context.directory, kSpeedSinkListFile,
                       speedSinkListBytes(rows, context.decimalSeparator));
}

RunResult failedWith(std::optional<FileFailure> failure) {
    if (failure) return {RunEnd::FileFailed, std::move(failure)};
    return {RunEnd::Completed, std::nullopt};
}

}  // namespace

RunResult Berechnung(WindowFields& fields, PolarState& state, const CalcContext& context) {
    for (int i = 1; i <= 3; ++i) {
        if (fields.text(Text1(i)).empty() || fields.text(Text2(i)).empty())
            return {RunEnd::NotRun, {}};
    }
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text1(i));
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    normaliseField(fields, FieldId::Text12);

    state.V1 = numberValue(fields.text(Text1(1)));
    state.V2 = numberValue(fields.text(Text1(2)));
    state.V3 = numberValue(fields.text(Text1(3)));
    state.W1 = numberValue(fields.text(Text2(1)));
    state.W2 = numberValue(fields.text(Text2(2)));
    state.W3 = numberValue(fields.text(Text2(3)));

    // Everything that could divide by zero or overflow is checked before any
    // result is shown.
    const auto fit = fitPolar(state.V1, state.V2, state.V3, state.W1, state.W2, state.W3);
    if (!fit) return {RunEnd::Unsolvable, {}};
    const double k = state.loadFactor;
    const auto rows = fittedSpeedTable(*fit, k, context.decimalSeparator);
    const double V = state.V1;
    const double sinkAtV1 = sinkAt(*fit, V, k);
    const double ratioAtV1 = (V / 3.6) / sinkAtV1;
    if (!rows || sinkAtV1 == 0 || !std::isfinite(ratioAtV1)) return {RunEnd::Unsolvable, {}};

    state.a = fit->a;
    state.b = fit->b;
    state.c = fit->c;
    state.A = shownCoefficient(-fit->a);
    state.B = shownCoefficient(-fit->b);
    state.C = shownCoefficient(-fit->c);
    fields.setText(Text3(1), numberText(state.A));
    fields.setText(Text3(2), numberText(state.B));
    fields.setText(Text3(3), numberText(state.C));

    if (auto failure = publishTable(*rows, fields, context)) return failedWith(std::move(failure));

    const ExportTexts texts{fields.text(Text7(1)), fields.text(Text3(1)), fields.text(Text3(2)),
                            fields.text(Text3(3)), fields.text(Text7(2)), fields.text(Text7(3))};
    state.exportLine = composeExportLine(
        texts, exportRatioText(ratioAtV1, context.decimalSeparator), exportSpeedText(V));
    TextWriter exportFile;
    exportFile.writeLine(state.exportLine);
    if (auto failure = replaceFile(context.directory, kExportLineFile, exportFile.bytes()))
        return failedWith(std::move(failure));
    fields.setText(FieldId::Text9, state.exportLine);
    return {RunEnd::Completed, {}};
}

RunResult Berechnung1(WindowFields& fields, PolarState& state, const CalcContext& context) {
    state.A = numberValue(fields.text(Text3(1)));
    state.B = numberValue(fields.text(Text3(2)));
    state.C = numberValue(fields.text(Text3(3)));
    state.a = -state.A;
    state.b = -state.B;
    state.c = -state.C;
    if (state.A == 0 && state.B == 0 && state.C == 0) return {RunEnd::NotRun, {}};
    for (int i = 1; i <= 3; ++i) {
        if (fields.text(Text3(i)).empty()) return {RunEnd::NotRun, {}};
    }

    // A sink that shows as zero would divide the glide ratio by zero: stop
    // before any field or file is touched.
    const auto rows =
        entrySpeedTable({state.a, state.b, state.c}, state.loadFactor, context.decimalSeparator);
    if (!rows) return {RunEnd::Unsolvable, {}};

    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text3(i));
    const std::string table = tableFileBytes(*rows);
    if (auto failure = replaceFile(context.directory, kTableFile, table))
        return failedWith(std::move(failure));
    fields.setText(FieldId::Text13, fieldTextOf(table));
    for (int i = 1; i <= 3; ++i) normaliseField(fields, Text2(i));
    return failedWith(replaceFile(context.directory, kSpeedSinkListFile,
                                  speedSinkListBytes(*rows, context.decimalSeparator)));
}

std::optional<double> wingLoadFactor(double oldLoading, double newLoading) {
    if (!(oldLoading > 0) || !(newLoading > 0)) return std::nullopt;
    const double k = std::sqrt(newLoading / oldLoading);
    if (!std::isfinite(k) || !(k > 0)) return std::nullopt;
    return k;
}

}  // namespace polar
