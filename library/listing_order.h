// Sorting a folder's polars into the list's order quickly: a folder may hold
// a hundred thousand of them, and the window waits for the sorted list.
#pragma once

#include <vector>

#include "catalogue.h"

namespace polar {

// Puts `entries` in the list's order: by name as listedBefore has it, and
// entries of the same name by the bytes of their file names.
void sortForListing(std::vector<CatalogueEntry>& entries);

}  // namespace polar
