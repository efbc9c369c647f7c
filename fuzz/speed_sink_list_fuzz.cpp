// The reader of speed and sink pairs: sixteen finite pairs or nothing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/speed_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto pairs = polar::readSpeedSinkList(bytes, 16);
    if (!pairs) return 0;
    if (pairs->size() != 16) std::abort();
    for (const polar::SpeedSink& pair : *pairs) {
        if (!std::isfinite(pair.speed) || !std::isfinite(pair.sink)) std::abort();
    }
    return 0;
}
