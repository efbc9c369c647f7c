// The speed-to-fly window: for each curve on the chart, the MacCready table
// of its polar at the mass and wing loading it was drawn at, with fields for
// water ballast, bugs, the air between thermals and the units. It changes
// nothing in the main window; the only file it writes is the flight chart
// the user saves from it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "accessible_names.h"
#include "core/flight_units.h"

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
    QLabel* airmassLabel_ = nullptr;   // names the unit of the air mass
    QComboBox* units_ = nullptr;       // the speed unit
    QComboBox* climbUnits_ = nullptr;  // the unit of MacCready, sink and the air
    QWidget* sections_ = nullptr;
    QVBoxLayout* sectionLayout_ = nullptr;
    std::vector<ShownCurves::Curve> curves_;
};

}  // namespace polar
