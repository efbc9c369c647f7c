#include "accessible_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "chart_widget.h"
#include "core/flight_units.h"
#include "core/speed_to_fly.h"
#include "diagram/latin1_text.h"
#include "form1.h"

namespace polar {
namespace {

// A field, the caption beside it (as it stands on the label) and its unit.
struct FieldCaption {
    FieldId field;
    const char* caption;
    const char* unit;
};

const FieldCaption kFieldCaptions[] = {
    {FieldId::Text7_1, "FS Model", nullptr},
    {FieldId::Text7_3, "Wing Area", "m\xB2"},
    {FieldId::Text7_2, "Weight", "kg"},
    {FieldId::Text1_1, "Airspeed at best L/D              (V1)", "km/h"},
    {FieldId::Text1_2, "Airspeed at halfway point     (V2)", "km/h"},
    {FieldId::Text1_3, "Airspeed at maximum point    (V3)", "km/h"},
    {FieldId::Text2_1, "Vertical speed at best L/D           (W1)", "m/s"},
    {FieldId::Text2_2, "Vertical speed at halfway point  (W2)", "m/s"},
    {FieldId::Text2_3, "Vertical speed at max point         (W3)", "m/s"},
    {FieldId::Text3_1, "Coeff. a", nullptr},
    {FieldId::Text3_2, "Coeff. b", nullptr},
    {FieldId::Text3_3, "Coeff. c", nullptr},
    {FieldId::Text4, "Wingloading", "kg/m\xB2"},
    {FieldId::Text12, "New Wingloading", "kg/m\xB2"},
};

// The caption's words without the blanks that align it on screen.
QString spokenName(const char* caption, const char* unit) {
    QString name = QString::fromLatin1(caption).simplified();
    if (unit) name += QStringLiteral(", ") + QString::fromLatin1(unit);
    return name;
}

QLabel* labelWithCaption(const Form1& form, const char* caption) {
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text() == QString::fromLatin1(caption)) return label;
    }
    return nullptr;
}

// The speed to fly at MacCready 2 m/s in still air, as the tool tip adds it.
QString speedToFlyTip(const FlownPolar& flown) {
    const auto flight = speedToFly(flightPolar(flown.polar), 2, 0);
    const auto* figures = std::get_if<SpeedToFly>(&flight);
    if (!figures) return QStringLiteral(", no speed to fly");
    return QStringLiteral(", MacCready 2 m/s: %1 km/h%2")
        .arg(speedIn(Units::Metric, figures->speed), 0, 'f', 0)
        .arg(figures->atMinimumSink ? QStringLiteral(" (minimum sink)") : QString());
}

}  // namespace

void nameControls(Form1& form) {
    for (const FieldCaption& entry : kFieldCaptions) {
        QLineEdit* field = form.lineEdit(entry.field);
        field->setAccessibleName(spokenName(entry.caption, entry.unit));
        if (QLabel* label = labelWithCaption(form, entry.caption)) label->setBuddy(field);
    }
    QLineEdit* exportLine = form.lineEdit(FieldId::Text9);
    exportLine->setAccessibleName(QStringLiteral("ASCII text line for FERLO_polarlist.dat"));
    if (auto* frame = qobject_cast<QGroupBox*>(exportLine->parentWidget()))
        frame->setAccessibleName(exportLine->accessibleName());

    QPlainTextEdit* table = form.Text13();
    table->setAccessibleName(QStringLiteral("V Sink and Glide Ratio Table"));
    table->setAccessibleDescription(
        QStringLiteral("Rows: V Horizontal in km/h, Sink Rate in m/s, Glide Ratio"));
    for (const char* row : {"V Horizontal", "Sink Rate", "Glide Ratio"}) {
        if (QLabel* label = labelWithCaption(form, row)) label->setBuddy(table);
    }
    form.Text5()->setAccessibleName(QStringLiteral("Help"));
    form.SuchErgebnis()->setAccessibleName(QStringLiteral("Polar list"));
    form.Picture1()->setAccessibleName(QStringLiteral("Polar chart, sink rate over airspeed"));
    form.Picture1()->setAccessibleDescription(ShownCurves().description());
}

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
        QString line = curveColourName(curve.count) + QStringLiteral(": ");
        // Drawn from a list that this run of the program did not write.
        if (!curve.figures) {
            lines.append(line + QStringLiteral("figures not known"));
            continue;
        }
        const auto& best = curve.figures->bestGlide;
        const auto& least = curve.figures->minSink;
        line += best ? QStringLiteral("best glide %1 at %2 km/h")
                           .arg(best->value, 0, 'f', 1)
                           .arg(best->speed, 0, 'f', 0)
                     : QStringLiteral("no best glide");
        line += least ? QStringLiteral(", min sink %1 m/s at %2 km/h")
                            .arg(least->value, 0, 'f', 2)
                            .arg(least->speed, 0, 'f', 0)
                      : QStringLiteral(", no minimum sink");
        if (curve.flight) line += speedToFlyTip(curve.flight->flown);
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ShownCurves::description() const {
    if (curves_.empty()) return QStringLiteral("No curves shown.");
    QStringList parts;
    for (const Curve& curve : curves_) {
        parts.append(QStringLiteral("%1, %2, %3 kg/m\u00B2")
                         .arg(curveColourName(curve.count), fromLatin1(curve.polarName),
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
