#include "listing_order.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "name_order.h"

namespace polar {
namespace {

constexpr std::size_t kChunk = sizeof(std::uint64_t);

// Eight bytes of `name` from `from` on, letters folded, as one number that
// orders as the folded bytes do; past the name's end, zero bytes. Folding a
// few bytes of each name where needed costs less than keeping folded copies.
std::uint64_t chunkOf(std::string_view name, std::size_t from) {
    std::uint64_t chunk = 0;
    for (std::size_t i = from; i < from + kChunk; ++i) {
        chunk <<= 8;
        if (i < name.size()) chunk |= foldedCase(static_cast<unsigned char>(name[i]));
    }
    return chunk;
}

struct Keyed {
    std::uint64_t chunk;
    std::size_t entry;
};
using KeyedIt = std::vector<Keyed>::iterator;

// Sorts a run of entries whose folded names agree before `depth`, eight
// bytes at a time: most comparisons are then of two numbers. Names that
// agree to their ends are compared in full.
void sortRun(KeyedIt begin, KeyedIt end, std::size_t depth,
             const std::vector<CatalogueEntry>& entries) {
    bool anyLonger = false;
    for (KeyedIt it = begin; it != end; ++it) {
        const std::string& name = entries[it->entry].name;
        it->chunk = chunkOf(name, depth);
        anyLonger = anyLonger || name.size() > depth + kChunk;
    }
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

bool listedBefore(const CatalogueEntry& a, const CatalogueEntry& b) {
    if (a.name != b.name) return listedBefore(a.name, b.name);
    return a.file < b.file;
}

void selectForListing(std::vector<CatalogueEntry>& entries, std::size_t k) {
    std::nth_element(
        entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(k), entries.end(),
        [](const CatalogueEntry& a, const CatalogueEntry& b) { return listedBefore(a, b); });
}

}  // namespace polar
