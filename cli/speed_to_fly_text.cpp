#include "speed_to_fly_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/number_text.h"
#include "text_cells.h"

namespace polar {
namespace {

std::string decimals(double value, int count, char decimalSeparator) {
    return formatNumber(value, count == 2 ? "0.00" : "0.0", decimalSeparator);
}

std::string ratioText(const std::optional<double>& ratio, char decimalSeparator,
                      const std::string& missing) {
    return ratio ? decimals(*ratio, 1, decimalSeparator) : missing;
}

// MacCready, indicated speed, sink, glide ratio through the air and average
// speed as texts; `missing...` where a figure has none.
std::array<std::string, 5> numberCells(const SpeedToFlyRow& row, Units units, char decimalSeparator,
                                       const std::string& missingRatio,
                                       const std::string& missingAverage) {
    const SpeedToFly& flight = row.flight;
    // A setting typed with two decimals (--mc 1.75) keeps them.
    return {formatNumber(verticalSpeedIn(units, row.macCready), macCreadyPattern(units.vertical),
                         decimalSeparator),
            decimals(speedIn(units, row.indicatedSpeed), 1, decimalSeparator),
            formatNumber(verticalSpeedIn(units, flight.sink), sinkPattern(units.vertical),
                         decimalSeparator),
            ratioText(flight.glideRatio, decimalSeparator, missingRatio),
            flight.averageSpeed
                ? decimals(speedIn(units, *flight.averageSpeed), 1, decimalSeparator)
                : missingAverage};
}

}  // namespace

std::array<std::string, 5> speedToFlyNumbers(const SpeedToFlyRow& row, Units units,
                                             char decimalSeparator) {
    return numberCells(row, units, decimalSeparator, "-", "-");
}

std::string massAndLoadingText(double mass, double wingLoading, char decimalSeparator) {
    return decimals(mass, 1, decimalSeparator) + " kg, " +
           decimals(wingLoading, 2, decimalSeparator) + " kg/m²";
}

std::string conditionsText(const FlightOptions& options, char decimalSeparator) {
    std::string text;
    if (options.bugs != 0) text += ", bugs " + givenNumber(options.bugs, decimalSeparator) + " %";
    if (options.airmass != 0) {
        text += ", air mass " + givenNumber(options.airmass, decimalSeparator) + " " +
                verticalSpeedUnitName(options.units);
    }
    if (options.altitude)
        text += ", altitude " + givenNumber(*options.altitude, decimalSeparator) + " m";
    return text;
}

std::string speedToFlyText(const SpeedToFlyReport& report, const FlightOptions& options,
                           char decimalSeparator) {
    const Units units = options.units;
    const std::string speedUnit = speedUnitName(units);
    const std::string verticalUnit = verticalSpeedUnitName(units);
    // The true airspeed differs from the indicated one only higher up.
    const bool high = options.altitude.has_value();
    std::string text = report.name + ", " +
                       massAndLoadingText(report.mass, report.wingLoading, decimalSeparator) +
                       conditionsText(options, decimalSeparator) + "\n";

    using Cells = std::vector<std::string>;
    Cells header{"MC " + verticalUnit, "Speed " + speedUnit};
    if (high) header.push_back("True " + speedUnit);
    header.insert(header.end(), {"Sink " + verticalUnit, "L/D air", "L/D ground",
                                 "Average " + speedUnit, "Note"});
    std::vector<Cells> table{header};
    for (const SpeedToFlyRow& row : report.rows) {
        const auto numbers = speedToFlyNumbers(row, units, decimalSeparator);
        Cells cells{numbers[0], numbers[1]};
        if (high) cells.push_back(decimals(speedIn(units, row.flight.speed), 1, decimalSeparator));
        cells.insert(cells.end(), {numbers[2], numbers[3],
                                   ratioText(row.flight.groundGlideRatio, decimalSeparator, "-"),
                                   numbers[4], rowNote(row)});
        table.push_back(cells);
    }
    const std::size_t numberColumns = header.size() - 1;
    std::vector<std::size_t> widths(numberColumns, 0);
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < numberColumns; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    for (const Cells& cells : table) {
        std::string line;
        for (std::size_t i = 0; i < numberColumns; ++i) {
            if (i > 0) line += "  ";
            line += std::string(widths[i] - displayWidth(cells[i]), ' ') + cells[i];
        }
        line += "  " + cells.back();
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    return text;
}

std::string speedToFlyCsvHeader() {
    return "name,mass,mc,speed,sink,glide_ratio,average_speed,extrapolated,bugs,air_mass,"
           "ground_glide_ratio,true_speed\r\n";
}

std::string speedToFlyCsv(const SpeedToFlyReport& report, const FlightOptions& options) {
    const Units units = options.units;
    const std::string start = csvField(report.name) + "," + decimals(report.mass, 1, '.');
    // Adding 0 makes a typed "-0" plain 0.
    const std::string conditions =
        "," + decimals(options.bugs, 1, '.') + "," + decimals(options.airmass + 0.0, 2, '.');
    std::string text;
    text.reserve(report.rows.size() * (start.size() + 60));
    for (const SpeedToFlyRow& row : report.rows) {
        text += start;
        for (const std::string& cell : numberCells(row, units, '.', "-", "")) {
            text += ',';
            text += cell;
        }
        text += row.extrapolated ? ",1" : ",0";
        text += conditions;
        text += ',';
        text += ratioText(row.flight.groundGlideRatio, '.', "-");
        text += ',';
        text += decimals(speedIn(units, row.flight.speed), 1, '.');
        text += "\r\n";
    }
    return text;
}

}  // namespace polar
