// The speed table: sink and glide ratio at fixed speeds, and the two files
// made from it ("tabtext.dat" as three aligned rows, "pol.lst" as speed and
// sink pairs).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "polar_fit.h"

namespace polar {

struct SpeedRow {
    std::string speedText;  // plain number text of the speed
    std::string sinkText;   // the sink by "0.00", locale separator
    double glideRatio = 0;  // rounded to one decimal
    std::string ratioText;  // the glide ratio by "0.0", locale separator
};

// Why a table has no rows: the first speed, from 60 km/h upwards, whose row
// cannot be made.
struct TableStop {
    enum class Kind {
        SinkZero,       // the divisor of the glide ratio is zero (isZeroSink)
        SinkNotFinite,  // the sink overflows
        RatioNotFinite  // the glide ratio overflows
    };
    Kind kind = Kind::SinkZero;
    double speed = 0;  // km/h
};

using SpeedTableOrStop = std::variant<std::vector<SpeedRow>, TableStop>;

// The table of a fitted polar: 25 rows from 60 to 300 km/h; the glide ratio
// divides by the sink as computed.
SpeedTableOrStop fittedSpeedTable(const PolarCoefficients& polar, double k, char decimalSeparator);

// Where fittedSpeedTable stops, found by the same checks without making a
// text; nothing when it gives every row.
std::optional<TableStop> fittedTableStop(const PolarCoefficients& polar, double k);

// The table of typed coefficients: 20 rows from 60 to 250 km/h; the glide
// ratio divides by the sink as its text shows it, so a sink that shows as
// "0.00" stops the table.
SpeedTableOrStop entrySpeedTable(const PolarCoefficients& polar, double k, char decimalSeparator);

// "tabtext.dat": speed, sink and ratio rows of 25 cells each, every cell at
// its column; cells past the table's rows are empty but still padded to.
std::string tableFileBytes(const std::vector<SpeedRow>& rows);

// The same three rows for people to read (--table): laid out as
// tableFileBytes, byte for byte, while every cell is at most five characters
// long; with a longer cell (a sink of 100 m/s or more) every column is one
// character wider than the longest cell, so that a blank always parts two.
std::string spacedTableBytes(const std::vector<SpeedRow>& rows);

// "pol.lst": one "speed, sink" line per row; the sink as a plain number text.
std::string speedSinkListBytes(const std::vector<SpeedRow>& rows, char decimalSeparator);

struct SpeedSink {
    double speed = 0;  // km/h
    double sink = 0;   // m/s
};

// The first `count` lines of a speed and sink list. Nothing when the list
// has fewer lines or a line does not hold two numbers.
std::optional<std::vector<SpeedSink>> readSpeedSinkList(std::string_view bytes, int count);

}  // namespace polar
