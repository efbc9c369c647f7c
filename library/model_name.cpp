#include "model_name.h"

#include <algorithm>

namespace polar {

std::string oneLineName(std::string_view name) {
    std::string line(name);
    std::replace_if(
        line.begin(), line.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, ' ');
    return line;
}

}  // namespace polar
