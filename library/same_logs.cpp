/*
 * Finds repeated logs in two passes. First, stat groups the files by device and inode, so a second
 * name of one file points at the first. Then the first name of each inode is grouped by size, and
 * only sizes held by two or more files are read, hashed and compared byte for byte.
 */
#include "same_logs.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "core/file_access.h"
#include "igc_file.h"  // kIgcFileLimit

namespace polar {
namespace {

// FNV-1a over the bytes: equal bytes give equal hashes; unequal ones that
// share a hash are told apart by their bytes.
std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::optional<std::string> bytesOf(const std::string& file) {
    const auto read = readRegularFile(file, kIgcFileLimit + 1);
    if (const auto* bytes = std::get_if<std::string>(&read)) return *bytes;
    return std::nullopt;
}

}  // namespace

std::vector<std::optional<std::size_t>> repeatedLogs(const std::vector<std::string>& files) {
    std::vector<std::optional<std::size_t>> repeats(files.size());
    std::map<std::pair<dev_t, ino_t>, std::size_t> byInode;
    std::map<off_t, std::vector<std::size_t>> bySize;  // the first of each inode
    for (std::size_t i = 0; i < files.size(); ++i) {
        struct stat status {};
        // A path that cannot be stat'ed, or is no regular file, is left without a repeat.
        if (::stat(files[i].c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        const auto [known, isNew] = byInode.emplace(std::pair(status.st_dev, status.st_ino), i);
        if (!isNew)
            repeats[i] = known->second;
        else
            bySize[status.st_size].push_back(i);
    }
    for (const auto& [size, alike] : bySize) {
        // A size held once cannot match, so its file is never read.
        if (alike.size() < 2) continue;
        // Of each hash, the files first of their bytes.
        std::map<std::uint64_t, std::vector<std::pair<std::size_t, std::string>>> byHash;
        for (const std::size_t i : alike) {
            auto bytes = bytesOf(files[i]);
            // A file that cannot be read is left unmarked.
            if (!bytes) continue;
            auto& firsts = byHash[hashOf(*bytes)];
            bool repeated = false;
            // Equal hashes are confirmed by the bytes; files whose hashes match but whose bytes
            // differ each stay a first. Indices come in ascending order, so `first` is always the
            // earlier file.
            for (const auto& [first, firstBytes] : firsts)
                if (firstBytes == *bytes) {
                    repeats[i] = first;
                    repeated = true;
                    break;
                }
            if (!repeated) firsts.emplace_back(i, std::move(*bytes));
        }
    }
    return repeats;
}

}  // namespace polar
