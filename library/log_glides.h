// The straight glides of many flight logs at once: each log read and worked
// on one thread, the logs shared out over several, the results in the
// logs' order whatever order they were done in.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "igc_file.h"
#include "igc_track.h"

namespace polar {

// What a log is, told beside its glides so that a pilot can judge them.
struct LogFacts {
    std::string recorder;       // the maker's code of the A record, empty when missing
    std::size_t fixes = 0;      // fixes read
    double span = 0;            // s from the first fix to the last
    bool gnssAltitude = false;  // the heights are GNSS altitudes: no pressure altitude
};

// What a log that could be read gave.
struct ReadLog {
    std::string gliderType;           // HFGTY, empty when missing
    std::size_t skippedLines = 0;     // malformed B lines (IgcLog::skippedLines)
    std::size_t outOfOrderLines = 0;  // fixes out of time order (IgcLog::outOfOrderLines)
    LogFacts facts;
    // Its glides, or why it gives none (glidesOfLog).
    std::variant<LogGlides, std::string> glides;
};

// A log read, or the problem that kept it from being read.
using LogOutcome = std::variant<ReadLog, IgcProblem>;

// The glides of each file (readIgcFile, then glidesOfLog with `choice`), in
// the files' order, on up to `threads` threads (at least one).
std::vector<LogOutcome> glidesOfLogs(const std::vector<std::string>& files, AirspeedChoice choice,
                                     unsigned threads);

}  // namespace polar
