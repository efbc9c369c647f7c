#include "igc_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "core/file_access.h"
#include "core/text_file.h"  // withoutBlanksOrTabs

namespace polar {
namespace {

constexpr double kSecondsADay = 86400;
// The base fix: B, time, latitude, longitude, validity, two altitudes.
constexpr std::size_t kBaseFixLength = 35;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole number of the digits at [from, from + count); nothing unless all are digits.
std::optional<long> digitsAt(std::string_view line, std::size_t from, std::size_t count) {
    if (from + count > line.size()) return std::nullopt;
    long value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!isDigit(line[i])) return std::nullopt;
        value = value * 10 + (line[i] - '0');
    }
    return value;
}

// The whole number of the digits from `at` at the offsets `index`, or -1
// unless all are digits; the caller has made sure they lie within the line.
// The fields of a fix have fixed widths, so this is written out for each
// width, with no loop and no test of bounds.
template <std::size_t... index>
long fixedDigits(const char* at, std::index_sequence<index...>) {
    long value = 0;
    unsigned largest = 0;  // byte less '0': above 9 for one that is no digit
    const auto add = [&](unsigned digit) {
        largest = std::max(largest, digit);
        value = value * 10 + static_cast<long>(digit);
    };
    (add(static_cast<unsigned>(static_cast<unsigned char>(at[index])) - 48U), ...);
    return largest <= 9 ? value : -1;
}

template <std::size_t count>
long fixedDigits(const char* at) {
    return fixedDigits(at, std::make_index_sequence<count>{});
}

// Fields that are no number read as NaN: a plain double comes back in a
// register, where an optional would go through memory for every field.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// An altitude field of five bytes at `at`: digits, or '-' and digits.
double altitudeAt(const char* at) {
    const long value = at[0] == '-' ? fixedDigits<4>(at + 1) : fixedDigits<5>(at);
    if (value < 0) return kNoNumber;
    return at[0] == '-' ? -static_cast<double>(value) : static_cast<double>(value);
}

// Degrees of DDMMmmm (latitude, two degree digits) or DDDMMmmm (longitude)
// and the hemisphere's letter at `at`.
template <std::size_t degreeDigits>
double angleAt(const char* at, char positive, char negative, double most) {
    const long degrees = fixedDigits<degreeDigits>(at);
    const long thousandths = fixedDigits<5>(at + degreeDigits);  // of a minute
    const char hemisphere = at[degreeDigits + 5];
    if (degrees < 0 || thousandths < 0 || thousandths > 60000) return kNoNumber;
    if (hemisphere != positive && hemisphere != negative) return kNoNumber;
    const double angle = static_cast<double>(degrees) + static_cast<double>(thousandths) / 60000;
    if (angle > most) return kNoNumber;
    return hemisphere == positive ? angle : -angle;
}

struct Extension {
    std::size_t first = 0;  // index of its first byte in the line (from 0)
    std::size_t width = 0;
};

struct Extensions {
    std::optional<Extension> tas, ias, enl;
    std::optional<Extension> windFrom, windSpeed;  // WDI, WVE of K records
};

// The extensions after the first `base` bytes of a line.
Extensions extensionsOf(std::string_view line, std::size_t base);

// "I" NN then NN groups of SSFFCCC; groups that make no sense are left out.
Extensions extensionsOf(std::string_view line) { return extensionsOf(line, kBaseFixLength); }

Extensions extensionsOf(std::string_view line, std::size_t base) {
    Extensions found;
    const auto count = digitsAt(line, 1, 2);
    if (!count) return found;
    for (long i = 0; i < *count; ++i) {
        const std::size_t at = 3 + static_cast<std::size_t>(i) * 7;
        const auto first = digitsAt(line, at, 2);
        const auto last = digitsAt(line, at + 2, 2);
        if (!first || !last || at + 7 > line.size()) break;
        // Extensions lie after the base fix.
        // Extensions lie after the base fix; a column wider than nine digits holds no
        // number of these.
        if (*first <= static_cast<long>(base) || *last < *first || *last - *first >= 9) continue;
        const Extension extension{static_cast<std::size_t>(*first - 1),
                                  static_cast<std::size_t>(*last - *first + 1)};
        const std::string_view code = line.substr(at + 4, 3);
        if (code == "TAS") found.tas = extension;
        if (code == "IAS") found.ias = extension;
        if (code == "ENL") found.enl = extension;
        if (code == "WDI") found.windFrom = extension;
        if (code == "WVE") found.windSpeed = extension;
    }
    return found;
}

// A speed column: its first three digits are km/h, any further digits their
// decimals ("12719" over five bytes is 127.19 km/h). Nothing when the line
// is too short or a byte is no digit: the fix then has no such speed.
std::optional<double> speedAt(std::string_view line, const Extension& column) {
    const auto digits = digitsAt(line, column.first, column.width);
    if (!digits) return std::nullopt;
    // A column is at most nine bytes wide (extensionsOf), so six decimals at most.
    constexpr double kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const std::size_t decimals = column.width > 3 ? column.width - 3 : 0;
    return static_cast<double>(*digits) / kTens[decimals];
}

// Fills `fix` from a B line, its altitude the pressure altitude, and
// `gnss` with the GNSS altitude; false when the line is malformed. The fix
// is filled in place: one assembled aside and copied in would cost more
// than its parsing, a copy through memory for every line.
bool readFix(std::string_view line, const Extensions& extensions, IgcFix& fix, double& gnss) {
    if (line.size() < kBaseFixLength) return false;
    // Every field of the base fix lies within its kBaseFixLength bytes.
    const char* const bytes = line.data();
    const long hours = fixedDigits<2>(bytes + 1);
    const long minutes = fixedDigits<2>(bytes + 3);
    const long seconds = fixedDigits<2>(bytes + 5);
    if (hours < 0 || minutes < 0 || seconds < 0 || hours > 23 || minutes > 59 || seconds > 59)
        return false;
    const double latitude = angleAt<2>(bytes + 7, 'N', 'S', 90);
    const double longitude = angleAt<3>(bytes + 15, 'E', 'W', 180);
    const char validity = bytes[24];
    const double pressure = altitudeAt(bytes + 25);
    gnss = altitudeAt(bytes + 30);
    if (std::isnan(latitude) || std::isnan(longitude) || (validity != 'A' && validity != 'V') ||
        std::isnan(pressure) || std::isnan(gnss))
        return false;
    fix.time = static_cast<double>(hours * 3600 + minutes * 60 + seconds);
    fix.latitude = latitude;
    fix.longitude = longitude;
    fix.threeDimensional = validity == 'A';
    fix.altitude = pressure;
    if (extensions.tas) fix.trueAirspeed = speedAt(line, *extensions.tas);
    if (extensions.ias) fix.indicatedAirspeed = speedAt(line, *extensions.ias);
    if (extensions.enl)
        if (const auto noise = digitsAt(line, extensions.enl->first, extensions.enl->width))
            fix.engineNoise = static_cast<int>(std::min(*noise, 999L));
    return true;
}

// The text of a header line after its ':', or after the code when it has none.
std::string headerText(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view text =
        colon == std::string_view::npos ? line.substr(5) : line.substr(colon + 1);
    return std::string(withoutBlanksOrTabs(text));
}

// HFDTE070524 or HFDTEDATE:070524,01: the first six digits after the code.
std::string dateOf(std::string_view line) {
    std::string_view rest = line.substr(5);
    const std::size_t colon = rest.find(':');
    if (colon != std::string_view::npos) rest.remove_prefix(colon + 1);
    if (!digitsAt(rest, 0, 6)) return {};
    return std::string(rest.substr(0, 6));
}

// Where the lines of a text end: the first CR or LF from a place on. Each
// kind of end is looked for once past the last one found, so a whole text
// costs two quick scans (memchr) rather than a test of both kinds per byte.
class LineBreakFinder {
public:
    explicit LineBreakFinder(std::string_view text)
        : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}

    // The index of the first CR or LF at or after `from`, or the text's size.
    std::size_t after(std::size_t from) {
        if (cr_ < from) cr_ = find('\r', from);
        if (lf_ < from) lf_ = find('\n', from);
        return std::min(cr_, lf_);
    }

private:
    std::size_t find(char end, std::size_t from) const {
        const void* found = std::memchr(text_.data() + from, end, text_.size() - from);
        return found == nullptr
                   ? text_.size()
                   : static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
    }

    std::string_view text_;
    // The first end of each kind at or after the place last asked about.
    std::size_t cr_;
    std::size_t lf_;
};

}  // namespace

IgcOutcome parseIgcFile(std::string_view bytes) {
    IgcLog log;
    Extensions extensions;
    Extensions windColumns;  // of K records
    std::vector<double> gnss;
    bool pressureSeen = false;
    double day = 0;  // s added for the days passed
    // A fix takes at least its 35 bytes and a line end.
    log.fixes.reserve(bytes.size() / (kBaseFixLength + 2) + 1);
    gnss.reserve(log.fixes.capacity());
    // The lines are read in place: a log holds tens of thousands of them.
    LineBreakFinder breaks(bytes);
    for (std::size_t next = 0; next < bytes.size();) {
        const std::size_t end = breaks.after(next);
        const std::string_view line = bytes.substr(next, end - next);
        next = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++next;
        if (line.empty()) continue;
        if (line.front() == 'A' && log.recorder.empty()) {
            log.recorder = std::string(withoutBlanksOrTabs(line.substr(1, 3)));
        } else if (line.front() == 'H' && line.size() >= 5) {
            // HF or HO (or HP from older recorders), then the three-letter code.
            const std::string_view code = line.substr(2, 3);
            if (code == "DTE") log.date = dateOf(line);
            if (code == "GTY") log.gliderType = headerText(line);
            if (code == "GID") log.registration = headerText(line);
        } else if (line.front() == 'I') {
            extensions = extensionsOf(line);
        } else if (line.front() == 'J') {
            // K records: 'K' and the time of day before their extensions.
            windColumns = extensionsOf(line, 7);
        } else if (line.front() == 'K' && windColumns.windFrom && windColumns.windSpeed) {
            const auto hours = digitsAt(line, 1, 2);
            const auto minutes = digitsAt(line, 3, 2);
            const auto seconds = digitsAt(line, 5, 2);
            // A direction's column holds whole degrees, however wide.
            const auto from =
                digitsAt(line, windColumns.windFrom->first, windColumns.windFrom->width);
            const auto speed = speedAt(line, *windColumns.windSpeed);
            if (hours && minutes && seconds && from && speed && *hours < 24 && *minutes < 60 &&
                *seconds < 60) {
                double time = static_cast<double>(*hours * 3600 + *minutes * 60 + *seconds) + day;
                if (!log.fixes.empty() && time < log.fixes.back().time - kSecondsADay / 2)
                    time += kSecondsADay;
                log.winds.push_back({time, static_cast<double>(*from), *speed});
            }
        } else if (line.front() == 'B') {
            IgcFix& fix = log.fixes.emplace_back();
            double gnssAltitude = 0;
            if (!readFix(line, extensions, fix, gnssAltitude)) {
                log.fixes.pop_back();
                ++log.skippedLines;
                continue;
            }
            if (log.fixes.size() > 1) {
                const double previous = log.fixes[log.fixes.size() - 2].time;
                double time = fix.time + day;
                if (time < previous - kSecondsADay / 2) {
                    day += kSecondsADay;
                    time += kSecondsADay;
                }
                fix.time = time;
                // Another fix of the same second cannot be placed in time:
                // the first of the second stands for it.
                if (time <= previous) {
                    log.fixes.pop_back();
                    if (time < previous) ++log.outOfOrderLines;
                    continue;
                }
            }
            pressureSeen = pressureSeen || fix.altitude != 0;
            gnss.push_back(gnssAltitude);
        }
    }
    if (log.fixes.empty()) {
        if (log.skippedLines == 0) return IgcProblem{"holds no fix (no B line)"};
        return IgcProblem{"holds no usable fix (" + std::to_string(log.skippedLines) +
                          " malformed B line" + (log.skippedLines == 1 ? ")" : "s)")};
    }
    if (!pressureSeen) {
        log.gnssAltitude = true;
        for (std::size_t i = 0; i < log.fixes.size(); ++i) log.fixes[i].altitude = gnss[i];
    }
    return log;
}

IgcOutcome readIgcFile(const std::filesystem::path& path, ReadBuffer& buffer) {
    // One byte past the bound tells a file that is too long from one that fits.
    if (const auto failure = readRegularFile(path, kIgcFileLimit + 1, buffer))
        return IgcProblem{readFailureText(*failure)};
    if (buffer.bytes().size() > kIgcFileLimit) return IgcProblem{"is longer than 64 MiB"};
    return parseIgcFile(buffer.bytes());
}

IgcOutcome readIgcFile(const std::filesystem::path& path) {
    ReadBuffer buffer;
    return readIgcFile(path, buffer);
}

}  // namespace polar
