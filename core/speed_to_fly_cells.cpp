/*
 * Turns speed-to-fly rows into header and cell texts through figure_text's formatters, so that
 * every display shares one wording. speedToFlyHeaders pairs each column name with the unit label
 * of the chosen units. speedToFlyCells formats one row's figures and leaves a glide ratio or
 * average cell empty where the row has no such figure. massAndLoadingText writes kilograms
 * whatever units the table uses.
 */
#include "speed_to_fly_cells.h"

#include "figure_text.h"

namespace polar {
namespace {

// An absent glide ratio stays absent rather than becoming a text, so a display can tell a missing
// figure from a formatted one.
std::optional<std::string> glideRatioCell(const std::optional<double>& ratio,
                                          char decimalSeparator) {
    if (!ratio) return std::nullopt;
    return glideRatioText(*ratio, decimalSeparator);
}

}  // namespace

SpeedToFlyHeaders speedToFlyHeaders(Units units) {
    const std::string speedUnit = speedLabel(units);
    const std::string verticalUnit = verticalSpeedLabel(units);
    return {columnHeader("MC", verticalUnit),
            columnHeader("Speed", speedUnit),
            columnHeader("True", speedUnit),
            columnHeader("Sink", verticalUnit),
            "L/D air",
            "L/D ground",
            columnHeader("Average", speedUnit)};
}

SpeedToFlyCells speedToFlyCells(const SpeedToFlyRow& row, Units units, char decimalSeparator) {
    const SpeedToFly& flight = row.flight;
    SpeedToFlyCells cells;
    cells.macCready = macCreadyText(row.macCready, units, decimalSeparator);
    cells.speed = speedText(row.indicatedSpeed, units, decimalSeparator);
    // The indicated speed above is the row's own; the true speed is the flight's, and the two
    // differ away from sea-level density.
    cells.trueSpeed = speedText(flight.speed, units, decimalSeparator);
    cells.sink = verticalSpeedText(flight.sink, units, decimalSeparator);
    cells.glideRatio = glideRatioCell(flight.glideRatio, decimalSeparator);
    cells.groundGlideRatio = glideRatioCell(flight.groundGlideRatio, decimalSeparator);
    // The average is absent at MacCready 0 while the glider descends, and the cell then stays
    // empty.
    if (flight.averageSpeed)
        cells.averageSpeed = speedText(*flight.averageSpeed, units, decimalSeparator);
    return cells;
}

std::string massAndLoadingText(double mass, double wingLoading, char decimalSeparator) {
    // No Units is taken here, so the title gives kilograms even when the table's columns use other
    // units.
    const WeightUnit kg = WeightUnit::Kilograms;
    return withUnit(massText(mass, kg, decimalSeparator), massLabel(kg)) + ", " +
           withUnit(wingLoadingText(wingLoading, kg, decimalSeparator), wingLoadingLabel(kg));
}

}  // namespace polar
