#include "summary_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace polar {
namespace {

constexpr std::size_t kColumns = 9;
using Cells = std::array<std::string, kColumns>;

// A fixed number of decimals with "." as the point; written by hand so no
// locale of the C library can change it.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result(text);
    // snprintf follows LC_NUMERIC; the program never sets it, but be sure.
    std::replace(result.begin(), result.end(), ',', '.');
    return result;
}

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

// Characters, not bytes, for the column widths of UTF-8 names.
std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string summaryText(const std::vector<SummaryRow>& rows, char decimalSeparator) {
    const Cells header{"Name",    "kg/m²",        "A",      "B", "C", "Best L/D",
                       "at km/h", "Min sink m/s", "at km/h"};
    std::vector<Cells> table{header};
    for (const SummaryRow& row : rows) {
        Cells cells = cellsOf(row);
        for (std::size_t i = 1; i < kColumns; ++i)
            std::replace(cells[i].begin(), cells[i].end(), '.', decimalSeparator);
        table.push_back(cells);
    }
    std::array<std::size_t, kColumns> widths{};
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < kColumns; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));

    std::string text;
    for (const Cells& cells : table) {
        std::string line;
        for (std::size_t i = 0; i < kColumns; ++i) {
            const std::string padding(widths[i] - displayWidth(cells[i]), ' ');
            if (i > 0) line += "  ";
            // The name reads from the left, the numbers line up on the right.
            line += i == 0 ? cells[i] + padding : padding + cells[i];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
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
