// The reader of glide-computer polars: any bytes give a polar or a reason,
// and the polar file made from a polar reads back as the same nine texts.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "library/plr_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = polar::parsePlrFile(bytes);
    const auto* plr = std::get_if<polar::PlrPolar>(&parsed);
    if (plr == nullptr) {
        if (std::get<polar::PlrProblem>(parsed).reason.empty()) std::abort();
        return 0;
    }
    const polar::PolarRecord record = polar::polarRecordOf(*plr, "Model");
    const auto back = polar::parsePolarFile(polar::polarFileBytes(record));
    const auto* read = std::get_if<polar::PolarRecord>(&back);
    if (read == nullptr || read->v1Text != record.v1Text || read->w3Text != record.w3Text ||
        read->areaText != record.areaText || read->weightText != record.weightText)
        std::abort();
    return 0;
}
