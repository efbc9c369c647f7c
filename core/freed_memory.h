// Memory that a long run of like work frees, kept for the next piece of it.
#pragma once

namespace polar {

// From now on the C library keeps memory the program frees, for its next
// allocations, rather than handing it back to the system: work that takes
// and gives back the same megabytes many times over (a log after another)
// then finds its pages in place instead of faulting them in anew. For a
// command that ends when its work is done; nothing where the C library has
// no such settings.
void keepFreedMemory();

}  // namespace polar
