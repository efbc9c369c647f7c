// What the program was asked to do on its command line.
//
//   glimra [FOLDER | FILE.pol]              the window
//   glimra -h | --help
//   glimra -v | --version
//   glimra --export-line FILE.pol...
//   glimra --table [--wing-loading X] FILE.pol
//   glimra --summary [--csv] FILE.pol...
//   glimra --import FILE.plr...
//   glimra --speed-to-fly [--mass KG | --ballast LITRES] [--bugs PERCENT]
//          [--airmass V] [--units metric|knots] [--csv] FILE.pol...
// --mass, --ballast and --bugs also go with --summary and --table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "flight_options.h"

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
    UsageError
};

struct Command {
    Mode mode = Mode::Window;
    std::vector<std::string> files;          // as given, in the system's file name encoding
    std::optional<std::string> wingLoading;  // the text after --wing-loading
    bool csv = false;
    FlightOptions flight;    // --mass, --ballast, --bugs, --airmass, --units
    std::string usageError;  // with Mode::UsageError: what is wrong, one line
};

// The command for the arguments after the program's name. Checks only the
// words: whether named files exist is the caller's business.
Command parseCommandLine(const QStringList& arguments);

// The text of --help: the usage and a line on each mode.
std::string usageText();

// "glimra " and the version.
std::string versionText();

}  // namespace polar
