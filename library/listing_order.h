// The list's order of a folder's polars, made quickly: a folder may hold a
// hundred thousand of them. Start-up needs only the remembered entry, which
// a selection finds; the whole order is made after the first frame.
#pragma once

#include <cstddef>
#include <vector>

#include "catalogue.h"

namespace polar {

// Puts `entries` in the list's order: by name as listedBefore has it, and
// entries of the same name by the bytes of their file names.
void sortForListing(std::vector<CatalogueEntry>& entries);

// A copy of `entries` in the list's order. `entries` are only read, so they
// may be shown meanwhile on another thread.
std::vector<CatalogueEntry> inListOrder(const std::vector<CatalogueEntry>& entries);

// True when `a` comes before `b` in the list's order.
bool listedBefore(const CatalogueEntry& a, const CatalogueEntry& b);

// Puts the entry that is k-th in the list's order (from 0) at position k;
// the others stay in no particular order. One entry's place in the list, for
// a fraction of a sort. Needs k < entries.size().
void selectForListing(std::vector<CatalogueEntry>& entries, std::size_t k);

}  // namespace polar
