// The check of the glider list: the entries that do not hang together, with
// themselves or with the rest of the list, each with its reasons in words.
// The list is public data, shipped as it is: the check points a pilot at the
// entries to look up in their manuals before flying them; it cannot tell
// every error a manual would show.
//
// An entry alone is suspect for
// - coefficients that are not a:b:c, a polar without a minimum sink or best
//   glide;
// - a best glide ratio above kMostGlide or below kLeastGlide, a minimum sink
//   outside kLeastMinSink to kMostMinSink m/s, a wing loading (reference
//   mass / wing area) outside kLeastLoading to kMostLoading kg/m²: beyond any
//   real glider's;
// - a reference mass (the polar's) above its MTOW, an MTOW below its empty
//   mass;
// - a minimum-sink speed of its polar more than kMinSinkBelowMinSpeed below
//   the list's minimum speed for it: a polar that claims its best climb where
//   the glider cannot fly.
// Against the list, an entry is suspect for
// - a best glide ratio more than kHandicapMargin apart from the one a fit of
//   log(best glide) on log(handicap) over the whole list gives for its
//   handicap (the handicap is the glider's measured performance, so the two
//   go together); the fit needs kFewestForHandicapFit entries with both;
// - the polar, wing area and reference mass of entries of a class of another
//   span (15 m for "15" and "Standard", 18 m for "18"), shared with more
//   entries there than in its own class: an 18 m variant given its 15 m
//   sister's data.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "glider_list.h"

namespace polar {

inline constexpr double kMostGlide = 80, kLeastGlide = 10;
inline constexpr double kLeastMinSink = 0.3, kMostMinSink = 1.5;  // m/s
inline constexpr double kLeastLoading = 15, kMostLoading = 70;    // kg/m²
inline constexpr double kMinSinkBelowMinSpeed = 0.20;             // 20 % of the minimum speed
inline constexpr double kHandicapMargin = 0.25;                   // 25 % of the fit's glide
inline constexpr std::size_t kFewestForHandicapFit = 10;

// What the whole list says an entry should look like.
class GliderListNorms {
public:
    explicit GliderListNorms(const std::vector<GliderEntry>& entries);

    // The best glide ratio the list's gliders of `handicap` have, by the fit
    // of log(best glide) on log(handicap); none without enough entries.
    std::optional<double> glideOfHandicap(double handicap) const;

    // Where the entry's polar, wing area and reference mass are mostly those
    // of another span's class: that class and its first such model.
    struct OtherSpan {
        std::string competitionClass;
        std::string model;
    };
    std::optional<OtherSpan> otherSpan(const GliderEntry& entry) const;

private:
    std::optional<std::pair<double, double>> fit_;         // intercept and slope, in logarithms
    using Data = std::tuple<std::string, double, double>;  // polar text, area, mass
    // The models of each class that share the data, in the list's order.
    std::map<Data, std::map<std::string, std::vector<std::string>>> shared_;
};

// Why the entry looks wrong, each reason a short phrase; empty when nothing
// does. An entry without a polar is suspect only for its masses and wing
// loading.
std::vector<std::string> suspicions(const GliderEntry& entry, const GliderListNorms& norms);

}  // namespace polar
