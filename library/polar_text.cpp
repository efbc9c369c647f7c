#include "polar_text.h"

#include "catalogue.h"

namespace polar {

std::string polarFileText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    return listedName(bytes);
}

}  // namespace polar
