// What --log-polar makes of the straight glides of flight logs once they are
// found: the report people read, the CSV rows, the picture and the record of
// the polar file. The window's "Polar from Flight Log…" shows and writes the
// same, through these functions.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/circle_wind.h"
#include "core/flight_units.h"
#include "core/glide_polar.h"
#include "core/straight_glides.h"
#include "core/weighted_fit.h"
#include "diagram/fit_picture.h"
#include "fit_report.h"
#include "library/igc_track.h"
#include "library/log_glides.h"
#include "library/polar_file.h"

namespace polar {

// The glides of one log.
struct FileGlides {
    std::string file;  // as the user gave or picked it
    std::string gliderType;
    AirspeedSource source = AirspeedSource::Ground;
    std::optional<CircleWind> wind;  // LogGlides::wind
    std::vector<StraightGlide> glides;
    LogFacts facts;
    std::optional<WindVelocity> loggerWind;  // LogGlides::loggerWind
    LeftOutCounts leftOut{};   // the stretches of the log left out, by the first rule failed
    double medianSpacing = 0;  // s
    bool airspeedNeverFlying = false;  // LogGlides::airspeedNeverFlying
};

// What the logs read gave: the glides of those that have some, named as
// `names` name the logs, and what is to be said of the others, in the logs'
// order: a problem ends a log ("no straight glide found"), a note does not
// ("2 malformed B lines skipped", "1 fix out of time order skipped").
struct LogRemark {
    std::string file;
    std::string text;
    bool problem = false;
};
struct UsableLogs {
    std::vector<FileGlides> logs;
    std::vector<LogRemark> remarks;
};
UsableLogs usableLogs(std::vector<LogOutcome> outcomes, const std::vector<std::string>& names);

// Every glide of the logs, in their order.
std::vector<StraightGlide> glidesOfLogs(const std::vector<FileGlides>& logs);

// The name of the result: the glider type of the logs that gives the most
// glides (on a tie the type named first; logs without a type do not count;
// types told apart ignoring case, blanks, hyphens, underscores and dots),
// or else the first log's file name without its extension.
std::string logPolarName(const std::vector<FileGlides>& logs);

// When the logs name more than one glider type, the warning that says so,
// e.g. "the logs name different glider types, LS 4 (8 glides), Discus (3
// glides): the polar is named after LS 4".
std::optional<std::string> mixedTypesWarning(const std::vector<FileGlides>& logs);

// The fit report of the glides' fit, named by logPolarName, with the
// (speed, sink) of every glide kept as a point.
FitReport logPolarFitReport(const std::vector<FileGlides>& logs, const GlidePolar& polar);

// The logs, each with its glider type, number of glides and airspeed (with
// the wind and what auto chose), its recorder's maker code, fixes, time
// span, median spacing, the heights used and the stretches left out by the
// first rule they failed (and, given a fit, its glides set aside); then
// every glide in a table, and the glides set aside with their residuals.
// Numbers with `decimalSeparator`. Printed alone when the glides give no
// polar. Speeds and sinks of the glide tables in `units`.
std::string logGlidesText(const std::vector<FileGlides>& logs, AirspeedChoice choice, Units units,
                          char decimalSeparator, const GlidePolar* polar = nullptr);

// The whole report of a fit: logGlidesText, fitReportText and the standard
// errors with the bands of best glide and minimum sink.
// The glide table and the report's points in `units`.
std::string logPolarText(const std::vector<FileGlides>& logs, AirspeedChoice choice, Units units,
                         const FitReport& report, const GlidePolar& polar, char decimalSeparator);

// What glides that give no polar show: the mean sink of each band of
// speeds, with the glides in it, speeds and sinks in `units`; empty
// without bands.
std::string speedBandsText(const std::vector<SpeedBandSink>& bands, Units units,
                           char decimalSeparator);

// The glides as CSV rows under their header, CR LF, "." as the decimal point.
std::string logGlidesCsv(const std::vector<FileGlides>& logs);

// The picture of the fit with every glide kept as a point weighted by its seconds.
FitPicture logPolarPicture(const std::vector<FileGlides>& logs, const GlidePolar& polar,
                           const std::string& name);

// The record of the polar file of the fit (glidePolarPoints) with the name,
// weight and area as their texts go into the file; the reason when the fit
// gives no polar file.
std::variant<PolarRecord, std::string> logPolarRecord(const WeightedFit& fit,
                                                      const std::string& name,
                                                      const std::string& weight,
                                                      const std::string& area);

}  // namespace polar
