/*
 * Runs --flight-chart. Each polar file is read in turn and turned into one or two flights: one dry
 * or at the given mass, plus a ballasted one when ballast is given. All the flights are then drawn
 * into one picture. A file that cannot be read or gives no flight is skipped; a file that gives no
 * flight is reported as a problem. The chart is written only if at least one flight remains. Curve
 * numbers count only the polars that gave flights, so the numbers of the drawn curves run on
 * without gaps.
 */
#include "flight_chart_mode.h"

#include <string>
#include <variant>
#include <vector>

#include "batch_modes.h"
#include "core/calculation.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "diagram/latin1_text.h"
#include "diagram/picture_text.h"
#include "flight_chart_picture.h"
#include "library/polar_document.h"
#include "library/polar_file.h"
#include "offscreen_painting.h"
#include "picked_file.h"
#include "picture_bytes.h"

namespace polar {

int runFlightChart(const Command& command, BatchOutput& output, char decimalSeparator) {
    const FlightOptions& options = command.flight;
    const ChartSettings settings{options.mass,    options.ballast, options.bugs,
                                 options.airmass, options.units,   command.chartMacCready,
                                 decimalSeparator};
    std::vector<ChartFlight> flights;
    QStringList names;
    // One buffer is reused for every file instead of a new one per file.
    ReadBuffer buffer;  // every polar file is read into it in turn
    int curveNumber = 0;
    for (const std::string& file : command.files) {
        const auto read = pickedFile(file, buffer, decimalSeparator, output);
        if (!read) continue;
        const PickedFile& picked = *read;
        const QString model = pictureText(fromHeldText(picked.record.modelText));
        const ChartPolar polar{model, picked.own,
                               wingLoadingAt(picked.own.mass, picked.record.areaText),
                               picked.limits.maxSpeed};
        // Curve numbers start at 1. Both flights of a polar share its number.
        auto made = chartFlights(polar, settings, curveNumber + 1);
        if (const auto* reason = std::get_if<std::string>(&made)) {
            output.fileProblem(file, *reason);
            continue;
        }
        const auto& ways = std::get<std::vector<ChartFlight>>(made);
        flights.insert(flights.end(), ways.begin(), ways.end());
        names << model;
        ++curveNumber;
    }
    // Nothing is drawn, and no file is written, when every polar failed.
    if (flights.empty())
        return failedWith(output, command.picture, "not written: no polar gives a curve");

    const OffscreenPainting painting;
    const QByteArray bytes =
        flightChartBytes(flightChartOf(flights, settings), command.pictureFormat, command.scale,
                         QStringLiteral("sink over airspeed of ") + names.join(", "));
    if (const auto reason = pictureNotWritten(command.picture, bytes, "picture"))
        return failedWith(output, command.picture, *reason);
    // A chart that was written still gives kSomeFileFailed if any polar was skipped.
    return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
