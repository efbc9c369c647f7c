#include "listing_order.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "name_order.h"

namespace polar {
namespace {

constexpr std::size_t kChunk = sizeof(std::uint64_t);

// foldedCase of every byte, looked up: a sort or selection folds a few
// bytes of every name, a hundred thousand times over.
struct FoldedBytes {
    unsigned char folded[256];
    constexpr FoldedBytes() : folded() {
        for (int byte = 0; byte < 256; ++byte)
            folded[byte] = foldedCase(static_cast<unsigned char>(byte));
    }
};
constexpr FoldedBytes kFolded;

// Eight bytes of `name` from `from` on, letters folded, as one number that
// orders as the folded bytes do; past the name's end, zero bytes. Folding a
// few bytes of each name where needed costs less than keeping folded copies.
std::uint64_t chunkOf(std::string_view name, std::size_t from) {
    // Eight ASCII bytes are folded at once: one sum sets a byte's high bit
    // from 'A' on, another from past 'Z' on; where only the first is set,
    // the byte is a capital and gains its 0x20.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    if (from + kChunk <= name.size()) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, name.data() + from, kChunk);
        if ((eight & kHighBits) == 0) {
            const std::uint64_t fromA = eight + (0x80 - 'A') * kOnes;
            const std::uint64_t pastZ = eight + (0x80 - 'Z' - 1) * kOnes;
            eight |= (fromA & ~pastZ & kHighBits) >> 2;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            eight = __builtin_bswap64(eight);
#endif
            return eight;
        }
    }
    std::uint64_t chunk = 0;
    const std::size_t end = std::min(name.size(), from + kChunk);
    for (std::size_t i = from; i < end; ++i)
        chunk = (chunk << 8) | kFolded.folded[static_cast<unsigned char>(name[i])];
    // The bytes past the name's end are zero.
    const std::size_t taken = end > from ? end - from : 0;
    return taken == 0 ? 0 : chunk << (8 * (kChunk - taken));
}

struct Keyed {
    std::uint64_t chunk;
    std::size_t entry;
};
using KeyedIt = std::vector<Keyed>::iterator;

// Gives each entry of a run its eight folded bytes from `depth` on; true when
// a name goes on past them.
bool keyRun(KeyedIt begin, KeyedIt end, std::size_t depth,
            const std::vector<CatalogueEntry>& entries) {
    bool anyLonger = false;
    for (KeyedIt it = begin; it != end; ++it) {
        const std::string& name = entries[it->entry].name;
        it->chunk = chunkOf(name, depth);
        anyLonger = anyLonger || name.size() > depth + kChunk;
    }
    return anyLonger;
}

// Sorts a run of entries whose folded names agree before `depth`, eight
// bytes at a time: most comparisons are then of two numbers. Names that
// agree to their ends are compared in full.
void sortRun(KeyedIt begin, KeyedIt end, std::size_t depth,
             const std::vector<CatalogueEntry>& entries) {
    const bool anyLonger = keyRun(begin, end, depth, entries);
    const auto byChunk = [](const Keyed& x, const Keyed& y) { return x.chunk < y.chunk; };
    // A long shared start, as in "Polar 00001", "Polar 00002", needs no sorting.
    const auto [lowest, highest] = std::minmax_element(begin, end, byChunk);
    if (lowest->chunk != highest->chunk) std::sort(begin, end, byChunk);
    for (KeyedIt group = begin; group != end;) {
        const KeyedIt groupEnd =
            std::find_if(group, end, [&](const Keyed& k) { return k.chunk != group->chunk; });
        if (groupEnd - group > 1) {
            if (anyLonger) {
                sortRun(group, groupEnd, depth + kChunk, entries);
            } else {
                std::sort(group, groupEnd, [&](const Keyed& x, const Keyed& y) {
                    return listedBefore(entries[x.entry], entries[y.entry]);
                });
            }
        }
        group = groupEnd;
    }
}

// The entry that is k-th (from `begin`) in the list's order among a run of
// entries whose folded names agree before `depth`, eight bytes at a time as
// sortRun compares them: each step keeps only the entries whose eight bytes
// equal those of the k-th.
std::size_t selectRun(KeyedIt begin, KeyedIt end, std::size_t k, std::size_t depth,
                      const std::vector<CatalogueEntry>& entries) {
    const bool anyLonger = keyRun(begin, end, depth, entries);
    const auto byChunk = [](const Keyed& x, const Keyed& y) { return x.chunk < y.chunk; };
    const KeyedIt kth = begin + static_cast<std::ptrdiff_t>(k);
    const auto [lowest, highest] = std::minmax_element(begin, end, byChunk);
    if (lowest->chunk != highest->chunk) std::nth_element(begin, kth, end, byChunk);
    // The entries of the k-th's eight bytes gathered around it.
    const std::uint64_t chunk = kth->chunk;
    const KeyedIt groupBegin =
        std::partition(begin, kth, [chunk](const Keyed& x) { return x.chunk != chunk; });
    const KeyedIt groupEnd =
        std::partition(kth, end, [chunk](const Keyed& x) { return x.chunk == chunk; });
    const auto inGroup = static_cast<std::size_t>(kth - groupBegin);
    if (groupEnd - groupBegin == 1) return kth->entry;
    if (anyLonger) return selectRun(groupBegin, groupEnd, inGroup, depth + kChunk, entries);
    std::nth_element(groupBegin, kth, groupEnd, [&](const Keyed& x, const Keyed& y) {
        return listedBefore(entries[x.entry], entries[y.entry]);
    });
    return kth->entry;
}

}  // namespace

void sortForListing(std::vector<CatalogueEntry>& entries) {
    if (entries.size() < 2) return;
    std::vector<Keyed> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) order[i] = {0, i};
    sortRun(order.begin(), order.end(), 0, entries);
    std::vector<CatalogueEntry> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& k : order) sorted.push_back(std::move(entries[k.entry]));
    entries = std::move(sorted);
}

std::vector<CatalogueEntry> inListOrder(const std::vector<CatalogueEntry>& entries) {
    std::vector<CatalogueEntry> ordered = entries;
    sortForListing(ordered);
    return ordered;
}

bool listedBefore(const CatalogueEntry& a, const CatalogueEntry& b) {
    if (a.name != b.name) return listedBefore(a.name, b.name);
    return a.file < b.file;
}

void selectForListing(std::vector<CatalogueEntry>& entries, std::size_t k) {
    std::vector<Keyed> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) order[i] = {0, i};
    const std::size_t chosen = selectRun(order.begin(), order.end(), k, 0, entries);
    std::swap(entries[k], entries[chosen]);
}

}  // namespace polar
