// The options of the modes that draw what a pilot flies by:
//
//   --speed-ring OUT.pdf|svg [--netto] [--dial MM] [--range R] [--sweep DEG]
//                            [--band MM]
//   --flight-chart OUT.png|svg|pdf [--mc M]
#pragma once

#include <optional>
#include <string>

class QCommandLineParser;

namespace polar {

struct Command;

// The speed ring's dial.
struct SpeedRingOptions {
    bool netto = false;           // for a netto variometer (--netto)
    double dialMm = 57;           // the dial's diameter, mm (--dial, 30 to 150)
    std::optional<double> range;  // the dial's readings ±range in the units chosen (--range)
    double sweep = 270;           // degrees from -range to +range (--sweep, 90 to 340)
    // The ring's width outside the dial, mm (--band, 3 to 20): 7 leaves a
    // 57 mm instrument room among neighbours 62 to 65 mm apart.
    double bandMm = 7;
};

// Reads --netto, --dial, --range, --sweep, --band and --mc into `command`, checked
// against its mode; the usage error when one is wrong or does not belong.
std::optional<std::string> readDrawingOptions(const QCommandLineParser& parser, Command& command);

}  // namespace polar
