/*
 * Builds the program's text files in memory and reads lines and comma-separated values back from
 * bytes in memory. TextWriter appends to one string and tracks the column the next byte lands in,
 * which writeAtColumn lays cells out by. TextReader walks its bytes with one position, so readLine
 * and readValueText can be mixed on one reader.
 */
#include "text_file.h"

#include <string>

namespace polar {

void TextWriter::writeLine(std::string_view text) {
    bytes_ += text;
    bytes_ += kLineEnd;
    column_ = 1;
}

void TextWriter::writeIntegerLine(long long value) {
    // The sign place of a number that is not negative is a blank.
    if (value >= 0) bytes_ += ' ';
    // So 42 writes " 42 " and −7 writes "-7 ", each followed by CR LF.
    bytes_ += std::to_string(value);
    bytes_ += ' ';
    bytes_ += kLineEnd;
    column_ = 1;
}

void TextWriter::writeAtColumn(int column, std::string_view cell) {
    const long long target = column < 1 ? 1 : column;
    // Columns count bytes. Example: at column 1, column 5 with "ab" writes four blanks and leaves
    // column 7; column 6 then starts a new line with five blanks.
    if (column_ > target) {
        bytes_ += kLineEnd;
        column_ = 1;
    }
    bytes_.append(static_cast<std::size_t>(target - column_), ' ');
    bytes_ += cell;
    column_ = target + static_cast<long long>(cell.size());
}

TextReader::TextReader(std::string_view bytes, LineEnds lineEnds)
    : bytes_(bytes), lineEnds_(lineEnds) {}

bool TextReader::isLineEnd(char c) const {
    return c == '\r' || (c == '\n' && lineEnds_ == LineEnds::Any);
}

void TextReader::consumeLineEnd() {
    if (atEnd()) return;
    // A CR LF pair is one line end; a lone CR, or with LineEnds::Any a lone LF, is one byte.
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') {
        pos_ += 2;
    } else {
        ++pos_;
    }
}

std::string TextReader::readLine() {
    const std::size_t start = pos_;
    while (!atEnd() && !isLineEnd(bytes_[pos_])) ++pos_;
    std::string line(bytes_.substr(start, pos_ - start));
    consumeLineEnd();
    return line;
}

std::optional<std::string> TextReader::readValueText() {
    // Line ends are skipped, and an LF ends a value, whatever the LineEnds; two commas in a row
    // give an empty value.
    while (!atEnd() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\r' || bytes_[pos_] == '\n'))
        ++pos_;
    if (atEnd()) return std::nullopt;
    const std::size_t start = pos_;
    while (!atEnd() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
    std::string value(bytes_.substr(start, pos_ - start));
    if (!atEnd()) {
        if (bytes_[pos_] == ',') {
            ++pos_;
        } else {
            consumeLineEnd();
        }
    }
    return value;
}

std::string fieldTextOf(std::string_view bytes) {
    // With the default LineEnds a lone LF stays inside its line; empty bytes give empty text.
    TextReader reader(bytes);
    std::string text;
    while (!reader.atEnd()) {
        text += reader.readLine();
        text += kLineEnd;
    }
    return text;
}

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutBlanksOrTabs(std::string_view text) {
    while (!text.empty() && isBlankOrTab(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlankOrTab(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace polar
