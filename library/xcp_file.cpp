/*
 * Reads and writes plane profiles. valuesOf gathers the known keys' values from Key="value" lines.
 * parseXcpFile checks them by building the same numbers as a ".plr" line for parsePlrFile, then
 * fills in the name, dry mass and handicap. xcpFileBytes writes a document's known values back in
 * kKeys order.
 */
#include "xcp_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/text_file.h"
#include "model_name.h"

namespace polar {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The keys read, in the order they are written.
constexpr std::array<std::string_view, 9> kKeys = {
    "Type",     "PolarName", "PolarInformation", "PolarReferenceMass", "PolarDryMass", "MaxBallast",
    "MaxSpeed", "WingArea",  "Handicap"};
// Key indexes both Values and kKeys, so its order must match kKeys.
enum Key {
    Type,
    PolarName,
    PolarInformation,
    ReferenceMass,
    DryMass,
    MaxBallast,
    MaxSpeed,
    WingArea,
    Handicap
};

using Values = std::array<std::optional<std::string>, kKeys.size()>;

Values valuesOf(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    Values values;
    TextReader reader(bytes, LineEnds::Any);
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string_view key = withoutBlanksOrTabs(std::string_view(line).substr(0, equals));
        std::string_view value = withoutBlanksOrTabs(std::string_view(line).substr(equals + 1));
        // Quotes come off only when the value both starts and ends with one, and the result is
        // trimmed again, so ` " 450 " ` gives "450". A key given twice keeps its last value, and
        // keys match exactly, case included.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        const auto known = std::find(kKeys.begin(), kKeys.end(), key);
        if (known != kKeys.end())
            values[static_cast<std::size_t>(known - kKeys.begin())] =
                std::string(withoutBlanksOrTabs(value));
    }
    return values;
}

// A known, non-empty value.
const std::string* known(const Values& values, Key key) {
    // An empty value counts as absent.
    const auto& value = values[key];
    return value && !value->empty() ? &*value : nullptr;
}

}  // namespace

std::variant<PolarDocument, std::string> parseXcpFile(std::string_view bytes,
                                                      std::string_view fileStem) {
    const Values values = valuesOf(bytes);
    const std::string* points = known(values, PolarInformation);
    if (points == nullptr) return std::string("no PolarInformation");
    // Five commas make six fields, for example "80,-0.6,120,-1.0,160,-1.8"; whether each field is
    // a number is left to parsePlrFile.
    if (std::count(points->begin(), points->end(), ',') != 5)
        return "PolarInformation '" + *points + "' is not six numbers";
    const std::string* mass = known(values, ReferenceMass);
    if (mass == nullptr) mass = known(values, DryMass);
    if (mass == nullptr) return std::string("no PolarReferenceMass or PolarDryMass");
    const std::string* area = known(values, WingArea);
    if (area == nullptr) return std::string("no WingArea");
    const std::string* ballast = known(values, MaxBallast);
    const std::string* speed = known(values, MaxSpeed);
    // A comma inside a single value would shift the fields of the line built below: a mass of
    // "450,5" would read as mass 450 and ballast 5.
    for (const std::string* single : {mass, area, ballast, speed})
        if (single != nullptr && single->find(',') != std::string::npos)
            return "'" + *single + "' is not a number";

    // The checks of a ".plr" line of the same numbers, with its words.
    std::string line = *mass + "," + (ballast ? *ballast : "0") + "," + *points + "," + *area;
    if (speed != nullptr) line += "," + *speed;
    auto parsed = parsePlrFile(line);
    if (const auto* refused = std::get_if<PlrProblem>(&parsed)) return refused->reason;
    PolarDocument document;
    document.polar = std::get<PlrPolar>(std::move(parsed));
    // A MaxSpeed that parsePlrFile left empty is refused rather than dropped.
    if (speed != nullptr && document.polar.maxSpeedText.empty())
        return "MaxSpeed " + *speed + " is not a number above 0";
    // The 0 put in for the line is not kept: an empty ballast means unknown.
    if (ballast == nullptr) document.polar.ballastText.clear();
    const std::string* name = known(values, PolarName);
    if (name == nullptr) name = known(values, Type);
    document.name = name != nullptr ? *name : modelNameOf(fileStem);
    // The dry mass is kept even when it stood in for the reference mass.
    if (const std::string* dry = known(values, DryMass)) document.dryMass = *dry;
    if (const std::string* handicap = known(values, Handicap)) document.handicap = *handicap;
    return document;
}

std::string xcpFileBytes(const PolarDocument& document) {
    std::string name = oneLineName(document.name);
    // Values are written between quotes and reading strips only the outer pair, so a quote inside
    // the name is dropped.
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    const PlrPolar& plr = document.polar;
    std::string points;
    for (std::size_t i = 0; i < 3; ++i)
        points += (i > 0 ? "," : "") + plr.speedText[i] + "," + plr.sinkText[i];
    // These follow kKeys order, and the name fills both Type and PolarName.
    const std::array<std::string, kKeys.size()> values = {name,
                                                          name,
                                                          points,
                                                          plr.massText,
                                                          document.dryMass,
                                                          plr.ballastText,
                                                          plr.maxSpeedText,
                                                          plr.areaText,
                                                          document.handicap};
    TextWriter writer;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (!values[i].empty()) writer.writeLine(std::string(kKeys[i]) + "=\"" + values[i] + "\"");
    return writer.bytes();
}

}  // namespace polar
