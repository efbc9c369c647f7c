// Reading and writing the program's small text files.
//
// Files hold one byte per character and end their lines with CR LF. A file
// is written whole into memory first and then replaces the file on disk
// (file_access.h), so a failed write never leaves a truncated file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/file_access.h"

namespace polar {

inline constexpr std::string_view kLineEnd = "\r\n";

// The bytes of a text file being written, with its current column.
class TextWriter {
public:
    // The text, then CR LF.
    void writeLine(std::string_view text);
    // A blank or "-", the digits, one blank, then CR LF.
    void writeIntegerLine(long long value);
    // Moves to a column (from 1) and writes one cell there with nothing after
    // it: blanks up to the column, or, when the column is already passed, a
    // line end and blanks on the new line.
    void writeAtColumn(int column, std::string_view cell);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    long long column_ = 1;
};

// Where a line may end when reading.
enum class LineEnds {
    CrLfOrCr,  // CR, with an LF right after it belonging to the line end; a lone LF is text
    Any,       // also at a lone LF
};

// Reads text lines and values from bytes held in memory.
class TextReader {
public:
    explicit TextReader(std::string_view bytes, LineEnds lineEnds = LineEnds::CrLfOrCr);

    // True when no byte is left.
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The next line without its line end; the empty text at the end.
    std::string readLine();
    // The text of the next value: blanks and line ends before it are skipped,
    // it runs to the next comma or line end, and that comma or line end is
    // consumed. Nothing when no byte is left before the value.
    std::optional<std::string> readValueText();

private:
    bool isLineEnd(char c) const;
    void consumeLineEnd();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    LineEnds lineEnds_;
};

// A blank or a tab: what other programs' text files put around their values.
bool isBlankOrTab(char c);
// The text without the blanks and tabs at its ends.
std::string_view withoutBlanksOrTabs(std::string_view text);

// A file's text as a multi-line field shows it: every line followed by CR LF.
std::string fieldTextOf(std::string_view bytes);

}  // namespace polar
