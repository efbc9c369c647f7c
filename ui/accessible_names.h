// What a screen reader says about the chart: a description of the curves it
// shows. The controls' own names come from the window's layout table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/polar_figures.h"
#include "curve_flight.h"

namespace polar {

// The curves on the chart since it was last cleared, followed from the
// curve count that every plot advances.
class ShownCurves {
public:
    struct Curve {
        int count;
        std::string polarName;  // a held text (core/held_text.h)
        std::string wingLoading;
        std::optional<PolarFigures> figures;
        std::optional<CurveFlight> flight;  // for the speed to fly
    };

    // After a command that changed the count from `countBefore` to
    // `countAfter`: a new curve of `polarName` at `wingLoading` (the texts
    // of its legend) with the figures and flight of its polar where they are
    // known, or an empty chart when the count went back to 0.
    void afterCommand(int countBefore, int countAfter, const std::string& polarName,
                      const std::string& wingLoading, const std::optional<PolarFigures>& figures,
                      const std::optional<CurveFlight>& flight = std::nullopt);
    void clear() { curves_.clear(); }
    const std::vector<Curve>& curves() const { return curves_; }

    // "Curves shown: red, <name>, <loading> kg/m²; ..." or that none is.
    QString description() const;

    // One line per curve with its colour, name, best glide, minimum sink and
    // speed to fly at MacCready 2 m/s, e.g. "red, Racer 15m: best glide 38.2
    // at 105 km/h, min sink 0.58 m/s at 78 km/h, MacCready 2 m/s: 150 km/h";
    // empty when no curve is shown. Names that would read as markup are
    // shown as written.
    QString toolTip() const;

private:
    std::vector<Curve> curves_;
};

// The name of the colour of curve 1 to 5.
QString curveColourName(int count);

}  // namespace polar
