/*
 * Reads the first [FLIGHT_TUNING] section of an INI-style text line by line, recording each
 * tracked key's value together with the byte span of its value text. It then rebuilds the text by
 * splicing new drag-scalar texts into those spans. tunedFileBytes must get the same bytes that
 * parseFlightTuning read, because every start, length and sectionEnd is an offset into them.
 * Missing keys and a missing section become zero-length insertions, and all edits are applied in
 * offset order in one pass over a copy.
 */
#include "flight_tuning_file.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>
#include <vector>

#include "core/number_text.h"

namespace polar {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// [begin, end) of `text` within the line starting at `offset`, blanks trimmed.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

Span trimmed(std::string_view line, std::size_t begin, std::size_t end) {
    while (begin < end && isBlank(line[begin])) ++begin;
    while (end > begin && (isBlank(line[end - 1]) || line[end - 1] == '\r')) --end;
    return {begin, end};
}

// The line's text before a comment.
std::size_t contentEnd(std::string_view line) {
    std::size_t end = line.size();
    // find returns npos when absent, so min keeps the line's full length; for "a = 1 ; x" the end
    // is 6.
    end = std::min(end, line.find(';'));
    end = std::min(end, line.find("//"));
    return end;
}

std::string_view lineEndOf(std::string_view bytes) {
    const std::size_t at = bytes.find('\n');
    // A text with no LF at all, such as one of a single line, gets CR LF.
    if (at == std::string_view::npos) return "\r\n";
    return at > 0 && bytes[at - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::optional<FlightTuning> parseFlightTuning(std::string_view bytes, std::string& why) {
    FlightTuning tuning;
    bool inSection = false, sectionDone = false;
    std::size_t offset = 0;
    // The byte-order mark is skipped but kept in the offsets, so recorded spans still count from
    // the file's first byte.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") offset = 3;
    while (offset < bytes.size() && !sectionDone) {
        const std::size_t newline = bytes.find('\n', offset);
        const std::size_t next = newline == std::string_view::npos ? bytes.size() : newline + 1;
        const std::string_view line =
            bytes.substr(offset, next - offset - (newline != std::string_view::npos));
        const Span content = trimmed(line, 0, std::min(contentEnd(line), line.size()));
        const std::string_view text = line.substr(content.begin, content.end - content.begin);
        if (!text.empty() && text.front() == '[') {
            // Any header after the section's own ends it, whatever its name.
            if (inSection) {
                sectionDone = true;
                break;
            }
            const std::size_t close = text.find(']');
            // The name runs from after '[' to ']' or to the text's end when ']' is missing; "[
            // flight_tuning ]" trims to a match.
            const Span name =
                trimmed(text, 1, close == std::string_view::npos ? text.size() : close);
            if (sameLetters(text.substr(name.begin, name.end - name.begin), "FLIGHT_TUNING")) {
                inSection = true;
                tuning.sectionFound = true;
                // Set just past the header line, so keys for a section with no key lines are
                // inserted right after the header.
                tuning.sectionEnd = next;
            }
        } else if (inSection && !text.empty()) {
            const std::size_t equals = text.find('=');
            if (equals != std::string_view::npos) {
                const Span key = trimmed(text, 0, equals);
                const Span value = trimmed(text, equals + 1, text.size());
                const std::string_view keyText = text.substr(key.begin, key.end - key.begin);
                const std::string_view valueText =
                    text.substr(value.begin, value.end - value.begin);
                for (auto [name, slot] : {std::pair{kParasiteKey, &tuning.parasite},
                                          std::pair{kInducedKey, &tuning.induced},
                                          std::pair{kCruiseLiftKey, &tuning.cruiseLift}}) {
                    // A repeated key is passed over once the first has been taken; unknown keys
                    // are ignored.
                    if (!sameLetters(keyText, name) || slot->found) continue;
                    const auto number = parseNumber(valueText);
                    // The whole value must be the number: "1.0x" is a typo, not 1.
                    if (!number || valueText.empty() ||
                        valueText.find_first_not_of("+-.0123456789eE") != std::string_view::npos) {
                        why = std::string(name) + " is '" + std::string(valueText) + "', no number";
                        return std::nullopt;
                    }
                    slot->value = *number;
                    slot->found = true;
                    // Absolute offset: the line's start, plus where its text begins, plus where
                    // the value begins in that text. For a line at 100 reading "
                    // parasite_drag_scalar = 1.2" this is 100 + 2 + 23 = 125.
                    slot->start = offset + content.begin + value.begin;
                    slot->length = valueText.size();
                }
            }
            // Every non-empty line in the section moves the end, even one without "=", while blank
            // and comment-only lines do not, so added keys go before any trailing blank lines.
            tuning.sectionEnd = next;
        }
        offset = next;
    }
    return tuning;
}

std::string tunedFileBytes(std::string_view bytes, const FlightTuning& tuning,
                           const std::string& parasiteText, const std::string& inducedText) {
    const std::string lineEnd(lineEndOf(bytes));
    struct Edit {
        std::size_t at = 0;
        std::size_t length = 0;
        std::string text;
    };
    std::vector<Edit> edits;
    std::string added;  // lines for a section that lacks a key
    for (auto [name, value, text] : {std::tuple{kParasiteKey, tuning.parasite, &parasiteText},
                                     std::tuple{kInducedKey, tuning.induced, &inducedText}}) {
        // Only the two drag scalars are written; cruise lift is read but never changed.
        if (value.found)
            edits.push_back({value.start, value.length, *text});
        else
            added += std::string(name) + " = " + *text + lineEnd;
    }
    if (!tuning.sectionFound) {
        std::string section;
        // Without a line end first, the header would join the file's last line.
        if (!bytes.empty() && bytes.back() != '\n') section = lineEnd;
        section += "[FLIGHT_TUNING]" + lineEnd + added;
        edits.push_back({bytes.size(), 0, section});
    } else if (!added.empty()) {
        // A section ending on the file's last line without a line end gets one first.
        const bool open =
            tuning.sectionEnd == bytes.size() && !bytes.empty() && bytes.back() != '\n';
        edits.push_back({tuning.sectionEnd, 0, (open ? lineEnd : std::string()) + added});
    }
    // Insertions and replacements are sorted by offset so the copy below can walk the bytes once.
    std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) { return x.at < y.at; });
    std::string copy;
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        // Bytes between edits are copied unchanged, and each replaced value's length is skipped.
        copy.append(bytes.substr(at, edit.at - at));
        copy += edit.text;
        at = edit.at + edit.length;
    }
    copy.append(bytes.substr(at));
    return copy;
}

}  // namespace polar
