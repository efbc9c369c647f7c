// The page of a printable speed ring: one or two rings at 1:1 scale, as a
// PDF or an SVG file whose page and drawing are in millimetres, laid out
// from marks and texts made beforehand.
//
// Each ring is a band around a cut-out of the dial's diameter: the index
// mark at the left (where a variometer's 0 usually is) with the index
// speed written above it, the speed marks
// counter-clockwise from it towards the sink side, their numbers upright
// wherever they stand, and the texts along the free part of the band. The
// outer edge is the cutting line.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace polar {

struct RingPictureMark {
    double degrees = 0;  // from the index, negative counter-clockwise (the sink side)
    QString number;      // the speed written at the mark; empty for a tick alone
};

struct RingPicture {
    QString indexNumber;  // the index speed, written at the index
    std::vector<RingPictureMark> marks;
    QString title;    // "Racer 15m, 525 kg"
    QString details;  // "ordinary variometer, ±5 m/s over 270°, km/h"
};

struct RingPage {
    double dialMm = 57;              // the cut-out's diameter
    double bandMm = 7;               // the band's width outside the cut-out
    std::vector<RingPicture> rings;  // drawn one below the other
    QString title;                   // the document's title
    QString creator;
};

// The margin around the rings, mm.
inline constexpr double kRingMarginMm = 8;

// The page's size in mm: the rings, each the dial and a band of `bandMm`
// all round, one below the other with their margins.
QSizeF ringPageSize(double dialMm, double bandMm, std::size_t rings);

// The centre of ring `index` (from 0) on the page, mm from the top left.
QPointF ringCentre(double dialMm, double bandMm, std::size_t index);

// The page as PDF or SVG bytes; empty when it cannot be made. Needs the
// toolkit's GUI part (fonts).
QByteArray speedRingPdf(const RingPage& page);
QByteArray speedRingSvg(const RingPage& page);

}  // namespace polar
