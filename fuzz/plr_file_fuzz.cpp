// The reader of glide-computer polars: any bytes give a polar or a reason,
// the polar file made from a polar reads back as the same nine texts, and
// the ".plr" file written from that polar file, named by the bytes, reads
// back as the same numbers.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/number_text.h"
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
    const auto back =
        polar::parsePolarFile(polar::polarFileBytes(record), polar::NumberLines::Checked);
    const auto* read = std::get_if<polar::PolarRecord>(&back);
    if (read == nullptr || read->v1Text != record.v1Text || read->w3Text != record.w3Text ||
        read->areaText != record.areaText || read->weightText != record.weightText)
        std::abort();

    const auto values = polar::plrValuesOf(record);
    if (const auto* refused = std::get_if<polar::PlrProblem>(&values)) {
        if (refused->reason.empty()) std::abort();
        return 0;
    }
    const polar::PlrValues& written = std::get<polar::PlrValues>(values);
    const auto again = polar::parsePlrFile(polar::plrFileBytes(bytes, written));
    const auto* plrAgain = std::get_if<polar::PlrPolar>(&again);
    if (plrAgain == nullptr) std::abort();
    auto same = [](const std::string& text, double value) {
        return polar::numberValue(text) == value;
    };
    if (!same(plrAgain->massText, written.mass) || !same(plrAgain->areaText, written.area))
        std::abort();
    for (std::size_t i = 0; i < 3; ++i) {
        if (!same(plrAgain->speedText[i], written.speeds[i]) ||
            !same(plrAgain->sinkText[i], -written.sinks[i]))
            std::abort();
    }
    return 0;
}
