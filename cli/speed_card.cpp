/*
 * Turns one polar file into a speed card PDF and writes it to the picture path. runSpeedCard reads
 * the file, reports limit warnings as notes, and bundles what was read with the flight options
 * into a CardInput. cardTexts builds the header texts and one column per way of flying, dry first
 * and then ballasted, each made by cardColumn from the polar moved to that mass and its
 * speed-to-fly table. The first reason any step gives stops the card and is reported against the
 * polar file. speedCardPdf then lays the finished texts out on the page.
 */
#include "speed_card.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "batch_modes.h"
#include "core/calculation.h"
#include "core/figure_text.h"
#include "core/flown_polar.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/polar_figures.h"
#include "core/speed_limit.h"
#include "core/speed_to_fly_table.h"
#include "core/stop_message.h"
#include "core/version.h"
#include "diagram/latin1_text.h"
#include "diagram/picture_text.h"
#include "library/polar_document.h"
#include "library/polar_file.h"
#include "offscreen_painting.h"
#include "picked_file.h"
#include "picture_bytes.h"
#include "picture_file.h"
#include "speed_card_page.h"
#include "speed_to_fly_text.h"

namespace polar {
namespace {

// Every card text is first built as a UTF-8 std::string by the number-text helpers and passes
// through here to become a QString.
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The card shows its figures as labels: speeds whole, as an airspeed
// indicator is read. "38.2 at 96" and "0.62 at 75"; "-" where the polar has no such point. The
// speeds are indicated ones, the same at any altitude; the sink is the true
// one at density ratio `sigma`.
QString bestGlideText(const PolarFigures& figures, Units units, char decimalSeparator) {
    // A polar with no best-glide point still fills its cell, so the page never draws an empty
    // figure.
    if (!figures.bestGlide) return QStringLiteral("-");
    return fromUtf8(
        glideRatioText(figures.bestGlide->value, decimalSeparator, Detail::Label) + " at " +
        speedTextOfKmh(figures.bestGlide->speed, units, decimalSeparator, Detail::Label));
}

QString minSinkText(const PolarFigures& figures, Units units, double sigma, char decimalSeparator) {
    if (!figures.minSink) return QStringLiteral("-");
    // The sink is divided by the square root of the density ratio. For example, with sigma 0.81
    // the root is 0.9, so a sink of 0.62 is shown as about 0.69.
    const double sink = figures.minSink->value / std::sqrt(sigma);
    return fromUtf8(verticalSpeedText(sink, units, decimalSeparator, Detail::Label) + " at " +
                    speedTextOfKmh(figures.minSink->speed, units, decimalSeparator, Detail::Label));
}

// What a polar file's card is made from.
struct CardInput {
    // The reference members tie a CardInput to the caller's objects, so it must not outlive them.
    // `own` is held by value.
    const std::string& file;
    const PolarRecord& record;
    const PolarLimits& limits;  // VNE caps the speeds to fly
    FlownPolar own;             // the fitted polar at the file's weight
    const FlightOptions& options;
    char decimalSeparator;
};

// The column of the polar flown at `mass` (none: its own weight), or why there is none.
std::variant<SpeedCardColumn, std::string> cardColumn(const CardInput& input,
                                                      const QString& heading,
                                                      std::optional<double> mass) {
    const FlightOptions& options = input.options;
    const char separator = input.decimalSeparator;
    // The polar is moved to the asked mass with the bugs applied. A refusal becomes its message
    // and ends this column, and through cardTexts the whole card.
    const auto moved = flownAt(input.own, mass, options.bugs);
    if (const auto* refused = std::get_if<NoMassMove>(&moved)) return noMassMoveText(*refused);
    const FlownPolar& flying = std::get<FlownPolar>(moved);
    // As --speed-to-fly with the same options: still air without --airmass.
    const auto table = speedToFlyTableWithin(flying, tableSettings(options), flightAirOf(options),
                                             input.limits.maxSpeed);
    // With no table there is no column, and the reason text is returned in its place.
    if (const auto* none = std::get_if<NoSpeedToFly>(&table)) return noSpeedToFlyText(*none);
    const auto& rows = std::get<std::vector<SpeedToFlyRow>>(table);

    SpeedCardColumn column;
    column.heading = heading;
    // The wing loading comes from the mass and the record's area text.
    column.massAndLoading = fromUtf8(massAndLoadingText(
        flying.mass, wingLoadingAt(flying.mass, input.record.areaText), separator));
    const PolarFigures figures = polarFigures(flying.polar);
    column.bestGlide = bestGlideText(figures, options.units, separator);
    column.minSink = minSinkText(figures, options.units, densityRatioOf(options), separator);
    // Each table row gives one card row. A missing average is shown as a dash. The three flags are
    // carried through so the page can add its marks and notes.
    for (const SpeedToFlyRow& row : rows) {
        const auto& average = row.flight.averageSpeed;
        const auto speed = [&](double metresPerSecond) {
            return fromUtf8(speedText(metresPerSecond, options.units, separator, Detail::Label));
        };
        // This brace list fills Row's fields in their declared order (MacCready, speed, average,
        // then the three flags). Reordering Row's members would silently swap the bools.
        column.rows.push_back({fromUtf8(macCreadyText(row.macCready, options.units, separator)),
                               speed(row.indicatedSpeed),
                               average ? speed(*average) : QStringLiteral("-"), row.extrapolated,
                               row.atMaxSpeed, row.flight.climbsInCruise});
    }
    return column;
}

// The texts of the whole card, or why there are none.
std::variant<SpeedCardTexts, std::string> cardTexts(const CardInput& input) {
    const FlightOptions& options = input.options;
    const char separator = input.decimalSeparator;
    const std::string& model = input.record.modelText;
    SpeedCardTexts card;
    card.model = pictureText(fromHeldText(model));
    card.speedUnit = fromUtf8(speedLabel(options.units));
    card.macCreadyUnit = fromUtf8(verticalSpeedLabel(options.units));
    // One unit for all is named as pilots say it; two are each named.
    card.units = options.units == kKnotUnits
                     ? QStringLiteral("Speeds, MacCready and sink in knots")
                     : QStringLiteral("Speeds in %1, MacCready and sink in %2")
                           .arg(card.speedUnit, card.macCreadyUnit);
    // At zero bugs this text stays empty, and the page then skips the line.
    if (options.bugs != 0)
        card.bugs =
            fromUtf8("Bugs " + withUnit(percentageText(options.bugs, separator, Detail::Given),
                                        percentageLabel()));
    // The air mass is held in the units chosen, and echoed as given.
    std::string air = options.airmass == 0
                          ? std::string("Still air")
                          : "Air between thermals " +
                                std::string(options.airmass > 0 ? "rising " : "sinking ") +
                                withUnit(givenNumber(std::fabs(options.airmass), separator),
                                         verticalSpeedLabel(options.units));
    // The sign of the air mass goes into the word "rising" or "sinking", and the number is shown
    // without its sign. The closing clause is appended in both the still and the moving case.
    air += "; climbs at the MacCready setting";
    card.conditions = fromUtf8(air);
    card.climbsInCruise = fromUtf8(climbsInCruiseNote());
    // Without --altitude this text stays empty, and the page skips it.
    if (options.altitude) {
        card.altitude = fromUtf8(
            "Indicated speeds at " +
            withUnit(heightText(*options.altitude, separator, Detail::Given), heightLabel()) +
            "; sinks and averages true");
    }

    // "Dry" always comes first with no mass, meaning the file's own weight. The ballast column is
    // added second. The page takes the MacCready texts and the row count from the first column.
    std::vector<std::pair<QString, std::optional<double>>> ways{{QStringLiteral("Dry"), {}}};
    if (options.ballast) {
        ways.emplace_back(fromUtf8(withUnit(ballastText(*options.ballast, separator, Detail::Given),
                                            ballastLabel()) +
                                   " water"),
                          massAskedFor(options, input.own.mass));
    }
    // The first column that cannot be made ends the whole card with its reason, so a card never
    // shows one way of flying alone.
    for (const auto& [heading, mass] : ways) {
        auto made = cardColumn(input, heading, mass);
        if (auto* reason = std::get_if<std::string>(&made)) return *reason;
        card.columns.push_back(std::get<SpeedCardColumn>(std::move(made)));
    }
    const QString program = QStringLiteral("glimra ") + QString::fromLatin1(kVersion);
    // Only the file's name, without its directories, goes into the footer. It is decoded with the
    // local 8-bit encoding, as a path given on the command line is.
    const std::string fileName = std::filesystem::path(input.file).filename().string();
    card.footer = program + QStringLiteral(" \u00b7 ") +
                  pictureText(QString::fromLocal8Bit(fileName.c_str()));
    // The title and creator are handed to the PDF writer along with the page.
    card.title = QStringLiteral("Speed card: ") + card.model;
    card.creator = program;
    return card;
}

}  // namespace

int runSpeedCard(const Command& command, BatchOutput& output, char decimalSeparator) {
    // Only the first file named is used.
    const std::string& file = command.files.front();
    ReadBuffer buffer;
    // When nothing is read, the run ends with kSomeFileFailed and no card.
    const auto read = pickedFile(file, buffer, decimalSeparator, output);
    if (!read) return kSomeFileFailed;
    const PickedFile& picked = *read;
    const auto ballast = command.flight.ballast;
    // Limit warnings are notes only and do not stop the card. They are checked at the own mass
    // plus the ballast, or plus zero without --ballast.
    for (const std::string& warning :
         limitWarnings(picked.limits, ballast, withBallast(picked.own.mass, ballast.value_or(0))))
        output.fileNote(file, warning);

    // The painting object is held until the function returns, so it covers both the making of the
    // picture texts and the drawing.
    const OffscreenPainting painting;
    const CardInput input{file,       picked.record,  picked.limits,
                          picked.own, command.flight, decimalSeparator};
    const auto card = cardTexts(input);
    if (const auto* reason = std::get_if<std::string>(&card))
        return failedWith(output, file, *reason);
    // If the bytes cannot be written, the reason is reported against the picture's path, not the
    // polar file.
    const QByteArray bytes = speedCardPdf(std::get<SpeedCardTexts>(card));
    if (const auto reason = pictureNotWritten(command.picture, bytes, "card"))
        return failedWith(output, command.picture, *reason);
    return kAllWell;
}

}  // namespace polar
