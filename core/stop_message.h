// Why a calculation gave no polar, in the user's terms: one sentence for a
// message box or a line on standard error.
#pragma once

#include <string>

#include "calculation.h"

namespace polar {

// E.g. "The three speeds must differ", "The sink rate at 100 km/h is 0: no
// glide ratio".
std::string stopMessage(const NoResult& stop);

}  // namespace polar
