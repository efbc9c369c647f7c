// What a screen reader says about the window: every field's name from its
// caption and unit, the captions tied to their fields, and the chart with
// a description of the curves it shows.
#pragma once

#include <string>
#include <vector>

#include <QString>

namespace polar {

class Form1;

// Names the controls of `form` and ties each caption to its field.
void nameControls(Form1& form);

// The curves on the chart since it was last cleared, followed from the
// curve count that every plot advances.
class ShownCurves {
public:
    // After a command that changed the count from `countBefore` to
    // `countAfter`: a new curve of `polarName` at `wingLoading` (the texts
    // of its legend), or an empty chart when the count went back to 0.
    void afterCommand(int countBefore, int countAfter, const std::string& polarName,
                      const std::string& wingLoading);
    void clear() { curves_.clear(); }

    // "Curves shown: red, <name>, <loading> kg/m²; ..." or that none is.
    QString description() const;

private:
    struct Curve {
        int count;
        std::string polarName;  // Latin-1
        std::string wingLoading;
    };
    std::vector<Curve> curves_;
};

// The name of the colour of curve 1 to 5.
QString curveColourName(int count);

}  // namespace polar
