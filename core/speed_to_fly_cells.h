// A speed-to-fly table as every display shows it: the column headers and
// each row's figures as texts, in the units chosen and with the decimal
// separator passed in. The text and CSV tables of the command line and the
// Speed to Fly window all take their cells from here.
#pragma once

#include <optional>
#include <string>

#include "flight_units.h"
#include "speed_to_fly_table.h"

namespace polar {

// The headers, e.g. "MC m/s", "Speed km/h", "True km/h", "Sink m/s",
// "L/D air", "L/D ground", "Average km/h".
struct SpeedToFlyHeaders {
    std::string macCready;
    std::string speed;
    std::string trueSpeed;
    std::string sink;
    std::string glideRatio;
    std::string groundGlideRatio;
    std::string averageSpeed;
};

SpeedToFlyHeaders speedToFlyHeaders(Units units);

// A row's figures as figure_text writes them in a table: the MacCready
// setting ("2.0", "1.75"; whole in fpm), the indicated and the true speed,
// the sink, the glide ratios and the average speed; nothing where the row
// has no such figure.
struct SpeedToFlyCells {
    std::string macCready;
    std::string speed;
    std::string trueSpeed;
    std::string sink;
    std::optional<std::string> glideRatio;
    std::optional<std::string> groundGlideRatio;
    std::optional<std::string> averageSpeed;
};

SpeedToFlyCells speedToFlyCells(const SpeedToFlyRow& row, Units units, char decimalSeparator);

// The mass and wing loading as a table's title gives them: "318.0 kg,
// 30.29 kg/m²".
std::string massAndLoadingText(double mass, double wingLoading, char decimalSeparator);

}  // namespace polar
