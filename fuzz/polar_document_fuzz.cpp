// The readers of polar files of any format: any bytes give a polar or a
// reason, and a polar written in each format reads back with the same
// points, mass and area.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/number_text.h"
#include "library/polar_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = polar::polarDocumentOf(bytes, "Stem");
    const auto* document = std::get_if<polar::PolarDocument>(&read);
    if (document == nullptr) {
        if (std::get<std::string>(read).empty()) std::abort();
        return 0;
    }
    for (const auto format :
         {polar::PolarFormat::Pol, polar::PolarFormat::Plr, polar::PolarFormat::Xcp}) {
        const auto back = polar::polarDocumentOf(polar::polarDocumentBytes(*document, format), "");
        const auto* again = std::get_if<polar::PolarDocument>(&back);
        if (again == nullptr) std::abort();
        auto same = [](const std::string& left, const std::string& right) {
            return polar::numberValue(left) == polar::numberValue(right);
        };
        if (!same(again->polar.massText, document->polar.massText) ||
            !same(again->polar.areaText, document->polar.areaText))
            std::abort();
        for (std::size_t i = 0; i < 3; ++i)
            if (!same(again->polar.speedText[i], document->polar.speedText[i]) ||
                !same(again->polar.sinkText[i], document->polar.sinkText[i]))
                std::abort();
    }
    return 0;
}
