#include "chart_mode.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "batch_modes.h"
#include "core/calculation.h"
#include "core/flown_polar.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "core/version.h"
#include "diagram/chart_frame.h"
#include "diagram/curves.h"
#include "diagram/drawing_surface.h"
#include "diagram/latin1_text.h"
#include "diagram/picture_text.h"
#include "library/catalogue.h"
#include "library/polar_document.h"
#include "library/polar_file.h"
#include "offscreen_painting.h"
#include "picture_bytes.h"
#include "picture_file.h"
#include "svg_text.h"

namespace polar {
namespace {

struct Curve {
    std::vector<SpeedSink> pairs;
    std::string legend;  // a held text (core/held_text.h)
};

using CurveOrReason = std::variant<Curve, std::string>;

// A curve from the bytes of a speed and sink list; the calculations always
// write one long enough.
CurveOrReason curveFrom(std::string_view listBytes, const std::string& loadingText,
                        const std::string& name) {
    auto pairs = chartPairs(listBytes);
    if (!pairs) return std::string("gives no speed and sink list to draw");
    return Curve{std::move(*pairs), curveLegend(loadingText, name)};
}

// The curve of `record`, named `name` in its legend, as the options move it.
CurveOrReason curveOf(const PolarRecord& record, const std::string& name, const Command& command,
                      char decimalSeparator) {
    const FlightOptions& options = command.flight;
    if (command.wingLoading) {
        // The window's road, as --table takes it: bugs on the file's sinks,
        // then "Set Wing Loading" right after picking the polar.
        const PolarRecord bugged =
            options.bugs != 0 ? withBuggedSinks(record, options.bugs) : record;
        const EntryOutcome outcome =
            rescalePickedPolar(bugged, *command.wingLoading, decimalSeparator);
        if (const auto* stop = std::get_if<NoResult>(&outcome)) return stopMessage(*stop);
        // The loading field after "Set Wing Loading": the text typed, commas made points.
        return curveFrom(std::get<EntryResult>(outcome).table.listBytes,
                         commaToDot(*command.wingLoading), name);
    }
    const FitOutcome picked = pickPolar(record, decimalSeparator);
    if (const auto* stop = std::get_if<NoResult>(&picked)) return stopMessage(*stop);
    const FitResult& fit = std::get<FitResult>(picked);
    const double weight = polarWeight(record);
    const auto mass = massAskedFor(options, weight);
    if (!mass && options.bugs == 0)
        return curveFrom(fit.table.listBytes, *pickedWingLoadingText(record), name);

    // Flown as --speed-to-fly flies it, then tabulated as a picked polar is.
    const auto moved = flownAt(FlownPolar{fit.polar, weight, fit.speeds}, mass, options.bugs);
    if (const auto* refused = std::get_if<NoMassMove>(&moved)) return noMassMoveText(*refused);
    const FlownPolar& flying = std::get<FlownPolar>(moved);
    const auto table = fittedSpeedTable(flying.polar, 1, decimalSeparator);
    if (const auto* stop = std::get_if<TableStop>(&table)) return stopMessage(noResultOf(*stop));
    // The loading as a picked polar's legend shows its own: two decimals at most.
    const std::string loading =
        numberText(roundToDecimals(wingLoadingAt(flying.mass, record.areaText), 2));
    return curveFrom(speedSinkListBytes(std::get<std::vector<SpeedRow>>(table), decimalSeparator),
                     loading, name);
}

QSize chartSize() { return QSize(kChartAreaWidth, kChartAreaHeight); }

QByteArray svgBytes(const DrawingSurface& surface, const QString& description) {
    return svgFileBytes(chartSize(), 96, QStringLiteral("Polar chart"), description,
                        [&surface](QPainter& painter) { surface.paintShapes(painter); });
}

QByteArray pdfBytes(const DrawingSurface& surface, const QString& description) {
    // One page the size of the chart: 839 × 302 pixels at 96 dpi.
    return pdfFileBytes(pageOfPixels(chartSize()), 96,
                        QStringLiteral("Polar chart: ") + description,
                        QStringLiteral("glimra ") + QString::fromLatin1(kVersion),
                        [&surface](QPainter& painter) { surface.paintShapes(painter); });
}

}  // namespace

int runChart(const Command& command, BatchOutput& output, char decimalSeparator) {
    std::vector<Curve> curves;
    QStringList names;
    bool ownMass = true;  // every curve drawn at its file's weight
    for (const std::string& file : command.files) {
        ReadBuffer buffer;
        const auto read = readAnyPolar(file, buffer);
        if (const auto* unread = std::get_if<std::string>(&read)) {
            output.fileProblem(file, *unread);
            continue;
        }
        // The legend names the polar as the window's list does: by its file's name.
        const std::string name = listedName(std::filesystem::path(file).stem().string());
        auto curve = curveOf(std::get<ReadPolar>(read).record, name, command, decimalSeparator);
        if (auto* reason = std::get_if<std::string>(&curve)) {
            output.fileProblem(file, *reason);
            continue;
        }
        curves.push_back(std::get<Curve>(std::move(curve)));
        names << pictureText(fromHeldText(name));
        const double weight = polarWeight(std::get<ReadPolar>(read).record);
        const auto mass = massAskedFor(command.flight, weight);
        ownMass = ownMass && (!mass || *mass == weight);
    }
    if (curves.empty())
        return failedWith(output, command.picture, "not written: no polar gives a curve");

    const OffscreenPainting painting;
    const bool png = command.pictureFormat == PictureFormat::Png;
    DrawingSurface surface = png ? DrawingSurface(chartSize(), command.scale)
                                 : DrawingSurface::keepingShapes(chartSize());
    // As after a fresh start: curve 1 onto the empty area, the frame drawn
    // again with each curve.
    int curveNumber = 0;
    for (const Curve& curve : curves) graph(surface, curve.pairs, ++curveNumber, curve.legend);
    // Without options the picture is the window's; with them it says so.
    const std::string applied = appliedText(command.flight, ownMass, '.');
    if (!applied.empty()) appliedNote(surface, "Flown: " + applied);  // ASCII

    const QString description = QStringLiteral("sink rate over airspeed of ") + names.join(", ");
    const QByteArray bytes = png ? pngFileBytes(surface.image(), command.scale)
                             : command.pictureFormat == PictureFormat::Svg
                                 ? svgBytes(surface, description)
                                 : pdfBytes(surface, description);
    if (const auto reason = pictureNotWritten(command.picture, bytes, "picture"))
        return failedWith(output, command.picture, *reason);
    return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
