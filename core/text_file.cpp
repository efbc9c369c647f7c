#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace polar {

void TextWriter::writeLine(std::string_view text) {
    bytes_ += text;
    bytes_ += kLineEnd;
    column_ = 1;
}

void TextWriter::writeIntegerLine(std::int16_t value) {
    bytes_ += value < 0 ? '-' : ' ';
    bytes_ += std::to_string(std::abs(static_cast<int>(value)));
    bytes_ += ' ';
    bytes_ += kLineEnd;
    column_ = 1;
}

void TextWriter::writeAtColumn(int column, std::string_view cell) {
    const long long target = column < 1 ? 1 : column;
    if (column_ > target) {
        bytes_ += kLineEnd;
        column_ = 1;
    }
    bytes_.append(static_cast<std::size_t>(target - column_), ' ');
    bytes_ += cell;
    column_ = target + static_cast<long long>(cell.size());
}

namespace {

std::string reasonOf(int error) { return std::generic_category().message(error); }

}  // namespace

std::optional<FileFailure> replaceFile(const std::filesystem::path& directory,
                                       const std::string& name, std::string_view bytes) {
    const std::filesystem::path target = directory / name;
    std::filesystem::path temporary;
    std::FILE* file = nullptr;
    int openError = 0;
    // "x": the temporary file is ours alone; a name already taken, by a file
    // or a directory, is skipped.
    for (int attempt = 0; attempt < 100 && file == nullptr; ++attempt) {
        temporary = directory / ("." + name + ".tmp" + std::to_string(attempt));
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        openError = errno;
        if (file == nullptr && openError != EEXIST) break;
    }
    if (file == nullptr) return FileFailure{name, reasonOf(openError ? openError : EEXIST)};

    errno = 0;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int writeError = errno;
    if (std::fclose(file) != 0 && writeError == 0) writeError = errno ? errno : EIO;
    if (!written || writeError != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileFailure{name, reasonOf(writeError ? writeError : EIO)};
    }

    std::error_code renameError;
    std::filesystem::rename(temporary, target, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileFailure{name, renameError.message()};
    }
    return std::nullopt;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

TextReader::TextReader(std::string_view bytes, LineEnds lineEnds)
    : bytes_(bytes), lineEnds_(lineEnds) {}

bool TextReader::isLineEnd(char c) const {
    return c == '\r' || (c == '\n' && lineEnds_ == LineEnds::Any);
}

void TextReader::consumeLineEnd() {
    if (atEnd()) return;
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
    TextReader reader(bytes);
    std::string text;
    while (!reader.atEnd()) {
        text += reader.readLine();
        text += kLineEnd;
    }
    return text;
}

}  // namespace polar
