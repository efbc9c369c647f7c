// Small file helpers shared by the tests: whole files in and out, and the
// bytes of a polar file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace polar::testing {

// The whole file; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A polar file of nine CR LF lines; `points` holds V1 V2 V3 W1 W2 W3
// separated by blanks.
inline std::string polarFileBytes(const std::string& model, const std::string& points,
                                  const std::string& weight, const std::string& area) {
    std::string bytes = model + "\r\n";
    std::size_t start = 0;
    while (start < points.size()) {
        const std::size_t end = std::min(points.find(' ', start), points.size());
        bytes += points.substr(start, end - start) + "\r\n";
        start = end + 1;
    }
    return bytes + weight + "\r\n" + area + "\r\n";
}

}  // namespace polar::testing
