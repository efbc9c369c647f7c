// The speed-to-fly tables of --speed-to-fly: aligned text for reading, or
// CSV for a spreadsheet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/speed_to_fly_cells.h"
#include "core/speed_to_fly_table.h"
#include "flight_options.h"

namespace polar {

// One polar's table and what it was flown at.
struct SpeedToFlyReport {
    std::string name;    // UTF-8
    double mass = 0;     // kg
    double wingLoading;  // kg/m²
    std::vector<SpeedToFlyRow> rows;
};

// A title line (name, mass, wing loading, and bugs, air mass and altitude
// when given), a header and a line per row: MacCready, speed (indicated),
// the true speed with --altitude, sink, the glide ratio through the air and
// over the ground, average speed in the units of `options`, and a note where
// the numbers cannot say it all ("-" where a figure is missing). Numbers use
// `decimalSeparator`.
std::string speedToFlyText(const SpeedToFlyReport& report, const FlightOptions& options,
                           char decimalSeparator);

// What the title line adds to the mass for the options that change the
// flight: ", bugs 10 %", ", air mass 1 m/s", ", altitude 3000 m" for those
// given (bugs and air mass when not 0).
std::string conditionsText(const FlightOptions& options, char decimalSeparator);

// "name,mass,mc,speed,sink,glide_ratio,average_speed,extrapolated,bugs,
// air_mass,ground_glide_ratio,true_speed" and CR LF.
std::string speedToFlyCsvHeader();

// One CSV line per row (RFC 4180, CR LF): mass in kg, mc, speed
// (indicated), sink and average speed in the units of `options`, with one
// decimal but two for the sink; the glide ratio "-" and the average empty
// where missing; extrapolated 1 or 0; the bugs in percent with one decimal,
// the air mass in the vertical unit with two, the glide ratio over the
// ground with one or "-", the true speed with one. "." as the decimal point
// always.
std::string speedToFlyCsv(const SpeedToFlyReport& report, const FlightOptions& options);

}  // namespace polar
