#include "speed_table.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "text_file.h"

namespace polar {
namespace {

constexpr int kTableColumns = 25;

// Which sink the glide ratio divides by.
enum class RatioBy { ComputedSink, ShownSink };

// Walks the rows for 60, 70, ... km/h with the checks that every table
// makes, and hands each row that passes to `row` (its number from 1, speed,
// sink, sink text where the checks needed it, and glide ratio); gives the
// first row that fails. The entry table divides by the sink as its text
// shows it, so it needs that text for the checks; the fitted table does not.
template <typename Row>
std::optional<TableStop> walkRows(const PolarCoefficients& polar, double k, char decimalSeparator,
                                  int rowCount, RatioBy ratioBy, Row&& row) {
    for (int i = 1; i <= rowCount; ++i) {
        const double V = 10.0 * i + 50.0;
        const double W = Vsink(polar, V, k);
        std::string shownSink;
        double divisor = W;
        if (ratioBy == RatioBy::ShownSink) {
            shownSink = formatNumber(W, "0.00", decimalSeparator);
            divisor = readPatternText(shownSink, decimalSeparator);
        }
        if (!std::isfinite(W) || !std::isfinite(divisor))
            return TableStop{TableStop::Kind::SinkNotFinite, V};
        if (isZeroSink(divisor)) return TableStop{TableStop::Kind::SinkZero, V};
        const double ratio = roundToDecimals(glideRatio(V, divisor), 1);
        if (!std::isfinite(ratio)) return TableStop{TableStop::Kind::RatioNotFinite, V};
        row(i, V, W, std::move(shownSink), ratio);
    }
    return std::nullopt;
}

// Rows for 60, 70, ... km/h, or where the first row fails.
SpeedTableOrStop speedTable(const PolarCoefficients& polar, double k, char decimalSeparator,
                            int rowCount, RatioBy ratioBy) {
    std::vector<SpeedRow> rows(static_cast<std::size_t>(rowCount));
    const auto stop = walkRows(polar, k, decimalSeparator, rowCount, ratioBy,
                               [&](int i, double V, double W, std::string shownSink, double ratio) {
                                   SpeedRow& row = rows[static_cast<std::size_t>(i - 1)];
                                   row.speedText = numberText(V);
                                   row.sinkText = ratioBy == RatioBy::ShownSink
                                                      ? std::move(shownSink)
                                                      : formatNumber(W, "0.00", decimalSeparator);
                                   row.glideRatio = ratio;
                                   row.ratioText = formatNumber(ratio, "0.0", decimalSeparator);
                               });
    if (stop) return *stop;
    return rows;
}

constexpr int kFittedRows = 25;

}  // namespace

SpeedTableOrStop fittedSpeedTable(const PolarCoefficients& polar, double k, char decimalSeparator) {
    return speedTable(polar, k, decimalSeparator, kFittedRows, RatioBy::ComputedSink);
}

std::optional<TableStop> fittedTableStop(const PolarCoefficients& polar, double k) {
    return walkRows(polar, k, '.', kFittedRows, RatioBy::ComputedSink,
                    [](int, double, double, std::string, double) {});
}

SpeedTableOrStop entrySpeedTable(const PolarCoefficients& polar, double k, char decimalSeparator) {
    return speedTable(polar, k, decimalSeparator, 20, RatioBy::ShownSink);
}

namespace {

// The three rows with each column `width` characters wide.
std::string tableBytesOfWidth(const std::vector<SpeedRow>& rows, int width) {
    TextWriter writer;
    auto cell = [&rows](int i, std::string SpeedRow::*member) -> std::string_view {
        const auto index = static_cast<std::size_t>(i - 1);
        return index < rows.size() ? std::string_view(rows[index].*member) : std::string_view();
    };
    for (int i = 1; i <= kTableColumns; ++i)
        writer.writeAtColumn(1 + width * (i - 1), cell(i, &SpeedRow::speedText));
    for (int i = 1; i <= kTableColumns; ++i)
        writer.writeAtColumn(2 + width * (i - 1), cell(i, &SpeedRow::sinkText));
    for (int i = 1; i <= kTableColumns; ++i)
        writer.writeAtColumn(2 + width * (i - 1), cell(i, &SpeedRow::ratioText));
    return writer.bytes();
}

// The window's file: a cell of six characters meets the next one.
constexpr int kFileColumnWidth = 6;

}  // namespace

std::string tableFileBytes(const std::vector<SpeedRow>& rows) {
    return tableBytesOfWidth(rows, kFileColumnWidth);
}

std::string spacedTableBytes(const std::vector<SpeedRow>& rows) {
    // A speed cell starts a column with its own blank, one column before the
    // sink and ratio cells below it.
    std::size_t longest = 0;
    for (const SpeedRow& row : rows)
        longest = std::max({longest, std::max<std::size_t>(row.speedText.size(), 1) - 1,
                            row.sinkText.size(), row.ratioText.size()});
    return tableBytesOfWidth(rows, std::max(kFileColumnWidth, static_cast<int>(longest) + 1));
}

std::string speedSinkListBytes(const std::vector<SpeedRow>& rows, char decimalSeparator) {
    TextWriter writer;
    for (const SpeedRow& row : rows)
        writer.writeLine(row.speedText + "," + numberTextOfPattern(row.sinkText, decimalSeparator));
    return writer.bytes();
}

std::optional<std::vector<SpeedSink>> readSpeedSinkList(std::string_view bytes, int count) {
    std::vector<SpeedSink> pairs;
    TextReader reader(bytes);
    for (int i = 0; i < count; ++i) {
        if (reader.atEnd()) return std::nullopt;
        const std::string line = reader.readLine();
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) return std::nullopt;
        const std::string_view rest = std::string_view(line).substr(comma + 1);
        const auto speed = parseNumber(std::string_view(line).substr(0, comma));
        const auto sink = parseNumber(rest.substr(0, rest.find(',')));
        if (!speed || !sink) return std::nullopt;
        pairs.push_back({*speed, *sink});
    }
    return pairs;
}

}  // namespace polar
