/*
 * Turns a polar in any of three formats into one PolarDocument: the program's nine-line polar
 * file, a ".plr" file, or an ".xcp" profile. polarDocumentOf tries the nine-line reader first, and
 * sniffs the format from the bytes only when that reader fails. readAnyPolar does the same from a
 * path, adding the ballast, speed and mass limits that another format's file may carry.
 * polarDocumentBytes writes a document back out in any of the formats.
 */
#include "polar_document.h"

#include <algorithm>
#include <charconv>

#include "core/file_access.h"
#include "core/flown_polar.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "glider_polar.h"
#include "model_name.h"
#include "xcp_file.h"

namespace polar {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// True for a line of a plane profile: a key of letters and digits, then =".
bool isKeyLine(std::string_view line) {
    const std::size_t equals = line.find("=\"");
    // The key must not be empty, so a line starting with =" is no key line. For Name="LS4" the key
    // passes; for LS 4="x" the blank in the key fails it.
    if (equals == 0 || equals == std::string_view::npos) return false;
    return std::all_of(
        line.begin(), line.begin() + static_cast<std::ptrdiff_t>(equals), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
}

// The shortest text that reads back as the same double.
std::string shortestText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The document of the program's polar file: its numbers checked as a
// ".plr" file's are and written in their shortest form.
std::variant<PolarDocument, std::string> documentOfRecord(const PolarRecord& record) {
    const auto values = plrValuesOf(record);
    if (const auto* refused = std::get_if<PlrProblem>(&values)) return refused->reason;
    const PlrValues& numbers = std::get<PlrValues>(values);
    PolarDocument document;
    // The name stays as the record holds it; polarRecordOf and the ".plr" writer below pass it
    // through oneLineName.
    document.name = record.modelText;
    document.polar.massText = shortestText(numbers.mass);
    for (std::size_t i = 0; i < 3; ++i) {
        document.polar.speedText[i] = shortestText(numbers.speeds[i]);
        // The record holds sinks positive down and a ".plr" text holds them negative: a record
        // sink "0,70" reads as 0.7 and is stored as "-0.7". Ballast, maximum speed and dry mass
        // stay empty, so polarLimitsOf finds no limits here.
        document.polar.sinkText[i] = shortestText(-numbers.sinks[i]);
    }
    document.polar.areaText = shortestText(numbers.area);
    return document;
}

// True for a line that starts with a number and holds the nine or ten
// numbers of a ".plr" file's line, parted by semicolons.
bool isPlrNumberLine(std::string_view line) {
    // front() needs a non-empty line, and the only caller passes content lines, which are never
    // empty. A leading sign or point counts as a number.
    const char first = line.front();
    const bool number =
        (first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.';
    const auto separators = std::count(line.begin(), line.end(), ';');
    return number && (separators == 8 || separators == 9);
}

}  // namespace

std::optional<PolarFormat> polarFormatOfName(std::string_view fileName) {
    const std::string lower = lowerAscii(fileName);
    auto endsIn = [&lower](std::string_view end) {
        // The name must be longer than the ending, so a bare ".pol" gives no format; "CLUB.POL"
        // gives Pol.
        return lower.size() > end.size() &&
               lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    };
    if (endsIn(".pol")) return PolarFormat::Pol;
    if (endsIn(".plr")) return PolarFormat::Plr;
    if (endsIn(".xcp")) return PolarFormat::Xcp;
    return std::nullopt;
}

PolarFormat polarFormatOfBytes(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    constexpr std::string_view kProfileKey = "PolarInformation=";
    TextReader reader(bytes, LineEnds::Any);
    std::optional<PolarFormat> first;
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        const std::string_view content = withoutBlanksOrTabs(line);
        // The profile key is sought on every line, even after the first content line has been
        // judged; every other test looks only at that first line.
        if (content.substr(0, kProfileKey.size()) == kProfileKey) return PolarFormat::Xcp;
        if (content.empty() || first) continue;
        if (isKeyLine(content)) return PolarFormat::Xcp;
        // A comment star, seven or more commas (eight or more fields) or a semicolon-parted ".plr"
        // line makes it Plr. Any other first line is taken for the program's own format, as is a
        // file with no content line at all.
        first = content.front() == '*' || std::count(content.begin(), content.end(), ',') >= 7 ||
                        isPlrNumberLine(content)
                    ? PolarFormat::Plr
                    : PolarFormat::Pol;
    }
    return first.value_or(PolarFormat::Pol);
}

std::variant<PolarDocument, std::string> polarDocumentOf(std::string_view bytes,
                                                         std::string_view fileStem) {
    // Whole nine lines of the program's, its numbers where they belong, are
    // its polar file whatever its name looks like ("* Racer", or a line of
    // a .plr file's numbers), as the command line reads a polar file first.
    const auto read = parsePolarFile(bytes, NumberLines::Checked);
    if (const auto* record = std::get_if<PolarRecord>(&read)) return documentOfRecord(*record);
    // An empty reason stands for the program's own format, which has no second reader; at the end
    // it is replaced by the nine-line reader's failure.
    std::variant<PolarDocument, std::string> other = std::string();
    switch (polarFormatOfBytes(bytes)) {
        case PolarFormat::Xcp: other = parseXcpFile(bytes, fileStem); break;
        case PolarFormat::Plr: {
            auto parsed = parsePlrFile(bytes);
            if (const auto* refused = std::get_if<PlrProblem>(&parsed)) {
                other = refused->reason;
                break;
            }
            PolarDocument document;
            document.polar = std::get<PlrPolar>(std::move(parsed));
            // A name that the ".plr" text carries wins; otherwise one is made from the file's
            // stem.
            document.name = plrModelName(bytes).value_or(modelNameOf(fileStem));
            return document;
        }
        case PolarFormat::Pol: break;
    }
    // Only an ".xcp" document can reach this point as a document, because the ".plr" branch
    // returns its own.
    if (std::holds_alternative<PolarDocument>(other)) return other;
    // Otherwise the other format's reason says what is wrong.
    const std::string& reason = std::get<std::string>(other);
    // `read` holds a failure here, because a record would have returned at the top.
    return reason.empty() ? polarFileFailureText(std::get<PolarFileFailure>(read)) : reason;
}

std::variant<PolarDocument, std::string> readPolarDocument(const std::filesystem::path& path) {
    const auto read = readRegularFile(path, kPolarFileLimit);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) return readFailureText(*failure);
    return polarDocumentOf(std::get<std::string>(read), path.stem().string());
}

PolarRecord polarRecordOf(const PolarDocument& document) {
    return polarRecordOf(document.polar, oneLineName(document.name));
}

PolarLimits polarLimitsOf(const PolarDocument& document) {
    auto positive = [](const std::string& text) -> std::optional<double> {
        const auto value = parseNumber(text);
        // An empty text, a text that is no number, and a value of 0 or below all give no limit, so
        // a ".plr" ballast of "0" means none.
        if (text.empty() || !value || !(*value > 0)) return std::nullopt;
        return value;
    };
    PolarLimits limits;
    limits.maxBallast = positive(document.polar.ballastText);
    limits.maxSpeed = positive(document.polar.maxSpeedText);
    const auto dry = positive(document.dryMass);
    // A maximum mass needs a positive dry mass; when no maximum ballast is known, withBallast is
    // given 0.
    if (dry) limits.maxMass = *dry + withBallast(0, limits.maxBallast.value_or(0));
    return limits;
}

std::vector<std::string> limitWarnings(const PolarLimits& limits, std::optional<double> ballast,
                                       double mass) {
    std::vector<std::string> warnings;
    // Each warning needs both of its numbers, and only a value strictly above its maximum warns.
    if (ballast && limits.maxBallast && *ballast > *limits.maxBallast)
        warnings.push_back("warning: " + plainNumberText(*ballast) +
                           " l of water ballast is above the maximum of " +
                           plainNumberText(*limits.maxBallast) + " l");
    if (limits.maxMass && mass > *limits.maxMass)
        warnings.push_back("warning: " + plainNumberText(mass) +
                           " kg is above the maximum mass of " + plainNumberText(*limits.maxMass) +
                           " kg (dry mass and maximum ballast)");
    return warnings;
}

std::variant<ReadPolar, std::string> readAnyPolar(const std::filesystem::path& path,
                                                  ReadBuffer& buffer) {
    auto read = readPolarFile(path, NumberLines::Checked, buffer);
    if (auto* record = std::get_if<PolarRecord>(&read)) return ReadPolar{std::move(*record), {}};
    const PolarFileFailure& failure = std::get<PolarFileFailure>(read);
    // Only these two failures can mean another format's file; any other problem of the nine-line
    // reader is reported as it stands.
    if (failure.problem == PolarFileProblem::Incomplete ||
        failure.problem == PolarFileProblem::NoNumber) {
        // Another format's file is no polar file of nine lines: read it whole.
        const auto whole = readRegularFile(path, kPolarFileLimit);
        if (const auto* bytes = std::get_if<std::string>(&whole)) {
            // When the whole file cannot be read, or it is sniffed as the program's own format,
            // the first failure's text is kept.
            if (polarFormatOfBytes(*bytes) != PolarFormat::Pol) {
                auto document = polarDocumentOf(*bytes, path.stem().string());
                if (const auto* reason = std::get_if<std::string>(&document)) return *reason;
                const PolarDocument& polar = std::get<PolarDocument>(document);
                return ReadPolar{polarRecordOf(polar), polarLimitsOf(polar)};
            }
        }
    }
    return polarFileFailureText(failure);
}

std::string polarDocumentBytes(const PolarDocument& document, PolarFormat format) {
    switch (format) {
        case PolarFormat::Pol: return polarFileBytes(polarRecordOf(document));
        case PolarFormat::Xcp: return xcpFileBytes(document);
        case PolarFormat::Plr: break;
    }
    const PlrPolar& plr = document.polar;
    std::string name = oneLineName(document.name);
    // Commas become semicolons so the first line stays a "* name" comment; a name with a comma
    // would be taken for some other comment on reading back.
    std::replace(name.begin(), name.end(), ',', ';');
    // An empty ballast is written as "0" so the later numbers keep their places. The texts are
    // written as the document holds them, not rewritten to a shortest form.
    std::string numbers = plr.massText + "," + (plr.ballastText.empty() ? "0" : plr.ballastText);
    for (std::size_t i = 0; i < 3; ++i) numbers += "," + plr.speedText[i] + "," + plr.sinkText[i];
    numbers += "," + plr.areaText;
    // A known maximum speed becomes the tenth number, where the ".plr" reader looks for it.
    if (!plr.maxSpeedText.empty()) numbers += "," + plr.maxSpeedText;
    TextWriter writer;
    writer.writeLine("* " + name);
    writer.writeLine(numbers);
    return writer.bytes();
}

}  // namespace polar
