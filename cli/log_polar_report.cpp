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
    switch (source) {
        case AirspeedSource::Logged: return "tas";
        case AirspeedSource::Ground: return "ground";
        case AirspeedSource::Wind: return "wind";
    }
    return "ground";
}

std::string sourceText(const FileGlides& log, AirspeedChoice choice, char decimalSeparator) {
    switch (log.source) {
        case AirspeedSource::Logged:
            return std::string("logged true airspeed") +
                   (choice == AirspeedChoice::Auto ? " (auto: logged)" : "");
        case AirspeedSource::Ground:
            return std::string("ground speed") +
                   (choice == AirspeedChoice::Auto ? " (auto: none logged, no circles)" : "");
        case AirspeedSource::Wind: break;
    }
    const CircleWind& wind = *log.wind;
    // The wind as the circles gave it, in km/h whatever the units chosen.
    const std::string speed = withUnit(speedTextOfKmh(wind.speed(), kMetricUnits, decimalSeparator),
                                       speedLabel(kMetricUnits));
    const std::string from =
        withUnit(angleText(wind.from(), decimalSeparator, Detail::Label), angleLabel());
    return "ground speed less the wind of " + std::to_string(wind.circles) + " circle" +
           (wind.circles == 1 ? "" : "s") + ", " + speed + " from " + from +
           (choice == AirspeedChoice::Auto ? " (auto)" : "");
}

// The time of day of a glide's start, HH:MM:SS UTC.
std::string timeOfDay(double seconds) {
    const auto whole = static_cast<long>(std::lround(seconds)) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t shown = displayWidth(text);
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

std::string bandText(const WeightedFit& fit, char decimalSeparator) {
    const char sep = decimalSeparator;
    const auto ratio = [sep](double value) { return glideRatioText(value, sep, Detail::Fine); };
    const auto sink = [sep](double value) {
        return verticalSpeedText(value, kMetricUnits, sep, Detail::Fine);
    };
    const std::string metresPerSecond = " " + verticalSpeedLabel(kMetricUnits);
    // Two significant digits tell how well a coefficient is known.
    auto error = [](double value) {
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

}  // namespace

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
        if (const auto* reason = std::get_if<std::string>(&log.glides)) {
            usable.remarks.push_back({file, *reason, true});
            continue;
        }
        LogGlides& found = std::get<LogGlides>(log.glides);
        usable.logs.push_back(
            {file, log.gliderType, found.source, found.wind, std::move(found.glides)});
    }
    return usable;
}

std::vector<StraightGlide> glidesOfLogs(const std::vector<FileGlides>& logs) {
    std::vector<StraightGlide> glides;
    for (const FileGlides& log : logs)
        glides.insert(glides.end(), log.glides.begin(), log.glides.end());
    return glides;
}

std::string logPolarName(const std::vector<FileGlides>& logs) {
    for (const FileGlides& log : logs)
        if (!log.gliderType.empty()) return log.gliderType;
    return logs.empty() ? std::string() : std::filesystem::path(logs.front().file).stem().string();
}

FitReport logPolarFitReport(const std::vector<FileGlides>& logs, const WeightedFit& fit) {
    std::vector<SpeedSink> points;
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides) points.push_back({glide.speed, glide.sink});
    return FitReport{logPolarName(logs), points, fit.fit, {}};
}

std::string logGlidesText(const std::vector<FileGlides>& logs, AirspeedChoice choice, Units units,
                          char decimalSeparator) {
    const std::string speedTitle = columnHeader("Speed", speedLabel(units));
    const std::string sinkTitle = columnHeader("Sink", verticalSpeedLabel(units));
    std::size_t fileWidth = displayWidth("File");
    for (const FileGlides& log : logs) fileWidth = std::max(fileWidth, displayWidth(log.file));
    std::string text = "Flight logs\n";
    for (const FileGlides& log : logs) {
        const std::size_t count = log.glides.size();
        text += "  " + padRight(log.file, fileWidth) + "  " +
                (log.gliderType.empty() ? "no glider type" : log.gliderType) + ", " +
                std::to_string(count) + (count == 1 ? " glide" : " glides") +
                ", airspeed: " + sourceText(log, choice, decimalSeparator) + "\n";
    }
    text += "\nStraight glides\n  " + padRight("File", fileWidth) + "  Start UTC  Seconds  " +
            speedTitle + "  " + sinkTitle + "  Airspeed\n";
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
    return text + "\n";
}

std::string logPolarText(const std::vector<FileGlides>& logs, AirspeedChoice choice, Units units,
                         const FitReport& report, const WeightedFit& fit, char decimalSeparator) {
    return logGlidesText(logs, choice, units, decimalSeparator) +
           fitReportText(report, decimalSeparator) + bandText(fit, decimalSeparator);
}

std::string logGlidesCsv(const std::vector<FileGlides>& logs) {
    std::string csv = "file,start,seconds,speed,sink,airspeed_source\r\n";
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides)
            csv += csvField(log.file) + "," + timeOfDay(glide.start) + "," +
                   fixed(glide.duration, 0) + "," + speedTextOfKmh(glide.speed, kMetricUnits, '.') +
                   "," + verticalSpeedText(glide.sink, kMetricUnits, '.', Detail::Fine) + "," +
                   sourceWord(log.source) + "\r\n";
    return csv;
}

FitPicture logPolarPicture(const std::vector<FileGlides>& logs, const WeightedFit& fit,
                           const std::string& name) {
    FitPicture picture;
    for (const FileGlides& log : logs)
        for (const StraightGlide& glide : log.glides)
            picture.points.push_back({glide.speed, glide.sink, glide.duration});
    picture.fit = fit;
    picture.title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return picture;
}

std::variant<PolarRecord, std::string> logPolarRecord(const WeightedFit& fit,
                                                      const std::string& name,
                                                      const std::string& weight,
                                                      const std::string& area) {
    const auto points = glidePolarPoints(fit);
    if (const auto* refusal = std::get_if<GlidePolarRefusal>(&points)) return refusal->reason;
    const FitPoints& texts = std::get<FitPoints>(points);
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
