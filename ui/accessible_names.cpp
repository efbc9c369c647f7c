#include "accessible_names.h"

#include <QStringList>
#include <QTextDocument>

#include "core/figure_text.h"
#include "core/flight_units.h"
#include "core/speed_to_fly.h"
#include "diagram/latin1_text.h"

namespace polar {
namespace {

// Figures as every other output of the program writes them, "." as the
// point: speeds whole, in km/h, and sinks in m/s.
QString figure(const std::string& text) { return QString::fromStdString(text); }
QString speedFigure(double kilometresPerHour) {
    return figure(speedTextOfKmh(kilometresPerHour, kMetricUnits, '.', Detail::Label));
}

// The speed to fly at MacCready 2 m/s in still air, as the tool tip adds it.
QString speedToFlyTip(const FlownPolar& flown) {
    const auto flight = speedToFly(flightPolar(flown.polar), 2, 0);
    const auto* figures = std::get_if<SpeedToFly>(&flight);
    if (!figures) return QStringLiteral(", no speed to fly");
    return QStringLiteral(", MacCready 2 m/s: %1 km/h%2")
        .arg(figure(speedText(figures->speed, kMetricUnits, '.', Detail::Label)))
        .arg(figures->atMinimumSink ? QStringLiteral(" (minimum sink)") : QString());
}

}  // namespace

void ShownCurves::afterCommand(int countBefore, int countAfter, const std::string& polarName,
                               const std::string& wingLoading,
                               const std::optional<PolarFigures>& figures,
                               const std::optional<CurveFlight>& flight) {
    if (countAfter == countBefore) return;
    if (countAfter == 0) {
        curves_.clear();  // the sixth plot clears the chart
        return;
    }
    curves_.push_back({countAfter, polarName, wingLoading, figures, flight});
}

QString ShownCurves::toolTip() const {
    QStringList lines;
    for (const Curve& curve : curves_) {
        // The colour alone does not tell five curves apart for everyone.
        QString line = curveColourName(curve.count) + QStringLiteral(", ") +
                       fromHeldText(curve.polarName) + QStringLiteral(": ");
        // Drawn from a list that this run of the program did not write.
        if (!curve.figures) {
            lines.append(line + QStringLiteral("figures not known"));
            continue;
        }
        const auto& best = curve.figures->bestGlide;
        const auto& least = curve.figures->minSink;
        line += best ? QStringLiteral("best glide %1 at %2 km/h")
                           .arg(figure(glideRatioText(best->value, '.')), speedFigure(best->speed))
                     : QStringLiteral("no best glide");
        line += least ? QStringLiteral(", min sink %1 m/s at %2 km/h")
                            .arg(figure(verticalSpeedText(least->value, kMetricUnits, '.')),
                                 speedFigure(least->speed))
                      : QStringLiteral(", no minimum sink");
        if (curve.flight) line += speedToFlyTip(curve.flight->flown);
        lines.append(line);
    }
    const QString tip = lines.join(QLatin1Char('\n'));
    // A name that looks like markup ("<b>") is shown as written, not as markup.
    return Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal) : tip;
}

QString ShownCurves::description() const {
    if (curves_.empty()) return QStringLiteral("No curves shown.");
    QStringList parts;
    for (const Curve& curve : curves_) {
        parts.append(QStringLiteral("%1, %2, %3 kg/m\u00B2")
                         .arg(curveColourName(curve.count), fromHeldText(curve.polarName),
                              fromLatin1(curve.wingLoading).trimmed()));
    }
    return QStringLiteral("Curves shown: ") + parts.join(QStringLiteral("; ")) +
           QStringLiteral(".");
}

QString curveColourName(int count) {
    static const char* const kNames[] = {"red", "green", "blue", "orange", "purple"};
    if (count < 1 || count > 5) return QString();
    return QString::fromLatin1(kNames[count - 1]);
}

}  // namespace polar
