// Flight logs in the IGC format that flight recorders and flight simulators
// write: the header's date, glider type and registration, and the fixes of
// the B records with the extensions that tell airspeed and engine noise.
//
// Lines end in CR LF, LF or CR. A line's first letter names its record: A
// the recorder, H a header, I the extensions of every B record (first and
// last byte, counted from 1 on the whole line, and a three-letter code), B
// one fix; J and K the same for the recorder's own wind. Other records (C,
// E, F, G, L, ...) are skipped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/file_access.h"

namespace polar {

// The most of a log that is read: a day at one fix a second with wide
// extensions is about 10 MiB.
inline constexpr std::size_t kIgcFileLimit = 64 * 1024 * 1024;

// One fix of a B record. A latitude or longitude whose minutes read 60.000,
// as some recorders write at a degree's edge, is the next degree.
struct IgcFix {
    // s after midnight UTC of the first fix's day: a fix whose time of day
    // lies more than half a day before the one before it is on the next day.
    double time = 0;
    double latitude = 0;           // degrees, north positive
    double longitude = 0;          // degrees, east positive
    bool threeDimensional = true;  // validity 'A'; 'V' when the recorder had no 3D fix
    // m: the pressure altitude (ISA, 1013.25 hPa), or the GNSS altitude when
    // every pressure altitude of the log is zero (no pressure sensor).
    double altitude = 0;
    std::optional<double> trueAirspeed;       // km/h, extension TAS
    std::optional<double> indicatedAirspeed;  // km/h, extension IAS
    std::optional<int> engineNoise;           // 0 to 999, extension ENL
};

// A wind the recorder logged: a K record whose extensions, declared by the
// J record as the I record declares those of B records, hold WDI (where
// the wind comes from, degrees) and WVE (its speed, km/h).
struct IgcWind {
    double time = 0;   // s, as the fixes' times count them
    double from = 0;   // degrees
    double speed = 0;  // km/h
};

struct IgcLog {
    std::string recorder;      // the maker's code: the three letters after the A record's 'A'
    std::string date;          // HFDTE: DDMMYY as written, empty when missing
    std::string gliderType;    // HFGTY, the text after ':'
    std::string registration;  // HFGID, the text after ':'
    // In the file's order, times rising: of fixes of one second (a logger
    // writing faster, or repeating a fix) only the first.
    std::vector<IgcFix> fixes;
    bool gnssAltitude = false;   // the altitudes are GNSS altitudes
    std::vector<IgcWind> winds;  // in the file's order
    // B lines skipped: too short, or a field that is no number or out of range.
    std::size_t skippedLines = 0;
    // B lines skipped for a time before the fix before them (not a new day).
    std::size_t outOfOrderLines = 0;
};

struct IgcProblem {
    std::string reason;  // e.g. "holds no usable fix (3 malformed B lines)"
};

using IgcOutcome = std::variant<IgcLog, IgcProblem>;

// The log of a file's bytes; refused when no B line gives a fix.
IgcOutcome parseIgcFile(std::string_view bytes);

// Reads and parses the regular file at `path`; refused as well when it is
// missing, unreadable, not a regular file or longer than kIgcFileLimit.
IgcOutcome readIgcFile(const std::filesystem::path& path);

// The same, read into `buffer`, which many logs read in turn share.
IgcOutcome readIgcFile(const std::filesystem::path& path, ReadBuffer& buffer);

}  // namespace polar
