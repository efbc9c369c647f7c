/*
 * Reads one polar file and makes a speed ring for each way it is flown: at --mass or the file's
 * own weight, and with --ballast a ballasted ring as well. The settings are worked out once from
 * the command and shared by every ring. ringOf moves the polar to the mass and gets the index
 * speed and the marks. With --csv only the last ring's marks are printed. Otherwise ringPicture
 * turns each ring into numbered marks, titles are added, and the page is written as SVG or PDF.
 */
#include "speed_ring_mode.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "batch_modes.h"
#include "core/figure_text.h"
#include "core/flight_units.h"
#include "core/flown_polar.h"
#include "core/picked_polar.h"
#include "core/speed_ring.h"
#include "core/stop_message.h"
#include "core/text_file.h"
#include "core/version.h"
#include "diagram/latin1_text.h"
#include "diagram/picture_text.h"
#include "library/polar_document.h"
#include "library/polar_file.h"
#include "offscreen_painting.h"
#include "picked_file.h"
#include "picture_bytes.h"
#include "picture_file.h"
#include "speed_ring_page.h"

namespace polar {
namespace {

// The ring of one way of flying the polar: its index speed and marks.
struct Ring {
    double indexSpeed = 0;  // m/s
    std::vector<RingMark> marks;
    double mass = 0;  // kg
};

// One set of settings is worked out per run and shared by every ring on the page.
struct RingSettings {
    Variometer variometer = Variometer::Ordinary;
    Dial dial;
    Units units = kMetricUnits;
    double step = 0;  // m/s between marks
};

RingSettings settingsOf(const Command& command) {
    RingSettings settings;
    settings.units = command.flight.units;
    // --netto picks the netto variometer; otherwise the ordinary one is used.
    settings.variometer = command.ring.netto ? Variometer::Netto : Variometer::Ordinary;
    // Readings of half the highest MacCready setting (±5 m/s, ±10 kt,
    // ±1000 fpm) unless told; marks every 10 km/h, 5 kt or 5 mph.
    settings.dial.range = verticalSpeedFrom(
        settings.units, command.ring.range.value_or(highestMacCready(settings.units.vertical) / 2));
    settings.dial.sweep = command.ring.sweep;
    // The step is given in the chosen units and passes through speedFrom into the m/s the field
    // holds. The range above passes through verticalSpeedFrom in the same way.
    settings.step = speedFrom(settings.units, speedMarkStep(settings.units.speed));
    return settings;
}

// The ring of `own` flown at `mass` (none: its own weight), or why there is none.
std::variant<Ring, std::string> ringOf(const FlownPolar& own, std::optional<double> mass,
                                       double bugs, const RingSettings& settings) {
    // The polar is moved to the mass with bugs, as for the card. A refusal becomes its message.
    const auto moved = flownAt(own, mass, bugs);
    if (const auto* refused = std::get_if<NoMassMove>(&moved)) return noMassMoveText(*refused);
    const FlownPolar& flying = std::get<FlownPolar>(moved);
    const FlightPolar polar = flightPolar(flying.polar);
    // No maximum speed is known from a polar file: the dial alone ends the ring.
    const auto marks = ringMarks(polar, settings.variometer, settings.dial, settings.step, {});
    // When no marks can be made, the reason text is returned in place of a ring.
    if (const auto* none = std::get_if<NoRing>(&marks)) return noRingText(*none);
    // The flown mass is kept with the ring for its title on the page.
    return Ring{std::get<double>(indexSpeed(polar, settings.variometer)),
                std::get<std::vector<RingMark>>(marks), flying.mass};
}

// "speed,offset,angle" and a line for the index and each mark: the speed
// and offset in the units chosen, the angle in degrees.
std::string ringCsv(const Ring& ring, const RingSettings& settings) {
    // The CSV always uses '.' as the decimal separator, whatever the chosen separator, because ','
    // separates its fields.
    std::string csv = "speed,offset,angle";
    csv += kLineEnd;
    auto row = [&](double speed, double offset, double degrees) {
        csv += speedText(speed, settings.units, '.') + "," +
               verticalSpeedText(offset, settings.units, '.') + "," + angleText(degrees, '.');
        csv += kLineEnd;
    };
    // The index comes first, at offset 0 and angle 0.
    row(ring.indexSpeed, 0, 0);
    for (const RingMark& mark : ring.marks) row(mark.speed, mark.offset, mark.degrees);
    return csv;
}

// The marks to draw: numbers every 20 km/h, 10 kt or 10 mph; the index's
// speed whole, as an airspeed indicator is read.
RingPicture ringPicture(const Ring& ring, const RingSettings& settings) {
    RingPicture picture;
    picture.indexNumber = QString::number(std::lround(speedIn(settings.units, ring.indexSpeed)));
    // Only marks whose rounded speed is a multiple of twice the step get a number. In metric, for
    // example, the step is 10, so a mark at 120 is labelled "120" and one at 130 is drawn without
    // a number.
    const long numberedEvery = std::lround(2 * speedMarkStep(settings.units.speed));
    for (const RingMark& mark : ring.marks) {
        const long speed = std::lround(speedIn(settings.units, mark.speed));
        picture.marks.push_back(
            {mark.degrees, speed % numberedEvery == 0 ? QString::number(speed) : QString()});
    }
    return picture;
}

}  // namespace

int runSpeedRing(const Command& command, BatchOutput& output, char decimalSeparator) {
    // Only the first file named is used.
    const std::string& file = command.files.front();
    ReadBuffer buffer;
    const auto read = pickedFile(file, buffer, decimalSeparator, output);
    if (!read) return kSomeFileFailed;
    const PolarRecord& record = read->record;
    const FlownPolar& own = read->own;
    const FlightOptions& options = command.flight;
    const RingSettings settings = settingsOf(command);

    // Dry (or at --mass), and with --ballast the ballasted ring too.
    std::vector<std::pair<std::optional<double>, QString>> ways{{options.mass, QString()}};
    // The first way uses --mass, where none means the file's own weight. --ballast adds a second
    // way at the asked mass, with a suffix naming the water for its title.
    if (options.ballast)
        ways.push_back({massAskedFor(options, own.mass),
                        QString::fromStdString(
                            " (" +
                            withUnit(ballastText(*options.ballast, decimalSeparator, Detail::Given),
                                     ballastLabel()) +
                            " water)")});
    std::vector<Ring> rings;
    // The first ring that cannot be made ends the run, and its reason is reported against the
    // polar file.
    for (const auto& way : ways) {
        auto made = ringOf(own, way.first, options.bugs, settings);
        if (const auto* reason = std::get_if<std::string>(&made))
            return failedWith(output, file, *reason);
        rings.push_back(std::get<Ring>(std::move(made)));
    }
    if (command.csv) {
        // Only the last ring is printed, which is the ballasted one when --ballast is given. The
        // status still reflects any failure already noted on the output.
        output.write(ringCsv(rings.back(), settings));
        return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
    }

    // The painting object is held for the rest of the run, covering the picture texts and the
    // drawing.
    const OffscreenPainting painting;
    const QString model = pictureText(fromHeldText(record.modelText));
    // One details line is shared by every ring on the page.
    QString details = settings.variometer == Variometer::Netto
                          ? QStringLiteral("netto variometer")
                          : QStringLiteral("ordinary variometer");
    const Units units = settings.units;
    details += QString::fromStdString(
        ", ±" +
        withUnit(verticalSpeedText(settings.dial.range, units, decimalSeparator, Detail::Given),
                 verticalSpeedLabel(units)) +
        " over " +
        withUnit(angleText(settings.dial.sweep, decimalSeparator, Detail::Given), angleLabel()) +
        ", " + speedLabel(units));
    if (options.bugs != 0) {
        details += QString::fromStdString(
            ", bugs " + withUnit(percentageText(options.bugs, decimalSeparator, Detail::Given),
                                 percentageLabel()));
    }

    RingPage page;
    page.dialMm = command.ring.dialMm;
    page.bandMm = command.ring.bandMm;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        RingPicture picture = ringPicture(rings[i], settings);
        // The mass is always shown in kilograms, whatever units were chosen, and the ballast
        // suffix follows it.
        picture.title =
            model + QStringLiteral(", ") +
            QString::fromStdString(withUnit(
                massText(rings[i].mass, WeightUnit::Kilograms, decimalSeparator, Detail::Label),
                massLabel(WeightUnit::Kilograms))) +
            ways[i].second;
        picture.details = details;
        page.rings.push_back(std::move(picture));
    }
    page.title = QStringLiteral("Speed ring: ") + model;
    page.creator = QStringLiteral("glimra ") + QString::fromLatin1(kVersion);
    // Any format other than Svg gets PDF bytes.
    const QByteArray bytes =
        command.pictureFormat == PictureFormat::Svg ? speedRingSvg(page) : speedRingPdf(page);
    // If the bytes cannot be written, the failure is reported against the picture's path.
    if (const auto reason = pictureNotWritten(command.picture, bytes, "ring"))
        return failedWith(output, command.picture, *reason);
    return kAllWell;
}

}  // namespace polar
