// The reader of the remembered index: an index from 0 to the largest int or nothing,
// and an index written is read back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/text_file.h"
#include "library/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto index = polar::parseRememberedIndex(bytes);
    if (!index) return 0;
    if (*index < 0) std::abort();
    polar::TextWriter writer;
    writer.writeIntegerLine(*index);
    if (polar::parseRememberedIndex(writer.bytes()) != index) std::abort();
    return 0;
}
