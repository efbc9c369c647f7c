// The first steps of the modes that draw or print one polar's flight (the
// card, the ring, the flight chart): a polar file of any format, read and
// picked as a click on the list picks it.
#pragma once

#include <optional>
#include <string>

#include "batch_output.h"
#include "core/file_access.h"
#include "core/flown_polar.h"
#include "library/polar_document.h"

namespace polar {

struct PickedFile {
    PolarRecord record;
    PolarLimits limits;
    FlownPolar own;  // at the file's weight, with the speeds of its points
};

// The polar of `file`, read into `buffer`; nothing when there is none, once
// `output` has been told why, in the words a file's problem is told with.
std::optional<PickedFile> pickedFile(const std::string& file, ReadBuffer& buffer,
                                     char decimalSeparator, BatchOutput& output);

}  // namespace polar
