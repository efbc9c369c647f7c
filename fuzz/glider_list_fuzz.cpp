// The reader of the glider list: any bytes give entries or a reason, and
// every entry's figures, check and polar file come without a crash; a polar
// file written from an entry reads back as a polar file.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "library/glider_check.h"
#include "library/glider_list.h"
#include "library/glider_polar.h"
#include "library/plr_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = polar::parseGliderList(bytes);
    const auto* entries = std::get_if<std::vector<polar::GliderEntry>>(&parsed);
    if (entries == nullptr) {
        if (std::get<polar::GliderListProblem>(parsed).reason.empty()) std::abort();
        return 0;
    }
    const polar::GliderListNorms norms(*entries);
    for (const polar::GliderEntry& entry : *entries) {
        polar::entryMatches(entry, "js3");
        polar::gliderFigures(entry);
        for (const std::string& reason : polar::suspicions(entry, norms))
            if (reason.empty()) std::abort();
        const auto record = polar::gliderPolarRecord(entry);
        if (const auto* written = std::get_if<polar::PolarRecord>(&record)) {
            const auto back =
                polar::parsePolarFile(polar::polarFileBytes(*written), polar::NumberLines::Checked);
            if (!std::holds_alternative<polar::PolarRecord>(back)) std::abort();
        }
    }
    return 0;
}
