// Small file helpers shared by the tests: whole files in and out, what a
// folder holds, and the bytes of a polar file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

// Every entry of a folder, hidden ones included, by name: the bytes of a
// file, "<folder>" for a folder, "-> " and the target for a link.
inline std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        entries[name] = entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry).string()
                        : entry.is_directory() ? "<folder>"
                                               : readBytes(entry.path());
    }
    return entries;
}

// How many entries a folder holds, hidden ones included.
inline std::size_t entryCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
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
