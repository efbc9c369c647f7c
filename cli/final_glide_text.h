// The answers of --final-glide: lines for reading, or CSV for a spreadsheet.
#pragma once

#include <string>

#include "core/final_glide.h"
#include "flight_options.h"

namespace polar {

// One polar's final glide and what it was flown at.
struct FinalGlideReport {
    std::string name;        // UTF-8
    double mass = 0;         // kg
    double wingLoading = 0;  // kg/m²
    FinalGlideTask task;     // in SI: the distance in m, the headwind in m/s
    double densityRatio = 1;
    FinalGlide glide;  // true speeds
    // The indicated speed lies outside the polar's points (beyondThePoints).
    bool extrapolated = false;
};

// A title line as --speed-to-fly's, then a line each: the task (distance,
// height, safety, wind, MacCready), the speed (indicated, with the true
// speed with --altitude, and in brackets "at minimum sink", "at VNE",
// "beyond the points" where they hold), sink, ground speed, glide ratio over the ground,
// height needed, arrival height, glide ratio required and minutes to go.
// A glide the numbers cannot give is said in words. Numbers use
// `decimalSeparator`; heights in m, the rest in the units of `options`.
std::string finalGlideText(const FinalGlideReport& report, const FlightOptions& options,
                           char decimalSeparator);

// "name,mass,mc,wind,speed,sink,ground_speed,glide_ratio,height_needed,
// arrival_height,required_glide_ratio,minutes,true_speed,extrapolated,
// at_vne" and CR LF.
std::string finalGlideCsvHeader();

// One CSV line (RFC 4180, CR LF), "." as the point, the figures as the
// lines for reading write them: speed (indicated), ground speed and glide
// ratio finely (two decimals), the true speed as the speed, the rest as a
// table's cells; extrapolated and at_vne 1 where the speed is beyond the
// points or at VNE, else 0. A figure that is missing is empty.
std::string finalGlideCsv(const FinalGlideReport& report, const FlightOptions& options);

}  // namespace polar
