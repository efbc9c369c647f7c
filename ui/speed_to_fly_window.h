// The speed-to-fly window: for each curve on the chart, the MacCready table
// of its polar at the mass and wing loading it was drawn at, with fields for
// water ballast, bugs, the air between thermals, the altitude (indicated and
// true speeds in the standard atmosphere) and the units; and, once a
// distance is typed, each polar's final glide as --final-glide gives it for
// the distance, height, wind, safety and MacCready setting of the final-glide
// fields. It changes
// nothing in the main window; the only file it writes is the flight chart
// the user saves from it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "accessible_names.h"
#include "core/flight_units.h"
#include "core/flown_polar.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QVBoxLayout;

namespace polar {

class ChartWidget;

inline constexpr const char* kSpeedToFly = "Speed to Fly\u2026";

// Adds "Speed to Fly…" to the chart's menu, with the shortcut Ctrl+M
// (MacCready) anywhere in the chart's window; it calls `open`.
void addSpeedToFlyEntry(ChartWidget* chart, const std::function<void()>& open);

class SpeedToFlyWindow : public QWidget {
public:
    // Numbers are shown with `decimalSeparator`, as in the speed table.
    SpeedToFlyWindow(char decimalSeparator, QWidget* parent);

    // Shows the tables of `curves`, the curves now on the chart.
    void showCurves(std::vector<ShownCurves::Curve> curves);

    // Writes the flight chart of the curves, flown as the fields say (with
    // the ballast's curves dashed beside them), to `file`: a PNG, SVG or PDF
    // picture as its name ends, as --flight-chart draws it. What went
    // wrong, when it could not.
    std::optional<QString> saveFlightChart(const QString& file) const;

private:
    void showTables();
    QWidget* curveSection(const ShownCurves::Curve& curve) const;
    QWidget* finalGlidePane(const FlownPolar& polar, QWidget* parent) const;
    void unitsChanged();
    Units units() const;
    void askAndSaveFlightChart();

    char decimalSeparator_;
    QDoubleSpinBox* ballast_ = nullptr;
    QDoubleSpinBox* bugs_ = nullptr;
    QDoubleSpinBox* airmass_ = nullptr;
    // The air between thermals as typed, in m/s (rising positive): the field
    // shows it rounded to its unit, and a switch of units converts this
    // value, not the rounded one, so switching back shows what was typed.
    double airmassMs_ = 0;
    QLabel* airmassLabel_ = nullptr;      // names the unit of the air mass
    QDoubleSpinBox* altitude_ = nullptr;  // m; 0 is sea level, with no true speeds shown
    // The final glide's task; its wind and MacCready setting held in m/s as
    // the air mass is, and shown in the units chosen.
    QDoubleSpinBox* distance_ = nullptr;  // km; 0 shows no final glide
    QDoubleSpinBox* height_ = nullptr;    // m
    QDoubleSpinBox* wind_ = nullptr;      // headwind positive
    QDoubleSpinBox* safety_ = nullptr;    // m
    QDoubleSpinBox* glideMacCready_ = nullptr;
    double windMs_ = 0;
    double glideMacCreadyMs_ = 0;
    QLabel* windLabel_ = nullptr;
    QLabel* glideMacCreadyLabel_ = nullptr;
    QComboBox* units_ = nullptr;       // the speed unit
    QComboBox* climbUnits_ = nullptr;  // the unit of MacCready, sink and the air
    QWidget* sections_ = nullptr;
    QVBoxLayout* sectionLayout_ = nullptr;
    std::vector<ShownCurves::Curve> curves_;
};

}  // namespace polar
