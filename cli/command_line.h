// What the program was asked to do on its command line.
//
//   glimra [FOLDER | FILE.pol]              the window
//   glimra -h | --help
//   glimra -v | --version
//   glimra --export-line FILE.pol...
//   glimra --table [--wing-loading X | [--mass KG] [--ballast LITRES]]
//          [--bugs PERCENT] FILE.pol
//   glimra --summary [--mass KG] [--ballast LITRES] [--bugs PERCENT] [--csv]
//          FILE.pol...
//   glimra --import FILE.plr...
//   glimra --speed-to-fly [--mass KG] [--ballast LITRES] [--bugs PERCENT]
//          [--airmass V] [--mc M[:M...]]... [--altitude M]
//          [UNITS] [--csv] FILE.pol...
//   glimra --final-glide KM --height M [--wind W] [--mc M] [--safety M]
//          [--mass KG] [--ballast LITRES] [--bugs PERCENT] [--airmass V]
//          [--altitude M] [UNITS] [--csv] FILE.pol...
//   glimra --fit [--csv | --model physical] [POINT-UNITS] POINTS...
//   glimra --fit --chart OUTPUT [POINT-UNITS] POINTS
//   glimra --fit --name NAME --weight KG --area M2 --output FILE.pol
//          [POINT-UNITS] POINTS
//   glimra --log-polar [--airspeed MODE] [--csv] [--chart OUTPUT] FLIGHT.igc...
//   glimra --log-polar --name NAME --weight KG --area M2 --output FILE.pol
//          FLIGHT.igc...
//   glimra --export-plr FILE.pol...
//   glimra --chart OUTPUT [--wing-loading X | [--mass KG] [--ballast LITRES]]
//          [--bugs PERCENT] [--scale N] FILE.pol...
//   glimra --speed-card OUTPUT.pdf [--ballast LITRES] [--bugs PERCENT]
//          [--airmass V] [--mc M[:M...]]... [--altitude M]
//          [UNITS] FILE.pol
//   glimra --gliders [--check | --csv] [--glider-list FILE.csv] [TEXT]
//   glimra --glider NAME --output FILE.pol [--glider-list FILE.csv]
//   glimra --export-abc [--csv] FILE...
//   glimra --convert IN OUT
//   glimra --speed-ring OUTPUT.pdf|svg [--netto] [--dial MM] [--range R]
//          [--sweep DEG] [--band MM] [--mass KG] [--ballast LITRES] [--bugs PERCENT]
//          [UNITS] [--csv] FILE.pol
//   glimra --compare (MINE... | --glider NAME) (--against FILE | --against-glider NAME)
//          [--weight KG] [--mass KG] [UNITS] [--csv]
//          [--tune MODEL.cfg [--output NEW.cfg]]
//   glimra --flight-chart OUTPUT [--mc M] [--mass KG] [--ballast LITRES]
//          [--bugs PERCENT] [--airmass V] [UNITS] [--scale N]
//          FILE.pol...
// UNITS: --units metric|knots, or --speed-units km/h|kt|mph and
// --climb-units m/s|kt|fpm; POINT-UNITS: --speed-units and --sink-units
// m/s|kt|fpm|ft/s.
// --mass, --ballast and --bugs also go with --summary and --table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing_options.h"
#include "flight_options.h"
#include "library/igc_track.h"

class QString;
#include "picture_file.h"

namespace polar {

enum class Mode {
    Window,
    Help,
    Version,
    ExportLine,
    Table,
    Summary,
    Import,
    SpeedToFly,
    FinalGlide,
    Fit,
    LogPolar,
    ExportPlr,
    Chart,
    SpeedCard,
    Gliders,
    GliderPolar,
    ExportAbc,
    Convert,
    SpeedRing,
    FlightChart,
    Compare,
    UsageError
};

// With --fit or --log-polar: the polar file to write from the fit (--output) and the texts
// that go into it besides the points.
struct FitOutput {
    std::string file;    // the bytes given
    std::string name;    // the bytes given (UTF-8 in a UTF-8 locale)
    std::string weight;  // as typed
    std::string area;    // as typed
};

// With --compare: the reference, the mass MINE was flown at, and the model's
// tuning to work out; every text the bytes given, empty when not given.
struct CompareOptions {
    std::string against;        // --against: a polar file or a points file
    std::string againstGlider;  // --against-glider: a model of the glider list
    std::string glider;         // --glider: MINE, a model of the glider list
    std::string weight;         // --weight: the mass of points or logs, as typed
    std::string tune;           // --tune: the model's .cfg
    std::string output;         // with --tune, --output: the new .cfg
};

struct Command {
    Mode mode = Mode::Window;
    std::vector<std::string> files;          // the bytes given
    std::optional<std::string> wingLoading;  // the text after --wing-loading
    bool csv = false;
    FlightOptions flight;  // --mass, --ballast, --bugs, --airmass, --units, --mc, --altitude
    GlideOptions glide;    // with --final-glide: its distance, --height, --wind, --safety
    std::optional<FitOutput> fitOutput;              // with --fit --output or --log-polar --output
    AirspeedChoice airspeed = AirspeedChoice::Auto;  // with --log-polar: --airspeed
    // With --chart, --speed-card, --speed-ring, --flight-chart and --log-polar --chart: the
    // file to write (the bytes given), in
    // the format its name ends in, and for a PNG chart its pixels per pixel
    // of the window's chart (--scale, 1 to 3).
    std::string picture;
    PictureFormat pictureFormat = PictureFormat::Png;
    int scale = 1;
    // The glider list: the file of --glider-list (empty: the shipped list),
    // the model of --glider and its polar file (--output), and --check.
    std::string gliderList;
    std::string gliderModel;
    std::string gliderOutput;
    bool gliderCheck = false;
    SpeedRingOptions ring;                 // with --speed-ring
    std::optional<double> chartMacCready;  // --flight-chart --mc, in the units chosen
    CompareOptions compare;                // with --compare
    bool physicalModel = false;            // --fit --model physical
    std::string usageError;  // with Mode::UsageError: what is wrong, one line (bytes as given)
};

// The command for the arguments after the program's name, as the bytes the
// system passed (argv): file names and the wing loading keep them exactly,
// whatever the locale. Checks only the words: whether named files exist is
// the caller's business.
Command parseCommandLine(const std::vector<std::string>& arguments);

// The text of --help: the usage, the options with their descriptions
// (option_table.h), and where to report problems.
std::string usageText();

// The bytes of a word the parser holds (an option's value, a file): each byte
// of the arguments reaches the parser as the character of the same number.
std::string argumentBytes(const QString& word);

// "glimra " and the version, the copyright and the licence.
std::string versionText();

}  // namespace polar
