/*
 * Turns the typed texts of a polar into results, or into a NoResult that says why there are none.
 * checkFromPoints parses the three points, fits them and runs every check. calculateFromPoints
 * adds the shown coefficients, the speed table with its two file byte strings, and the export
 * line. calculateFromCoefficients tabulates typed A, B, C. The wing-loading functions read
 * loadings and give the load factor k that both calculations take.
 */
#include "calculation.h"

#include <cmath>

#include "export_line.h"
#include "number_text.h"
#include "text_file.h"

namespace polar {
namespace {

NoResult emptyField(InputField field) { return {StopReason::EmptyField, field, 0, false}; }

NoResult stopAt(const TableStop& stop) {
    // Each table stop keeps the table speed where it happened, and atV1 stays false so the message
    // names a table speed, not V1. RatioNotFinite leaves the switch and takes the last return.
    switch (stop.kind) {
        case TableStop::Kind::SinkZero: return {StopReason::SinkZero, {}, stop.speed, false};
        case TableStop::Kind::SinkNotFinite:
            return {StopReason::SinkNotFinite, {}, stop.speed, false};
        case TableStop::Kind::RatioNotFinite: break;
    }
    return {StopReason::GlideRatioNotFinite, {}, stop.speed, false};
}

// The coefficient as the pattern "00.00000000" shows it.
double shownCoefficient(double value) {
    // Formatting to eight decimals and reading the text back makes the value equal to what the
    // field shows: 0.014305556 becomes 0.01430556.
    return numberValue(formatNumber(value, "00.00000000", '.'));
}

TableFiles tableFiles(std::vector<SpeedRow> rows, char decimalSeparator) {
    TableFiles files;
    files.tableBytes = tableFileBytes(rows);
    files.listBytes = speedSinkListBytes(rows, decimalSeparator);
    files.rows = std::move(rows);
    return files;
}

}  // namespace

ShownCoefficients shownCoefficients(const PolarCoefficients& polar) {
    ShownCoefficients shown;
    const double values[] = {polar.a, polar.b, polar.c};
    for (std::size_t i = 0; i < 3; ++i) {
        // The fields show A = -a, so each coefficient is negated before rounding, and the text is
        // made from the rounded value so text and number agree.
        shown.values[i] = shownCoefficient(-values[i]);
        shown.texts[i] = numberText(shown.values[i]);
    }
    return shown;
}

NoResult noResultOf(const TableStop& stop) { return stopAt(stop); }

bool isQuietStop(const NoResult& stop) {
    return stop.reason == StopReason::EmptyField || stop.reason == StopReason::AllCoefficientsZero;
}

CheckedFitOutcome checkFromPoints(const PolarTexts& polar, double k) {
    const std::string* const speedTexts[] = {&polar.v1Text, &polar.v2Text, &polar.v3Text};
    const std::string* const sinkTexts[] = {&polar.w1Text, &polar.w2Text, &polar.w3Text};
    constexpr InputField speedFields[] = {InputField::V1, InputField::V2, InputField::V3};
    constexpr InputField sinkFields[] = {InputField::W1, InputField::W2, InputField::W3};
    CheckedFit result;
    for (std::size_t i = 0; i < 3; ++i) {
        // All six texts are tested for emptiness before any is parsed, V before W at each index,
        // giving the order V1, W1, V2, W2, V3, W3.
        if (speedTexts[i]->empty()) return emptyField(speedFields[i]);
        if (sinkTexts[i]->empty()) return emptyField(sinkFields[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        result.speeds[i] = numberValue(commaToDot(*speedTexts[i]));
        result.sinks[i] = numberValue(commaToDot(*sinkTexts[i]));
    }
    const auto& [V1, V2, V3] = result.speeds;
    const auto& [W1, W2, W3] = result.sinks;

    // Everything that could divide by zero or overflow is checked before any
    // result is given.
    const auto fit = fitPolar(V1, V2, V3, W1, W2, W3);
    if (!fit) {
        // fitPolar gives no reason for failing, so the speeds decide which reason is reported:
        // 100, 100, 150 gives EqualSpeeds, while distinct speeds give CoefficientsNotFinite.
        const bool equal = V1 == V2 || V2 == V3 || V1 == V3;
        return NoResult{equal ? StopReason::EqualSpeeds : StopReason::CoefficientsNotFinite,
                        std::nullopt, 0, false};
    }
    // Table speeds are checked before V1, so a fault at both reports the table speed.
    if (const auto stop = fittedTableStop(*fit, k)) return stopAt(*stop);
    const double sinkAtV1 = Vsink(*fit, V1, k);
    const double ratioAtV1 = glideRatio(V1, sinkAtV1);
    // atV1 set to true tells the caller that the reported speed is V1, the export line's speed,
    // not a table row.
    if (isZeroSink(sinkAtV1)) return NoResult{StopReason::SinkZero, {}, V1, true};
    // An endless sink at V1 gives a ratio of 0, which the export line can show.
    if (!std::isfinite(ratioAtV1)) {
        const StopReason reason =
            std::isfinite(sinkAtV1) ? StopReason::GlideRatioNotFinite : StopReason::SinkNotFinite;
        return NoResult{reason, {}, V1, true};
    }
    result.polar = *fit;
    result.ratioAtV1 = ratioAtV1;
    return result;
}

std::string exportLineOf(const PolarTexts& polar, const CheckedFit& fit,
                         const ShownCoefficients& shown, char decimalSeparator) {
    const ExportTexts texts{polar.modelText, shown.texts[0],   shown.texts[1],
                            shown.texts[2],  polar.weightText, polar.areaText};
    return composeExportLine(texts, exportRatioText(fit.ratioAtV1, decimalSeparator),
                             exportSpeedText(fit.speeds[0]));
}

FitOutcome calculateFromPoints(const PolarTexts& polar, double k, char decimalSeparator) {
    const CheckedFitOutcome checked = checkFromPoints(polar, k);
    // Any stop is passed on unchanged, so both functions stop at the same place with the same
    // reason.
    if (const auto* stop = std::get_if<NoResult>(&checked)) return *stop;
    const CheckedFit& fit = std::get<CheckedFit>(checked);

    FitResult result;
    result.speeds = fit.speeds;
    result.sinks = fit.sinks;
    result.polar = fit.polar;
    // The rounded shown coefficients, not the full-precision ones, feed the export line, so its A,
    // B, C match the fields.
    result.shown = shownCoefficients(fit.polar);
    // The checks have passed: the table has every row.
    result.table = tableFiles(
        std::get<std::vector<SpeedRow>>(fittedSpeedTable(fit.polar, k, decimalSeparator)),
        decimalSeparator);
    result.exportLine = exportLineOf(polar, fit, result.shown, decimalSeparator);
    TextWriter exportFile;
    exportFile.writeLine(result.exportLine);
    result.exportBytes = exportFile.bytes();
    return result;
}

EntryOutcome calculateFromCoefficients(std::string_view A, std::string_view B, std::string_view C,
                                       double k, char decimalSeparator) {
    EntryResult result;
    result.coefficients = {numberValue(A), numberValue(B), numberValue(C)};
    result.polar = {-result.coefficients[0], -result.coefficients[1], -result.coefficients[2]};
    // The all-zero test comes before the empty tests, and empty text reads as 0, so three empty
    // fields stop quietly with AllCoefficientsZero. An empty A beside a B of -0.9 instead stops
    // with EmptyField A.
    if (result.coefficients[0] == 0 && result.coefficients[1] == 0 && result.coefficients[2] == 0)
        return NoResult{StopReason::AllCoefficientsZero, std::nullopt, 0, false};
    if (A.empty()) return emptyField(InputField::A);
    if (B.empty()) return emptyField(InputField::B);
    if (C.empty()) return emptyField(InputField::C);

    auto table = entrySpeedTable(result.polar, k, decimalSeparator);
    if (const auto* stop = std::get_if<TableStop>(&table)) return stopAt(*stop);
    result.table = tableFiles(std::move(std::get<std::vector<SpeedRow>>(table)), decimalSeparator);
    return result;
}

std::optional<double> wingLoading(std::string_view weightText, std::string_view areaText) {
    // An area of 0, or an empty area text read as 0, gives an infinite or NaN loading, which
    // becomes nothing: 450 over 0 is infinite.
    const double loading = roundToDecimals(numberValue(weightText) / numberValue(areaText), 2);
    if (!std::isfinite(loading)) return std::nullopt;
    return loading;
}

double wingLoadingAt(double mass, std::string_view areaText) {
    return mass / numberValue(areaText);
}

std::optional<double> typedWingLoading(std::string_view text) {
    const double loading = numberValue(commaToDot(text));
    // The negated comparison also rejects NaN, so 0, negatives and unreadable text all give
    // nothing.
    if (!(loading > 0)) return std::nullopt;
    return loading;
}

std::optional<double> wingLoadFactor(double oldLoading, double newLoading) {
    if (!(oldLoading > 0) || !(newLoading > 0)) return std::nullopt;
    // Going from 30 to 40 kg/m² gives k = √(40/30) ≈ 1.155.
    const double k = std::sqrt(newLoading / oldLoading);
    // A quotient that overflows gives an infinite k, and one that underflows gives 0; both give
    // nothing.
    if (!std::isfinite(k) || !(k > 0)) return std::nullopt;
    return k;
}

LoadFactorOutcome loadFactorFor(std::string_view ownText, std::string_view newText) {
    if (ownText.empty()) return emptyField(InputField::WingLoading);
    if (newText.empty()) return emptyField(InputField::NewWingLoading);
    // The own loading is read as typed, without commaToDot, while the new one goes through
    // typedWingLoading, which turns a comma into a point.
    const double own = numberValue(ownText);
    if (!(own > 0))
        return NoResult{StopReason::WingLoadingUnusable, InputField::WingLoading, 0, false};
    const auto typed = typedWingLoading(newText);
    if (!typed)
        return NoResult{StopReason::WingLoadingUnusable, InputField::NewWingLoading, 0, false};
    if (const auto k = wingLoadFactor(own, *typed)) return *k;
    return NoResult{StopReason::LoadFactorNotFinite, std::nullopt, 0, false};
}

}  // namespace polar
