/*
 * Turns the logs' straight glides and the fitted polar into the log-polar outputs. usableLogs
 * sorts read outcomes into logs with glides and remarks. glidesOfLogs joins the glides in log
 * order, and the index each set-aside entry carries is a position in that joined order;
 * setAsideByLog, setAsideText and keptGlides all recover it by walking the logs the same way. The
 * text report stacks a per-log summary, the glide table, the set-aside table, the fit report and
 * the error bands. The CSV, the chart and the polar record draw on the same logs and fit.
 */
#include "log_polar_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/figure_text.h"
#include "core/glide_polar.h"
#include "text_cells.h"

namespace polar {
namespace {

// The word of --airspeed for a source.
std::string sourceWord(AirspeedSource source) {
    // The same word appears in the airspeed column of the glide table and of the CSV; the return
    // after the switch covers a value outside the four cases.
    switch (source) {
        case AirspeedSource::Logged: return "tas";
        case AirspeedSource::Ground: return "ground";
        case AirspeedSource::Wind: return "wind";
        case AirspeedSource::LoggedWind: return "logged-wind";
    }
    return "ground";
}

// A wind (m/s where the air moves to) as "26.0 km/h from 200°", in km/h
// whatever the units chosen.
std::string windText(const WindVelocity& velocity, char decimalSeparator) {
    // The CircleWind serves only to turn the velocity into a speed and the direction it blows
    // from; its other fields stay default.
    CircleWind wind;  // for its speed and direction
    wind.wind = velocity;
    return withUnit(speedTextOfKmh(wind.speed(), kMetricUnits, decimalSeparator),
                    speedLabel(kMetricUnits)) +
           " from " +
           withUnit(angleText(wind.from(), decimalSeparator, Detail::Label), angleLabel());
}

std::string sourceText(const FileGlides& log, AirspeedChoice choice, char decimalSeparator) {
    // Each case names the speed the glides were measured by and, when the choice was Auto, adds
    // why that source was picked.
    switch (log.source) {
        case AirspeedSource::Logged:
            return std::string("logged true airspeed") +
                   (choice == AirspeedChoice::Auto ? " (auto: logged)" : "");
        case AirspeedSource::Ground:
            if (choice != AirspeedChoice::Auto) return "ground speed";
            // airspeedNeverFlying tells a logged airspeed that never reached 30 km/h apart from no
            // airspeed logged at all.
            return log.airspeedNeverFlying
                       ? "ground speed (auto: the logged airspeed never reads 30 km/h or more, "
                         "no circles)"
                       : "ground speed (auto: none logged, no circles)";
        case AirspeedSource::LoggedWind: {
            // This case dereferences loggerWind, so a LoggedWind log must carry its recorder's
            // wind.
            std::string text = "ground speed less the wind its recorder logged, " +
                               windText(*log.loggerWind, decimalSeparator) + " on average";
            // A wind from circles, when one was also found, is added after the recorder's own,
            // with "circle" or "circles" by its count.
            if (log.wind)
                text += "; the wind of " + std::to_string(log.wind->circles) + " circle" +
                        (log.wind->circles == 1 ? "" : "s") + ": " +
                        windText(log.wind->wind, decimalSeparator);
            return text + (choice == AirspeedChoice::Auto ? " (auto)" : "");
        }
        case AirspeedSource::Wind: break;
    }
    // Only Wind reaches this point, and it dereferences log.wind, so such a log must carry the
    // circling wind.
    const CircleWind& wind = *log.wind;
    return "ground speed less the wind of " + std::to_string(wind.circles) + " circle" +
           (wind.circles == 1 ? "" : "s") + ", " + windText(wind.wind, decimalSeparator) +
           (choice != AirspeedChoice::Auto ? ""
            : log.airspeedNeverFlying ? " (auto: the logged airspeed never reads 30 km/h or more)"
                                      : " (auto)");
}

// A span of time, H:MM:SS.
std::string spanText(double seconds) {
    // Negative spans clamp to zero; e.g. 3725.4 s rounds to 3725 and prints "1:02:05", and the
    // hours keep growing past 24 without wrapping.
    const auto whole = std::max(0L, static_cast<long>(std::lround(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

// The rules in the order a stretch is counted under the first it failed.
constexpr const char* kRuleWords[kGlideRules] = {
    "gap", "engine", "climbing", "too slow", "turning", "speed changing", "too short"};

// What the log is and what was left out of it, the lines under its entry.
std::string factsText(const FileGlides& log, std::optional<std::size_t> setAside) {
    const LogFacts& facts = log.facts;
    std::string text =
        "    recorder " + (facts.recorder.empty() ? "unknown" : facts.recorder) + ", " +
        std::to_string(facts.fixes) + (facts.fixes == 1 ? " fix" : " fixes") + " over " +
        spanText(facts.span) + ", median spacing " + fixed(log.medianSpacing, 0) + " s, heights: " +
        (facts.gnssAltitude ? "GPS (the pressure altitude is all zeros)" : "pressure") +
        "\n    stretches left out, by the first rule failed:";
    // Each index picks both the word from kRuleWords and the count from leftOut, so the two must
    // keep the same rule order; every rule is listed, zeros included.
    for (std::size_t rule = 0; rule < kGlideRules; ++rule)
        text += std::string(rule == 0 ? " " : ", ") + kRuleWords[rule] + " " +
                std::to_string(log.leftOut[rule]);
    text += "\n";
    // Only the full report passes a count; the refusal output passes none, and this line is then
    // left out.
    if (setAside) text += "    glides set aside by the fit: " + std::to_string(*setAside) + "\n";
    return text;
}

// Of every log, how many of its glides the fit set aside.
std::vector<std::size_t> setAsideByLog(const std::vector<FileGlides>& logs,
                                       const GlidePolar& polar) {
    // Each set-aside index counts over all logs' glides joined in order and is mapped back to its
    // log by subtracting the sizes of earlier logs; e.g. with logs of 4 and 3 glides, index 5 is
    // not below 4, becomes 1 and counts for the second log.
    std::vector<std::size_t> counts(logs.size(), 0);
    for (const SetAsideGlide& glide : polar.setAside) {
        std::size_t index = glide.index;
        for (std::size_t i = 0; i < logs.size(); ++i) {
            if (index < logs[i].glides.size()) {
                ++counts[i];
                break;
            }
            index -= logs[i].glides.size();
        }
    }
    return counts;
}

// The time of day of a glide's start, HH:MM:SS UTC.
std::string timeOfDay(double seconds) {
    // Seconds past a day wrap, so 90061 s becomes 3661 and prints "01:01:01"; no date is shown.
    const auto whole = static_cast<long>(std::lround(seconds)) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    // Width is taken by displayWidth, not by byte count; text already wider than the width comes
    // back whole and unpadded.
    const std::size_t shown = displayWidth(text);
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

// The three coefficients' standard errors, then each band as value ± error with its low and high
// ends, the sinks always in metric units whatever the units chosen.
std::string bandText(const WeightedFit& fit, char decimalSeparator) {
    const char sep = decimalSeparator;
    const auto ratio = [sep](double value) { return glideRatioText(value, sep, Detail::Fine); };
    const auto sink = [sep](double value) {
        return verticalSpeedText(value, kMetricUnits, sep, Detail::Fine);
    };
    const std::string metresPerSecond = " " + verticalSpeedLabel(kMetricUnits);
    // Two significant digits tell how well a coefficient is known.
    auto error = [](double value) {
        // General format with precision 2 keeps two significant digits, e.g. 0.01234 becomes
        // "0.012"; withSeparator then puts in the chosen decimal separator.
        char digits[32];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 2);
        return "±" + std::string(digits, written.ptr);
    };
    const FigureBand& glide = fit.bestGlide;
    const FigureBand& band = fit.minSink;
    return "\n  Standard errors   A " + withSeparator(error(fit.errorA), sep) + ", B " +
           withSeparator(error(fit.errorB), sep) + ", C " + withSeparator(error(fit.errorC), sep) +
           "\n  Best glide band   " + ratio(glide.value) + " ± " + ratio(glide.error) + " (" +
           ratio(glide.value - glide.error) + " to " + ratio(glide.value + glide.error) +
           ")\n  Minimum sink band " + sink(band.value) + " ± " + sink(band.error) +
           metresPerSecond + " (" + sink(band.value - band.error) + " to " +
           sink(band.value + band.error) + metresPerSecond + ")\n";
}

// The glides the fit set aside, with the rule and each one's residual.
std::string setAsideText(const std::vector<FileGlides>& logs, const GlidePolar& polar,
                         std::size_t fileWidth, Units units, char decimalSeparator) {
    const std::string speedTitle = columnHeader("Speed", speedLabel(units));
    const std::string sinkTitle = columnHeader("Sink", verticalSpeedLabel(units));
    const std::string residualTitle = columnHeader("Residual", verticalSpeedLabel(units));
    // The count line is written even when nothing was set aside; the table is then left out.
    std::string text = "\nGlides set aside: " + std::to_string(polar.setAside.size()) +
                       " (steeper than 1 in 10: airbrakes or a dive; or a sink farther from the "
                       "fit than 3 robust standard deviations and 0.1 m/s: moving air; fitted "
                       "again until none more is set aside)\n";
    if (polar.setAside.empty()) return text;
    text += "  " + padRight("File", fileWidth) + "  Start UTC  Seconds  " + speedTitle + "  " +
            sinkTitle + "  " + residualTitle + "  Why\n";
    // One forward pass pairs set-aside entries with glides by joined index, so polar.setAside must
    // be in ascending index order for every entry to be matched.
    std::size_t index = 0;
    auto aside = polar.setAside.begin();
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides) {
            if (aside != polar.setAside.end() && aside->index == index) {
                text +=
                    "  " + padRight(log.file, fileWidth) + "  " +
                    padLeft(timeOfDay(glide.start), 9) + "  " +
                    padLeft(fixed(glide.duration, 0), 7) + "  " +
                    padLeft(speedTextOfKmh(glide.speed, units, decimalSeparator),
                            displayWidth(speedTitle)) +
                    "  " +
                    padLeft(verticalSpeedText(glide.sink, units, decimalSeparator, Detail::Fine),
                            displayWidth(sinkTitle)) +
                    "  " +
                    padLeft(
                        verticalSpeedText(aside->residual, units, decimalSeparator, Detail::Fine),
                        displayWidth(residualTitle)) +
                    "  " + (aside->steep ? "steep" : "moving air") + "\n";
                ++aside;
            }
            ++index;
        }
    return text;
}

}  // namespace

// outcomes and names pair up by position. A read problem gives a problem remark and no log. A read
// log first gets notes for skipped or out-of-order lines, then becomes a usable log, or a problem
// remark when no glides came out of it.
UsableLogs usableLogs(std::vector<LogOutcome> outcomes, const std::vector<std::string>& names) {
    UsableLogs usable;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const std::string& file = names[i];
        if (const auto* problem = std::get_if<IgcProblem>(&outcomes[i])) {
            usable.remarks.push_back({file, problem->reason, true});
            continue;
        }
        ReadLog& log = std::get<ReadLog>(outcomes[i]);
        if (log.skippedLines > 0) {
            usable.remarks.push_back({file,
                                      std::to_string(log.skippedLines) + " malformed B line" +
                                          (log.skippedLines == 1 ? "" : "s") + " skipped",
                                      false});
        }
        if (log.outOfOrderLines > 0) {
            usable.remarks.push_back({file,
                                      std::to_string(log.outOfOrderLines) + " fix" +
                                          (log.outOfOrderLines == 1 ? "" : "es") +
                                          " out of time order skipped",
                                      false});
        }
        if (const auto* reason = std::get_if<std::string>(&log.glides)) {
            usable.remarks.push_back({file, *reason, true});
            continue;
        }
        LogGlides& found = std::get<LogGlides>(log.glides);
        // Moving the glides out is possible because outcomes was taken by value.
        usable.logs.push_back({file, log.gliderType, found.source, found.wind,
                               std::move(found.glides), log.facts, found.loggerWind, found.leftOut,
                               found.medianSpacing, found.airspeedNeverFlying});
    }
    return usable;
}

// runLogPolar hands the fit the glides in this order, and the set-aside walks here count indices
// in the same order.
std::vector<StraightGlide> glidesOfLogs(const std::vector<FileGlides>& logs) {
    std::vector<StraightGlide> glides;
    for (const FileGlides& log : logs)
        glides.insert(glides.end(), log.glides.begin(), log.glides.end());
    return glides;
}

namespace {

// A glider type as recorders and pilots write it, for telling types apart:
// case, blanks, hyphens, underscores and dots make no other type.
std::string typeKey(const std::string& type) {
    // E.g. "LS-8 Neo" and "ls8neo" both give the key "ls8neo"; only ASCII letters are lower-cased.
    std::string key;
    for (const char c : type) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.') continue;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

struct TypeGlides {
    std::string type;  // as the first log of it names it
    std::size_t glides = 0;
};

// The types the logs name, in the order first named, with their glides.
std::vector<TypeGlides> typesOf(const std::vector<FileGlides>& logs) {
    std::vector<TypeGlides> types;
    for (const FileGlides& log : logs) {
        // Logs without a type are skipped, so they neither add glides to any type nor make the
        // types mixed.
        if (log.gliderType.empty()) continue;
        const std::string key = typeKey(log.gliderType);
        auto known = std::find_if(types.begin(), types.end(),
                                  [&](const TypeGlides& t) { return typeKey(t.type) == key; });
        // The first spelling met is kept as the type's name; later spellings with the same key
        // only add their glides.
        if (known == types.end()) known = types.insert(types.end(), {log.gliderType, 0});
        known->glides += log.glides.size();
    }
    return types;
}

}  // namespace

std::string logPolarName(const std::vector<FileGlides>& logs) {
    const std::vector<TypeGlides> types = typesOf(logs);
    // The first of the most glides: on a tie, the type named first.
    const auto most = std::max_element(
        types.begin(), types.end(),
        [](const TypeGlides& t, const TypeGlides& u) { return t.glides < u.glides; });
    if (most != types.end()) return most->type;
    // With no log naming a type, most is end, and the first log's file stem names the polar, e.g.
    // "logs/morning.igc" gives "morning"; with no logs the name is empty.
    return logs.empty() ? std::string() : std::filesystem::path(logs.front().file).stem().string();
}

std::optional<std::string> mixedTypesWarning(const std::vector<FileGlides>& logs) {
    const std::vector<TypeGlides> types = typesOf(logs);
    // Fewer than two distinct keys leaves nothing to warn about; spellings differing only in case
    // or separators count as one type.
    if (types.size() < 2) return std::nullopt;
    std::string list;
    for (const TypeGlides& type : types)
        list += (list.empty() ? "" : ", ") + type.type + " (" + std::to_string(type.glides) +
                (type.glides == 1 ? " glide)" : " glides)");
    return "the logs name different glider types, " + list + ": the polar is named after " +
           logPolarName(logs);
}

namespace {

// The glides the fit kept, in the logs' order.
std::vector<StraightGlide> keptGlides(const std::vector<FileGlides>& logs,
                                      const GlidePolar& polar) {
    // The same walk as setAsideText: a glide whose joined index is the next set-aside one is
    // skipped, and the rest keep the logs' order.
    std::vector<StraightGlide> kept;
    std::size_t index = 0;
    auto aside = polar.setAside.begin();
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides) {
            if (aside != polar.setAside.end() && aside->index == index)
                ++aside;
            else
                kept.push_back(glide);
            ++index;
        }
    return kept;
}

}  // namespace

// Only kept glides become points, so the report shows just the glides the fit used.
FitReport logPolarFitReport(const std::vector<FileGlides>& logs, const GlidePolar& polar) {
    std::vector<SpeedSink> points;
    for (const StraightGlide& glide : keptGlides(logs, polar))
        points.push_back({glide.speed, glide.sink});
    return FitReport{logPolarName(logs), points, polar.fit.fit, {}};
}

std::string logGlidesText(const std::vector<FileGlides>& logs, AirspeedChoice choice, Units units,
                          char decimalSeparator, const GlidePolar* polar) {
    const std::string speedTitle = columnHeader("Speed", speedLabel(units));
    const std::string sinkTitle = columnHeader("Sink", verticalSpeedLabel(units));
    // The file column is at least as wide as its "File" header.
    std::size_t fileWidth = displayWidth("File");
    for (const FileGlides& log : logs) fileWidth = std::max(fileWidth, displayWidth(log.file));
    std::string text = "Flight logs\n";
    // Counts are worked out only for a full report; the refusal path passes no polar, and
    // factsText then leaves out the set-aside line.
    const std::vector<std::size_t> setAside =
        polar ? setAsideByLog(logs, *polar) : std::vector<std::size_t>();
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const FileGlides& log = logs[i];
        const std::size_t count = log.glides.size();
        text += "  " + padRight(log.file, fileWidth) + "  " +
                (log.gliderType.empty() ? "no glider type" : log.gliderType) + ", " +
                std::to_string(count) + (count == 1 ? " glide" : " glides") +
                ", airspeed: " + sourceText(log, choice, decimalSeparator) + "\n" +
                factsText(log, polar ? std::optional<std::size_t>(setAside[i]) : std::nullopt);
    }
    text += "\nStraight glides\n  " + padRight("File", fileWidth) + "  Start UTC  Seconds  " +
            speedTitle + "  " + sinkTitle + "  Airspeed\n";
    // Every glide found is listed, set aside or not; the ones set aside appear again below with
    // their residual and reason.
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides)
            text += "  " + padRight(log.file, fileWidth) + "  " +
                    padLeft(timeOfDay(glide.start), 9) + "  " +
                    padLeft(fixed(glide.duration, 0), 7) + "  " +
                    padLeft(speedTextOfKmh(glide.speed, units, decimalSeparator),
                            displayWidth(speedTitle)) +
                    "  " +
                    padLeft(verticalSpeedText(glide.sink, units, decimalSeparator, Detail::Fine),
                            displayWidth(sinkTitle)) +
                    "  " + sourceWord(log.source) + "\n";
    if (polar) text += setAsideText(logs, *polar, fileWidth, units, decimalSeparator);
    return text + "\n";
}

std::string logPolarText(const std::vector<FileGlides>& logs, AirspeedChoice choice, Units units,
                         const FitReport& report, const GlidePolar& polar, char decimalSeparator) {
    return logGlidesText(logs, choice, units, decimalSeparator, &polar) +
           fitReportText(report, decimalSeparator) + bandText(polar.fit, decimalSeparator);
}

std::string speedBandsText(const std::vector<SpeedBandSink>& bands, Units units,
                           char decimalSeparator) {
    // An empty band list adds nothing, not even the heading.
    if (bands.empty()) return {};
    const std::string speedTitle = columnHeader("Speeds", speedLabel(units));
    const std::string sinkTitle = columnHeader("Mean sink", verticalSpeedLabel(units));
    std::vector<std::string> speeds;
    std::size_t speedWidth = displayWidth(speedTitle);
    for (const SpeedBandSink& band : bands) {
        // Each band runs from low to low + kSpeedBandWidth, both ends shown in the chosen units.
        speeds.push_back(speedTextOfKmh(band.low, units, decimalSeparator) + " to " +
                         speedTextOfKmh(band.low + kSpeedBandWidth, units, decimalSeparator));
        speedWidth = std::max(speedWidth, displayWidth(speeds.back()));
    }
    std::string text = "Mean sink by speed, of the glides kept (each by its seconds)\n  " +
                       padLeft(speedTitle, speedWidth) + "  " + sinkTitle + "  Glides\n";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const SpeedBandSink& band = bands[i];
        text += "  " + padLeft(speeds[i], speedWidth) + "  " +
                padLeft(verticalSpeedText(band.sink, units, decimalSeparator, Detail::Fine),
                        displayWidth(sinkTitle)) +
                "  " + padLeft(std::to_string(band.glides), 6) + "\n";
    }
    return text + "\n";
}

std::string logGlidesCsv(const std::vector<FileGlides>& logs) {
    // Always metric with '.' as the decimal point, whatever units and separator were chosen, so
    // the CSV reads the same under any setting.
    std::string csv = "file,start,seconds,speed,sink,airspeed_source\r\n";
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides)
            csv += csvField(log.file) + "," + timeOfDay(glide.start) + "," +
                   fixed(glide.duration, 0) + "," + speedTextOfKmh(glide.speed, kMetricUnits, '.') +
                   "," + verticalSpeedText(glide.sink, kMetricUnits, '.', Detail::Fine) + "," +
                   sourceWord(log.source) + "\r\n";
    return csv;
}

FitPicture logPolarPicture(const std::vector<FileGlides>& logs, const GlidePolar& polar,
                           const std::string& name) {
    FitPicture picture;
    // Each point also carries its glide's duration besides speed and sink.
    for (const StraightGlide& glide : keptGlides(logs, polar))
        picture.points.push_back({glide.speed, glide.sink, glide.duration});
    picture.fit = polar.fit;
    // The name's bytes are read as UTF-8 into the chart's title.
    picture.title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return picture;
}

std::variant<PolarRecord, std::string> logPolarRecord(const WeightedFit& fit,
                                                      const std::string& name,
                                                      const std::string& weight,
                                                      const std::string& area) {
    // glidePolarPoints turns the fit into three speed and sink texts, or refuses; the refusal's
    // reason becomes this function's string result.
    const auto points = glidePolarPoints(fit);
    if (const auto* refusal = std::get_if<GlidePolarRefusal>(&points)) return refusal->reason;
    const FitPoints& texts = std::get<FitPoints>(points);
    // Weight and area go into the record as the texts given, without conversion.
    return PolarRecord{name,
                       texts.speedTexts[0],
                       texts.speedTexts[1],
                       texts.speedTexts[2],
                       texts.sinkTexts[0],
                       texts.sinkTexts[1],
                       texts.sinkTexts[2],
                       weight,
                       area};
}

}  // namespace polar
