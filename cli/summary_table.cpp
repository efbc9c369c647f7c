#include "summary_table.h"

#include <algorithm>
#include <array>

#include "text_cells.h"

namespace polar {
namespace {

constexpr std::size_t kColumns = 9;
using Cells = std::array<std::string, kColumns>;

Cells cellsOf(const SummaryRow& row) {
    const auto& best = row.figures.bestGlide;
    const auto& least = row.figures.minSink;
    return {row.name,
            fixed(row.wingLoading, 2),
            row.A,
            row.B,
            row.C,
            best ? fixed(best->value, 1) : "-",
            best ? fixed(best->speed, 1) : "-",
            least ? fixed(least->value, 3) : "-",
            least ? fixed(least->speed, 1) : "-"};
}

}  // namespace

std::string summaryText(const std::vector<SummaryRow>& rows, char decimalSeparator,
                        const std::string& applied) {
    const Cells header{"Name",    "kg/m²",        "A",      "B", "C", "Best L/D",
                       "at km/h", "Min sink m/s", "at km/h"};
    std::vector<Cells> table;
    table.reserve(rows.size() + 1);
    table.push_back(header);
    for (const SummaryRow& row : rows) {
        Cells cells = cellsOf(row);
        for (std::size_t i = 1; i < kColumns; ++i)
            std::replace(cells[i].begin(), cells[i].end(), '.', decimalSeparator);
        table.push_back(std::move(cells));
    }
    std::array<std::size_t, kColumns> widths{};
    std::size_t lineWidth = 0;
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    for (const std::size_t width : widths) lineWidth += width + 2;

    std::string text;
    text.reserve(table.size() * (lineWidth + 8) + applied.size() + 8);
    if (!applied.empty()) text += "Flown: " + applied + "\n";
    for (const Cells& cells : table) {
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
        const Cells cells = cellsOf(row);
        for (std::size_t i = 0; i < kColumns; ++i) {
            if (i > 0) text += ',';
            text += csvField(cells[i]);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace polar
