/*
 * Flags glider list entries that look wrong, from checks of each entry alone and from norms drawn
 * from the whole list. GliderListNorms is built once over all entries: it fits a power law of best
 * glide against handicap by least squares on logarithms, and groups model names by identical polar
 * text, wing area and reference mass, under their competition class. suspicions combines an
 * entry's own checks with a comparison against that fit and a search for its data under a class of
 * another span.
 */
#include "glider_check.h"

#include <cmath>

#include "core/figure_text.h"
#include "glider_polar.h"

namespace polar {
namespace {

std::string oneDecimal(double value) { return noteNumberText(value, 1, '.'); }

// The span the competition class sets, in metres; none for a class that sets none.
std::optional<int> spanOfClass(const std::string& competitionClass) {
    // "15" and "Standard" give the same span, so their models are counted together below.
    if (competitionClass == "15" || competitionClass == "Standard") return 15;
    if (competitionClass == "18") return 18;
    return std::nullopt;
}

// The reasons an entry gives by itself.
void ownSuspicions(const GliderEntry& entry, std::vector<std::string>& reasons) {
    // A polar text with no parsed polar means the text did not read as three numbers.
    if (!entry.polar && !entry.polarText.empty())
        reasons.push_back("its polar '" + entry.polarText + "' is not three numbers a:b:c");
    if (entry.polar) {
        const PolarFigures figures = gliderFigures(entry);
        // A polar without a minimum sink gets only that reason, and one without a best glide only
        // that; the range checks run only when both figures exist.
        if (!figures.minSink) {
            reasons.push_back("its polar has no minimum sink");
        } else if (!figures.bestGlide) {
            reasons.push_back("its polar has no best glide");
        } else {
            const double glide = figures.bestGlide->value;
            if (glide > kMostGlide)
                reasons.push_back("best glide " + oneDecimal(glide) + " above 80");
            if (glide < kLeastGlide)
                reasons.push_back("best glide " + oneDecimal(glide) + " below 10");
            const double sink = figures.minSink->value;
            if (sink < kLeastMinSink || sink > kMostMinSink)
                reasons.push_back("minimum sink " + noteNumberText(sink, 3, '.') +
                                  " m/s outside 0.3 to 1.5 m/s");
            const double sinkSpeed = figures.minSink->speed;
            // The minimum sink speed is compared with the entry's minimum speed reduced by the
            // fraction kMinSinkBelowMinSpeed.
            if (entry.minSpeed && sinkSpeed < (1 - kMinSinkBelowMinSpeed) * *entry.minSpeed)
                reasons.push_back("minimum sink at " + oneDecimal(sinkSpeed) +
                                  " km/h, more than 20 % below its minimum speed of " +
                                  plainNumberText(*entry.minSpeed) + " km/h");
        }
    }
    // The positive area keeps the division finite; a missing mass or area skips the loading check.
    if (entry.referenceMass && entry.wingArea && *entry.wingArea > 0) {
        const double loading = *entry.referenceMass / *entry.wingArea;
        if (loading < kLeastLoading || loading > kMostLoading)
            reasons.push_back("wing loading " + oneDecimal(loading) +
                              " kg/m² outside 15 to 70 kg/m²");
    }
    if (entry.referenceMass && entry.mtow && *entry.referenceMass > *entry.mtow)
        reasons.push_back("reference mass " + plainNumberText(*entry.referenceMass) +
                          " kg above its MTOW of " + plainNumberText(*entry.mtow) + " kg");
    if (entry.mtow && entry.emptyMass && *entry.mtow < *entry.emptyMass)
        reasons.push_back("MTOW " + plainNumberText(*entry.mtow) + " kg below its empty mass of " +
                          plainNumberText(*entry.emptyMass) + " kg");
}

std::optional<double> bestGlideOf(const GliderEntry& entry) {
    if (!entry.polar) return std::nullopt;
    const PolarFigures figures = gliderFigures(entry);
    // Non-positive or NaN glides are dropped so that their logarithm, taken by the norms, is
    // defined.
    if (!figures.bestGlide || !(figures.bestGlide->value > 0)) return std::nullopt;
    return figures.bestGlide->value;
}

}  // namespace

GliderListNorms::GliderListNorms(const std::vector<GliderEntry>& entries) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const GliderEntry& entry : entries) {
        const auto glide = bestGlideOf(entry);
        // Both glide and handicap must be positive for the logarithms; the fit is ln glide =
        // intercept + slope · ln handicap.
        if (glide && entry.handicap && *entry.handicap > 0) {
            const double x = std::log(*entry.handicap), y = std::log(*glide);
            n += 1;
            sx += x;
            sy += y;
            sxx += x * x;
            sxy += x * y;
        }
        // Grouping uses the polar text as written, so the same numbers written differently fall
        // into separate groups.
        if (entry.polar && entry.wingArea && entry.referenceMass)
            shared_[Data{entry.polarText, *entry.wingArea, *entry.referenceMass}]
                   [entry.competitionClass]
                       .push_back(entry.model);
    }
    // n·Σx² − (Σx)² is zero when every handicap is equal, which leaves the slope undefined, so no
    // fit is stored.
    const double spread = n * sxx - sx * sx;
    if (n >= static_cast<double>(kFewestForHandicapFit) && spread > 0) {
        const double slope = (n * sxy - sx * sy) / spread;
        // Stored as (intercept, slope), with intercept = (Σy − slope·Σx)/n.
        fit_ = std::pair{(sy - slope * sx) / n, slope};
    }
}

std::optional<double> GliderListNorms::glideOfHandicap(double handicap) const {
    if (!fit_ || !(handicap > 0)) return std::nullopt;
    // glide = e^intercept · handicap^slope; with intercept 1, slope 0.5 and handicap 100 this
    // gives e · 10 ≈ 27.2.
    return std::exp(fit_->first + fit_->second * std::log(handicap));
}

std::optional<GliderListNorms::OtherSpan> GliderListNorms::otherSpan(
    const GliderEntry& entry) const {
    const auto span = spanOfClass(entry.competitionClass);
    if (!span || !entry.polar || !entry.wingArea || !entry.referenceMass) return std::nullopt;
    const auto found = shared_.find(Data{entry.polarText, *entry.wingArea, *entry.referenceMass});
    if (found == shared_.end()) return std::nullopt;
    // Models are counted per span, not per class, across all classes that share this data.
    std::map<int, std::size_t> bySpan;
    for (const auto& [competitionClass, models] : found->second)
        if (const auto classSpan = spanOfClass(competitionClass))
            bySpan[*classSpan] += models.size();
    for (const auto& [competitionClass, models] : found->second) {
        const auto classSpan = spanOfClass(competitionClass);
        // Another class is reported only when its span has strictly more models than the entry's
        // own span; on a tie nothing is reported. The first such class in the map's order is
        // named, with its first model.
        if (classSpan && *classSpan != *span && bySpan[*classSpan] > bySpan[*span])
            return OtherSpan{competitionClass, models.front()};
    }
    return std::nullopt;
}

std::vector<std::string> suspicions(const GliderEntry& entry, const GliderListNorms& norms) {
    std::vector<std::string> reasons;
    ownSuspicions(entry, reasons);
    const auto glide = bestGlideOf(entry);
    const auto expected = entry.handicap ? norms.glideOfHandicap(*entry.handicap) : std::nullopt;
    // The relative gap |glide / expected − 1| is tested; a glide of 44 against an expected 40
    // gives 0.1, compared with kHandicapMargin.
    if (glide && expected && std::fabs(*glide / *expected - 1) > kHandicapMargin)
        reasons.push_back("best glide " + oneDecimal(*glide) + " out of line with its handicap " +
                          plainNumberText(*entry.handicap) +
                          ": the list's gliders of that handicap glide about " +
                          oneDecimal(*expected));
    // Only entries whose class sets a span can be reported here.
    if (const auto other = norms.otherSpan(entry))
        reasons.push_back("the polar, wing area and reference mass of class " +
                          other->competitionClass + "'s " + other->model + ", not of class " +
                          entry.competitionClass);
    return reasons;
}

}  // namespace polar
