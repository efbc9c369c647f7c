// What the program makes of an entry of the glider list: its best glide and
// minimum sink, and the polar file written from it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/polar_figures.h"
#include "glider_list.h"
#include "polar_file.h"

namespace polar {

// A speed, mass or area as the glider's polar file and listing show it:
// rounded to three decimals, with none needless ("450", "8.75", "189.5").
std::string plainNumberText(double value);

// The best glide and minimum sink of the entry's polar at its reference
// mass (speeds km/h, sink m/s); none without a polar.
PolarFigures gliderFigures(const GliderEntry& entry);

// The polar file of the entry at its reference mass, named by its model:
// V1 the best-glide speed and V3 the speed to fly for MacCready 5 m/s in
// still air, each rounded to whole km/h, V2 halfway between them, and the
// polar's sinks there rounded to four decimals. The parabola through those
// points stays within 0.0005 m/s of the list's between V1 and V3. Or why
// there is none: no polar, no minimum sink, no reference mass or wing area.
std::variant<PolarRecord, std::string> gliderPolarRecord(const GliderEntry& entry);

}  // namespace polar
