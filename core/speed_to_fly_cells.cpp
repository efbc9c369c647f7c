#include "speed_to_fly_cells.h"

#include "number_text.h"

namespace polar {
namespace {

std::optional<std::string> oneDecimal(const std::optional<double>& value, char decimalSeparator) {
    if (!value) return std::nullopt;
    return decimalText(*value, 1, decimalSeparator);
}

}  // namespace

SpeedToFlyHeaders speedToFlyHeaders(Units units) {
    const std::string speedUnit = speedUnitName(units);
    const std::string verticalUnit = verticalSpeedUnitName(units);
    return {"MC " + verticalUnit,
            "Speed " + speedUnit,
            "True " + speedUnit,
            "Sink " + verticalUnit,
            "L/D air",
            "L/D ground",
            "Average " + speedUnit};
}

SpeedToFlyCells speedToFlyCells(const SpeedToFlyRow& row, Units units, char decimalSeparator) {
    const SpeedToFly& flight = row.flight;
    SpeedToFlyCells cells;
    // A setting typed with two decimals (--mc 1.75) keeps them.
    cells.macCready = formatNumber(verticalSpeedIn(units, row.macCready),
                                   macCreadyPattern(units.vertical), decimalSeparator);
    cells.speed = decimalText(speedIn(units, row.indicatedSpeed), 1, decimalSeparator);
    cells.trueSpeed = decimalText(speedIn(units, flight.speed), 1, decimalSeparator);
    cells.sink = formatNumber(verticalSpeedIn(units, flight.sink), sinkPattern(units.vertical),
                              decimalSeparator);
    cells.glideRatio = oneDecimal(flight.glideRatio, decimalSeparator);
    cells.groundGlideRatio = oneDecimal(flight.groundGlideRatio, decimalSeparator);
    if (flight.averageSpeed)
        cells.averageSpeed = decimalText(speedIn(units, *flight.averageSpeed), 1, decimalSeparator);
    return cells;
}

std::string massAndLoadingText(double mass, double wingLoading, char decimalSeparator) {
    return decimalText(mass, 1, decimalSeparator) + " kg, " +
           decimalText(wingLoading, 2, decimalSeparator) + " kg/m²";
}

}  // namespace polar
