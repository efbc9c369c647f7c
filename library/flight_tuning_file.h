// The flight tuning of a simulator's glider model: the [FLIGHT_TUNING]
// section of an INI-style flight_model.cfg or aircraft.cfg, read, and copied
// with its two drag scalars changed and every other byte kept.
//
// Section and key names are matched in any case; a line's text from ";" or
// "//" on is a comment; blanks around "=" and around the value are allowed;
// lines end in CR LF or LF (a lone CR is no line end); a UTF-8 byte-order
// mark at the start is kept. The first [FLIGHT_TUNING] section and the first
// of each key in it count.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace polar {

inline constexpr std::string_view kParasiteKey = "parasite_drag_scalar";
inline constexpr std::string_view kInducedKey = "induced_drag_scalar";
inline constexpr std::string_view kCruiseLiftKey = "cruise_lift_scalar";

// The most of a .cfg file that is read; real ones stay far below.
inline constexpr std::size_t kTuningFileLimit = 4 * 1024 * 1024;

// A key's value text: its bytes [start, start + length) in the file.
struct TuningValue {
    double value = 1;  // a missing key counts as 1
    bool found = false;
    std::size_t start = 0;
    std::size_t length = 0;
};

struct FlightTuning {
    bool sectionFound = false;
    // Where a key missing from the section is added: just after the last
    // line of the section that holds a key or the section's own line.
    std::size_t sectionEnd = 0;
    TuningValue parasite;
    TuningValue induced;
    TuningValue cruiseLift;
};

// The tuning in `bytes`; nothing, with the reason in `why`, when a value of
// one of the three keys is no number (e.g. "parasite_drag_scalar is 'x', no
// number").
std::optional<FlightTuning> parseFlightTuning(std::string_view bytes, std::string& why);

// The bytes with the values of the two drag scalars replaced by the texts
// given. A missing key is added at the section's end as "key = value" with
// the line end the file uses (its first; CR LF in a file of one line); a
// missing section is added at the file's end with both keys, after a line end
// when the file does not end in one.
std::string tunedFileBytes(std::string_view bytes, const FlightTuning& tuning,
                           const std::string& parasiteText, const std::string& inducedText);

}  // namespace polar
