/*
 * Turns a speed-to-fly report into either an aligned text table or CSV rows. speedToFlyText builds
 * a title line with conditionsText, collects every row as strings from speedToFlyCells, measures
 * each column with displayWidth and pads it to the right, leaving the note in the last column
 * unpadded. speedToFlyCsv writes the same figures with "." as the point, one CR LF line per row,
 * in the column order speedToFlyCsvHeader names.
 */
#include "speed_to_fly_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/figure_text.h"
#include "core/number_text.h"
#include "core/speed_to_fly_cells.h"
#include "text_cells.h"

namespace polar {
namespace {

// A missing figure shows as "-", so every row keeps as many cells as the header.
std::string orDash(const std::optional<std::string>& cell) { return cell ? *cell : "-"; }

}  // namespace

std::string conditionsText(const FlightOptions& options, char decimalSeparator) {
    const char sep = decimalSeparator;
    std::string text;
    // Bugs and air mass at 0 add nothing, while an altitude is added whenever it is set, even at
    // 0.
    if (options.bugs != 0) {
        text += ", bugs " +
                withUnit(percentageText(options.bugs, sep, Detail::Given), percentageLabel());
    }
    if (options.airmass != 0) {
        // Held in the units chosen, and echoed as given.
        text += ", air mass " +
                withUnit(givenNumber(options.airmass, sep), verticalSpeedLabel(options.units));
    }
    if (options.altitude) {
        text += ", altitude " +
                withUnit(heightText(*options.altitude, sep, Detail::Given), heightLabel());
    }
    return text;
}

std::string speedToFlyText(const SpeedToFlyReport& report, const FlightOptions& options,
                           char decimalSeparator) {
    const Units units = options.units;
    // The true airspeed differs from the indicated one only higher up.
    const bool high = options.altitude.has_value();
    std::string text = report.name + ", " +
                       massAndLoadingText(report.mass, report.wingLoading, decimalSeparator) +
                       conditionsText(options, decimalSeparator) + "\n";

    using Cells = std::vector<std::string>;
    const SpeedToFlyHeaders titles = speedToFlyHeaders(units);
    Cells header{titles.macCready, titles.speed};
    // The true-speed column exists only with an altitude, so the header and each row must add it
    // under the same test or the cells would shift columns.
    if (high) header.push_back(titles.trueSpeed);
    header.insert(header.end(), {titles.sink, titles.glideRatio, titles.groundGlideRatio,
                                 titles.averageSpeed, "Note"});
    std::vector<Cells> table{header};
    for (const SpeedToFlyRow& row : report.rows) {
        const SpeedToFlyCells figures = speedToFlyCells(row, units, decimalSeparator);
        Cells cells{figures.macCready, figures.speed};
        if (high) cells.push_back(figures.trueSpeed);
        cells.insert(cells.end(),
                     {figures.sink, orDash(figures.glideRatio), orDash(figures.groundGlideRatio),
                      orDash(figures.averageSpeed), rowNote(row)});
        table.push_back(cells);
    }
    // The note, always the last cell, is left out of the widths because it is never padded; a long
    // note therefore does not widen the columns before it.
    const std::size_t numberColumns = header.size() - 1;
    std::vector<std::size_t> widths(numberColumns, 0);
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < numberColumns; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    for (const Cells& cells : table) {
        std::string line;
        for (std::size_t i = 0; i < numberColumns; ++i) {
            if (i > 0) line += "  ";
            // Numbers line up on the right: with widths[i] 5 and a cell "1.2" of width 3, two
            // spaces go before it.
            line += std::string(widths[i] - displayWidth(cells[i]), ' ') + cells[i];
        }
        line += "  " + cells.back();
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // The trim above removes the two spaces an empty note leaves at the end.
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
    // The name and mass, and the bugs and air mass below, are the same for every row, so they are
    // formatted once and appended to each line.
    const std::string start =
        csvField(report.name) + "," + massText(report.mass, WeightUnit::Kilograms, '.');
    // Adding 0 makes a typed "-0" plain 0.
    const std::string conditions =
        "," + percentageText(options.bugs, '.') + "," + decimalText(options.airmass + 0.0, 2, '.');
    std::string text;
    // The reserve guesses about 60 bytes of figures per row beyond the name and mass; a low guess
    // only makes the string grow.
    text.reserve(report.rows.size() * (start.size() + 60));
    for (const SpeedToFlyRow& row : report.rows) {
        const SpeedToFlyCells figures = speedToFlyCells(row, units, '.');
        // Appended piece by piece: a season of polars makes many rows.
        for (const std::string* cell :
             {&start, &figures.macCready, &figures.speed, &figures.sink}) {
            // start leads each row, so a comma goes before every cell but it.
            if (cell != &start) text += ',';
            text += *cell;
        }
        text += ',';
        text += figures.glideRatio ? figures.glideRatio->c_str() : "-";
        text += ',';
        // A missing average speed leaves the field empty, unlike the glide ratios, which get "-".
        if (figures.averageSpeed) text += *figures.averageSpeed;
        // The extrapolated flag, then the bugs and air mass, sit between the average speed and the
        // ground glide ratio to follow the order of speedToFlyCsvHeader.
        text += row.extrapolated ? ",1" : ",0";
        text += conditions;
        text += ',';
        text += figures.groundGlideRatio ? figures.groundGlideRatio->c_str() : "-";
        text += ',';
        text += figures.trueSpeed;
        text += "\r\n";
    }
    return text;
}

}  // namespace polar
