// Reading the tables the command line prints by the names of their columns,
// not by the place of a word, so a test reads the same cell when a column
// is added or moved.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace polar::testing {

// The cells of a CSV line without quoted cells; a comma at its end gives an
// empty last cell.
inline std::vector<std::string> csvCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(line.substr(start, comma - start));
    cells.push_back(line.substr(start));
    return cells;
}

// The rows after the header line `lines[0]`, each as its cells by the
// header's names. A row with more or fewer cells than the header fails.
inline std::vector<std::map<std::string, std::string>> csvRows(
    const std::vector<std::string>& lines) {
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> names = csvCells(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = csvCells(lines[i]);
        EXPECT_EQ(cells.size(), names.size()) << lines[i];
        std::map<std::string, std::string> row;
        for (std::size_t j = 0; j < cells.size() && j < names.size(); ++j) row[names[j]] = cells[j];
        rows.push_back(row);
    }
    return rows;
}

// The cell of `row` in the column named `name` of an aligned text table
// whose `header` gives each column's name and unit ("Speed km/h"), columns
// apart by two blanks or more. Numbers stand right-aligned under their
// heading: the cell is the word of `row` that ends where the heading ends.
// Empty, and a failure, when no heading has that name.
inline std::string alignedCell(const std::string& header, const std::string& row,
                               const std::string& name) {
    for (std::size_t start = header.find_first_not_of(' '); start != std::string::npos;) {
        std::size_t end = header.find("  ", start);
        if (end == std::string::npos) end = header.size();
        const std::string heading = header.substr(start, end - start);
        if (heading == name || heading.rfind(name + " ", 0) == 0) {
            if (row.size() < end || row[end - 1] == ' ') return {};
            const std::size_t blank = row.rfind(' ', end - 1);
            const std::size_t first = blank == std::string::npos ? 0 : blank + 1;
            return row.substr(first, end - first);
        }
        start = header.find_first_not_of(' ', end);
    }
    ADD_FAILURE() << "no column '" << name << "' in: " << header;
    return {};
}

// The cell of `row` under the word `name` of `header`, both of blank-apart
// words, one a cell: the speed table's header of speeds and a row of sinks.
inline std::string wordUnder(const std::string& header, const std::string& row,
                             const std::string& name) {
    std::istringstream names(header);
    std::istringstream cells(row);
    for (std::string heading, cell; names >> heading && cells >> cell;)
        if (heading == name) return cell;
    ADD_FAILURE() << "no column '" << name << "' in: " << header;
    return {};
}

}  // namespace polar::testing
