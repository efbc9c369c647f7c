/*
 * Formats the fleet summary as aligned text or as CSV from one shared layout of nine cells.
 * cellsOf turns each SummaryRow into strings, with "-" for a missing best glide or minimum sink.
 * summaryText measures every column over the header and the rows with displayWidth and pads it,
 * the name to the left and the numbers to the right. summaryCsv writes the same cells with "." and
 * csvField quoting.
 */
#include "summary_table.h"

#include <algorithm>
#include <array>

#include "core/figure_text.h"
#include "text_cells.h"

namespace polar {
namespace {

// The header, cellsOf and the CSV header line must all keep this count and order of columns.
constexpr std::size_t kColumns = 9;
using Cells = std::array<std::string, kColumns>;

Cells cellsOf(const SummaryRow& row, char decimalSeparator) {
    const PolarFigureCells figures = polarFigureCells(row.figures, decimalSeparator, "-");
    // The coefficients arrive as text with "." as the point, so only the separator is swapped and
    // the digits stay as given.
    return {row.name,
            wingLoadingText(row.wingLoading, WeightUnit::Kilograms, decimalSeparator),
            withSeparator(row.A, decimalSeparator),
            withSeparator(row.B, decimalSeparator),
            withSeparator(row.C, decimalSeparator),
            figures.glide,
            figures.glideSpeed,
            figures.sink,
            figures.sinkSpeed};
}

}  // namespace

std::string summaryText(const std::vector<SummaryRow>& rows, char decimalSeparator,
                        const std::string& applied) {
    // The units are fixed to kMetricUnits, matching the metric figures polarFigureCells writes.
    const std::string speedUnit = speedLabel(kMetricUnits);
    const Cells header{"Name",
                       wingLoadingLabel(WeightUnit::Kilograms),
                       "A",
                       "B",
                       "C",
                       "Best L/D",
                       columnHeader("at", speedUnit),
                       columnHeader("Min sink", verticalSpeedLabel(kMetricUnits)),
                       columnHeader("at", speedUnit)};
    std::vector<Cells> table;
    table.reserve(rows.size() + 1);
    table.push_back(header);
    for (const SummaryRow& row : rows) table.push_back(cellsOf(row, decimalSeparator));
    std::array<std::size_t, kColumns> widths{};
    std::size_t lineWidth = 0;
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    // Each column counts two separator spaces; lineWidth only sizes the reserve below.
    for (const std::size_t width : widths) lineWidth += width + 2;

    std::string text;
    text.reserve(table.size() * (lineWidth + 8) + applied.size() + 8);
    if (!applied.empty()) text += "Flown: " + applied + "\n";
    for (const Cells& cells : table) {
        // lineStart keeps the trim after the cells within this line, so trailing padding and empty
        // cells are cut without reaching the previous line's newline.
        const std::size_t lineStart = text.size();
        for (std::size_t i = 0; i < kColumns; ++i) {
            const std::size_t padding = widths[i] - displayWidth(cells[i]);
            if (i > 0) text += "  ";
            // The name reads from the left, the numbers line up on the right.
            if (i == 0) {
                text += cells[i];
                text.append(padding, ' ');
            } else {
                text.append(padding, ' ');
                text += cells[i];
            }
        }
        while (text.size() > lineStart && text.back() == ' ') text.pop_back();
        text += '\n';
    }
    return text;
}

std::string summaryCsv(const std::vector<SummaryRow>& rows) {
    std::string text =
        "name,wing_loading,a,b,c,best_glide,best_glide_speed,min_sink,min_sink_speed\r\n";
    for (const SummaryRow& row : rows) {
        const Cells cells = cellsOf(row, '.');
        for (std::size_t i = 0; i < kColumns; ++i) {
            if (i > 0) text += ',';
            // CSV cells are not padded, and csvField quotes a name that holds a comma, a quote or
            // a line break.
            text += csvField(cells[i]);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace polar
