#include "plr_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "core/number_field.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "model_name.h"

namespace polar {
namespace {

constexpr std::size_t kNeededNumbers = 9;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line of numbers: the first line that is neither blank nor a comment.
std::optional<std::string> numberLine(std::string_view bytes) {
    TextReader reader(bytes, LineEnds::Any);
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        std::string_view content = withoutBlanksOrTabs(line);
        if (content.empty() || content.front() == '*') continue;
        // A comment after the numbers: "10.53   // BestLD42".
        if (const std::size_t comment = content.find("//"); comment != std::string_view::npos)
            content = withoutBlanksOrTabs(content.substr(0, comment));
        return std::string(content);
    }
    return std::nullopt;
}

// The name of a first line "* NAME" that the line of numbers follows.
std::string writtenModelName(std::string_view bytes) {
    TextReader reader(bytes, LineEnds::Any);
    const std::string first = reader.readLine();
    if (first.compare(0, 2, "* ") != 0 || reader.atEnd()) return {};
    const std::string second = reader.readLine();
    const std::string_view next = withoutBlanksOrTabs(second);
    if (next.empty() || next.front() == '*') return {};
    std::string name = first.substr(2);
    // plrFileBytes makes every comma a semicolon: a comma says the line is
    // some other comment, a description of the columns, say.
    if (name.find(',') != std::string::npos || withoutBlanksOrTabs(name).empty()) return {};
    return name;
}

// The name after "polar for:" (any case) in a comment line, as LK8000 heads
// its files; empty when no comment says so.
std::string headerModelName(std::string_view bytes) {
    constexpr std::string_view kPolarFor = "polar for:";
    TextReader reader(bytes, LineEnds::Any);
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        const std::string_view content = withoutBlanksOrTabs(line);
        if (content.empty() || content.front() != '*') continue;
        std::string lower(content);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        if (const std::size_t at = lower.find(kPolarFor); at != std::string::npos) {
            const std::string_view name =
                withoutBlanksOrTabs(content.substr(at + kPolarFor.size()));
            if (!name.empty()) return std::string(name);
        }
    }
    return {};
}

// The one rule for the model name a ".plr" text carries: an LK8000 header's,
// else the program's own first line; empty when neither is there.
std::string modelNameIn(std::string_view bytes) {
    std::string name = headerModelName(bytes);
    return name.empty() ? writtenModelName(bytes) : name;
}

// The fields of a line of numbers, parted by commas; or, in a line whose
// nine numbers semicolons part (as written where the decimal separator is a
// comma), by semicolons, each decimal comma then read as a point.
std::vector<std::string> fieldsOf(std::string_view line) {
    const bool semicolons =
        std::count(line.begin(), line.end(), ';') >= static_cast<long>(kNeededNumbers) - 1;
    const char separator = semicolons ? ';' : ',';
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        const std::string_view field = withoutBlanksOrTabs(line.substr(start, end - start));
        fields.push_back(semicolons ? commaToDot(field) : std::string(field));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

constexpr const char* kEqualSpeeds = "the three speeds must differ";

// A text that is one number and nothing else, read as the window reads numbers.
std::optional<double> wholeNumber(const std::string& text) {
    if (!isNumberFieldText(text)) return std::nullopt;
    return parseNumber(text);
}

// The shortest text that reads back as the same double.
std::string shortestText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// True for a number text (as wholeNumber takes it) beyond the range of a
// double, which parseNumber would give as the largest one.
bool overflows(const std::string& text) {
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc::result_out_of_range && parseNumber(text).value_or(0) != 0;
}

}  // namespace

std::variant<PlrPolar, PlrProblem> parsePlrFile(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    const auto line = numberLine(bytes);
    if (!line) return PlrProblem{"no line of numbers"};
    std::vector<std::string> fields = fieldsOf(*line);
    std::vector<double> values;
    for (const std::string& field : fields) {
        const auto value = wholeNumber(field);
        if (!value) break;
        if (overflows(field)) return PlrProblem{"'" + field + "' is too large a number"};
        values.push_back(*value);
        if (values.size() == kNeededNumbers) break;
    }
    // A field that is there but is no number is named, wherever it stands.
    if (values.size() < kNeededNumbers && values.size() < fields.size() &&
        !fields[values.size()].empty())
        return PlrProblem{"'" + fields[values.size()] + "' is not a number"};
    if (values.size() < 8) return PlrProblem{"fewer than eight numbers"};
    if (values.size() < kNeededNumbers) return PlrProblem{"no wing area"};

    PlrPolar plr{fields[0],
                 fields[1],
                 {fields[2], fields[4], fields[6]},
                 {fields[3], fields[5], fields[7]},
                 fields[8],
                 {},
                 modelNameIn(bytes)};
    if (fields.size() > kNeededNumbers) {
        const auto speed = wholeNumber(fields[kNeededNumbers]);
        if (speed && *speed > 0 && !overflows(fields[kNeededNumbers]))
            plr.maxSpeedText = fields[kNeededNumbers];
    }
    if (!(values[0] > 0)) return PlrProblem{"mass " + plr.massText + " is not above 0"};
    for (int i = 0; i < 3; ++i) {
        if (!(values[static_cast<std::size_t>(2 + 2 * i)] > 0))
            return PlrProblem{"speed " + plr.speedText[i] + " is not above 0"};
        if (!(values[static_cast<std::size_t>(3 + 2 * i)] < 0))
            return PlrProblem{"sink rate " + plr.sinkText[i] + " is not negative"};
    }
    if (values[2] == values[4] || values[2] == values[6] || values[4] == values[6])
        return PlrProblem{kEqualSpeeds};
    if (!(values[8] > 0)) return PlrProblem{"wing area " + plr.areaText + " is not above 0"};
    return plr;
}

std::optional<std::string> plrModelName(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    std::string name = modelNameIn(bytes);
    if (name.empty()) return std::nullopt;
    return name;
}

PolarRecord polarRecordOf(const PlrPolar& plr, const std::string& modelName) {
    // parsePlrFile has read each text as one number; a sink is negative.
    auto normal = [](const std::string& text) { return shortestNumberText(numberValue(text)); };
    auto positive = [](const std::string& sink) { return shortestNumberText(-numberValue(sink)); };
    return PolarRecord{modelName,
                       normal(plr.speedText[0]),
                       normal(plr.speedText[1]),
                       normal(plr.speedText[2]),
                       positive(plr.sinkText[0]),
                       positive(plr.sinkText[1]),
                       positive(plr.sinkText[2]),
                       normal(plr.massText),
                       normal(plr.areaText)};
}

std::string polarFileBytes(const PolarRecord& record) {
    TextWriter writer;
    for (const std::string* line :
         {&record.modelText, &record.v1Text, &record.v2Text, &record.v3Text, &record.w1Text,
          &record.w2Text, &record.w3Text, &record.weightText, &record.areaText})
        writer.writeLine(*line);
    return writer.bytes();
}

std::variant<PlrValues, PlrProblem> plrValuesOf(const PolarRecord& record) {
    const std::pair<const std::string*, const char*> lines[] = {
        {&record.weightText, "the weight"},
        {&record.v1Text, "V1"},
        {&record.w1Text, "W1"},
        {&record.v2Text, "V2"},
        {&record.w2Text, "W2"},
        {&record.v3Text, "V3"},
        {&record.w3Text, "W3"},
        {&record.areaText, "the wing area"}};
    double values[8] = {};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto value = parseNumber(commaToDot(*lines[i].first));
        // Below the smallest normal double a value would not read back alike.
        if (!value || !(*value > 0) || !std::isnormal(*value))
            return PlrProblem{std::string(lines[i].second) + " is not a number above 0"};
        values[i] = *value;
    }
    const PlrValues plr{
        values[0], {values[1], values[3], values[5]}, {values[2], values[4], values[6]}, values[7]};
    const auto& V = plr.speeds;
    if (V[0] == V[1] || V[1] == V[2] || V[0] == V[2]) return PlrProblem{kEqualSpeeds};
    return plr;
}

std::string plrFileBytes(std::string_view modelName, const PlrValues& values) {
    const std::string name = recordFieldName(oneLineName(modelName));
    std::string numbers = shortestText(values.mass) + ",0";
    for (std::size_t i = 0; i < 3; ++i)
        numbers += "," + shortestText(values.speeds[i]) + "," + shortestText(-values.sinks[i]);
    numbers += "," + shortestText(values.area);
    TextWriter writer;
    writer.writeLine("* " + name);
    writer.writeLine(numbers);
    return writer.bytes();
}

}  // namespace polar
