#include "speed_to_fly_text.h"

#include <algorithm>
#include <array>

#include "core/number_text.h"
#include "text_cells.h"

namespace polar {
namespace {

constexpr std::size_t kNumberColumns = 5;
using Cells = std::array<std::string, kNumberColumns + 1>;

std::string decimals(double value, int count, char decimalSeparator) {
    return formatNumber(value, count == 2 ? "0.00" : "0.0", decimalSeparator);
}

// MacCready, speed, sink, glide ratio and average speed as texts; `missing`
// where a figure has none.
std::array<std::string, kNumberColumns> numberCells(const SpeedToFlyRow& row, Units units,
                                                    char decimalSeparator,
                                                    const std::string& missingRatio,
                                                    const std::string& missingAverage) {
    const SpeedToFly& flight = row.flight;
    return {decimals(verticalSpeedIn(units, row.macCready), 1, decimalSeparator),
            decimals(speedIn(units, flight.speed), 1, decimalSeparator),
            decimals(verticalSpeedIn(units, flight.sink), 2, decimalSeparator),
            flight.glideRatio ? decimals(*flight.glideRatio, 1, decimalSeparator) : missingRatio,
            flight.averageSpeed
                ? decimals(speedIn(units, *flight.averageSpeed), 1, decimalSeparator)
                : missingAverage};
}

// A number as given on the command line, up to three decimals.
std::string plainNumber(double value, char decimalSeparator) {
    const std::string text = formatNumber(value, "0.###", decimalSeparator);
    return text.back() == decimalSeparator ? text.substr(0, text.size() - 1) : text;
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

std::string speedToFlyText(const SpeedToFlyReport& report, const FlightOptions& options,
                           char decimalSeparator) {
    const Units units = options.units;
    const std::string speedUnit = speedUnitName(units);
    const std::string verticalUnit = verticalSpeedUnitName(units);
    std::string text =
        report.name + ", " + massAndLoadingText(report.mass, report.wingLoading, decimalSeparator);
    if (options.bugs != 0) text += ", bugs " + plainNumber(options.bugs, decimalSeparator) + " %";
    if (options.airmass != 0) {
        text += ", air mass " + plainNumber(options.airmass, decimalSeparator) + " " + verticalUnit;
    }
    text += "\n";

    std::vector<Cells> table{{"MC " + verticalUnit, "Speed " + speedUnit, "Sink " + verticalUnit,
                              "L/D", "Average " + speedUnit, "Note"}};
    for (const SpeedToFlyRow& row : report.rows) {
        const auto numbers = speedToFlyNumbers(row, units, decimalSeparator);
        Cells cells;
        std::copy(numbers.begin(), numbers.end(), cells.begin());
        cells.back() = rowNote(row);
        table.push_back(cells);
    }
    std::array<std::size_t, kNumberColumns> widths{};
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < kNumberColumns; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    for (const Cells& cells : table) {
        std::string line;
        for (std::size_t i = 0; i < kNumberColumns; ++i) {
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
    return "name,mass,mc,speed,sink,glide_ratio,average_speed,extrapolated\r\n";
}

std::string speedToFlyCsv(const SpeedToFlyReport& report, Units units) {
    const std::string start = csvField(report.name) + "," + decimals(report.mass, 1, '.');
    std::string text;
    text.reserve(report.rows.size() * (start.size() + 40));
    for (const SpeedToFlyRow& row : report.rows) {
        text += start;
        for (const std::string& cell : numberCells(row, units, '.', "-", "")) {
            text += ',';
            text += cell;
        }
        text += row.extrapolated ? ",1\r\n" : ",0\r\n";
    }
    return text;
}

}  // namespace polar
