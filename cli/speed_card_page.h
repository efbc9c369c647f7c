// The page of a speed card: one A6 portrait page (105 × 148 mm, a
// kneeboard's size) as a PDF with real text, laid out from texts made
// beforehand, so the page holds no number of its own.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

namespace polar {

// One way the glider is flown: dry, or with water ballast.
struct SpeedCardColumn {
    QString heading;         // "Dry", "100 l water"
    QString massAndLoading;  // "318.0 kg, 30.29 kg/m²"
    QString bestGlide;       // "38.2 at 96.1"
    QString minSink;         // "0.62 at 75.0"
    struct Row {
        QString macCready;  // the same in every column
        QString speed;
        QString average;
        bool extrapolated = false;  // the speed lies beyond the polar's points
        bool atMaxSpeed = false;    // the speed to fly lies above VNE, which is flown instead
        // The glider climbs in the cruise: the average is the speed, no
        // thermal needed (the mark's note says so).
        bool climbsInCruise = false;
    };
    std::vector<Row> rows;  // one for each MacCready setting
};

struct SpeedCardTexts {
    QString model;
    QString bugs;  // "Bugs 10 %", or empty
    // The air flown in: "Still air; climbs at the MacCready setting", or the
    // air mass given.
    QString conditions;
    QString altitude;        // "Indicated speeds at 3000 m; ...", or empty
    QString climbsInCruise;  // what a row that climbs in the cruise means, for its mark's note
    QString units;           // "Speeds in km/h, MacCready and sink in m/s"
    QString speedUnit;       // "km/h" or "kt"
    QString macCreadyUnit;   // "m/s" or "kt"
    std::vector<SpeedCardColumn> columns;  // one or two, side by side
    QString footer;
    QString title;  // the document's title
    QString creator;
};

// The most MacCready settings a card has room for.
inline constexpr std::size_t kCardRowsAtMost = 15;

// The page as PDF bytes; empty when it cannot be made. Needs the toolkit's
// GUI part (fonts). The rows of the table grow smaller to leave room for
// every text above and below it: no two texts overlap, for up to
// kCardRowsAtMost rows.
QByteArray speedCardPdf(const SpeedCardTexts& card);

}  // namespace polar
