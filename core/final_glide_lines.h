// The figures of a final glide as a pilot reads them, a label and its text
// a line: --final-glide prints them and the Speed to Fly window shows them,
// so both say the same.
#pragma once

#include <string>
#include <vector>

#include "final_glide.h"
#include "flight_units.h"

namespace polar {

struct FinalGlideLine {
    std::string label;  // "Speed", "Height needed", ...
    std::string value;  // "104.63 km/h (at minimum sink)", "-", ...
};

// What a glide is flown with, beside its task: the density ratio σ it is
// flown at (1 at sea level), whether the true speed is shown beside the
// indicated one (an altitude was given), and whether the indicated speed
// lies beyond the polar's points (beyondThePoints).
struct FinalGlideShown {
    double densityRatio = 1;
    bool trueSpeed = false;
    bool extrapolated = false;
};

// The lines: the task (Distance, Height with the safety, Wind, MacCready),
// then Speed (indicated, "true" with shown.trueSpeed, and in brackets "at
// minimum sink", "at VNE", "beyond the points" where they hold), Sink,
// Ground speed, Glide ratio (over the ground, or why there is none), Height
// needed, Arrival height, Glide ratio required and Time to go; "-" for a
// figure that is missing. Heights in m, distances in km, times in minutes,
// the rest in `units`, with `decimalSeparator`; figures of 1e15 and more
// with an exponent.
std::vector<FinalGlideLine> finalGlideLines(const FinalGlideTask& task, const FinalGlide& glide,
                                            const FinalGlideShown& shown, Units units,
                                            char decimalSeparator);

}  // namespace polar
