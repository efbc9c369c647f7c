// Curves and their legends at literal pixels. At 96 dots per inch a
// millimetre is 96 / 25.4 = 3.7795 pixels; a speed V lies at x = V - 40 mm
// and a sink W at y = 20·W + 10 mm, so 60 km/h is column 75.59, 200 km/h
// column 604.72, and a sink of 0.5 m/s row 75.59. A curve is 2 pixels wide:
// it fills the rows whose centres lie within 1 pixel of its place (75.59:
// rows 75 and 76), and its round ends reach 1 pixel beyond its end points.
#include <QtTest>

#include "diagram/chart_frame.h"
#include "diagram/chart_pixels.h"
#include "diagram/curves.h"
#include "support/speed_sink_list.h"

using namespace polar;
using namespace polar::testing;

class CurvesTest : public QObject {
    Q_OBJECT

private slots:
    void eachCurveAtItsPixels_data();
    void eachCurveAtItsPixels();
    void fivePlotsShareTheChart();
    void anyOtherNumberDrawsOnlyTheFrame();
    void sinksFromFiveAndAHalfAreNotDrawn();
    void aFirstPointOffTheChartDoesNotStartAtTheCorner();
    void aShortListDrawsWhatItHas();
    void legendText();
};

namespace {

void drawList(DrawingSurface& surface, const std::string& bytes, int curveNumber,
              const std::string& legend = curveLegend("30", "Demo")) {
    const auto pairs = readSpeedSinkList(bytes, 16);
    QVERIFY(pairs);
    graph(surface, *pairs, curveNumber, legend);
}

// Where curve 1 to 5 of the lists below lies: each list rises 0.1 m/s per
// 10 km/h from its sink at 60 km/h, which is 0.5, 0.9, 1.3, 1.7 and 2.1 m/s.
struct CurvePlace {
    QColor colour;
    double firstSink;   // m/s at 60 km/h
    int firstRow;       // of the two rows at column 75 (60 km/h)
    int lastRow;        // of the two rows at column 604 (200 km/h)
    int legendRow;      // of the three rows of the legend line
    int legendTextRow;  // the legend text's position, 2 mm above the line
};

const CurvePlace kCurvePlaces[] = {
    // 0.5 m/s: 20 mm, 75.59; 1.9 m/s: 48 mm, 181.42; legend 50 mm, 188.98; text 48 mm.
    {kRed, 0.5, 75, 180, 187, 181},
    // 0.9: 28 mm, 105.83; 2.3: 56 mm, 211.65; legend 55 mm, 207.87; text 53 mm, 200.31.
    {kGreen, 0.9, 105, 211, 206, 200},
    // 1.3: 36 mm, 136.06; 2.7: 64 mm, 241.89; legend 60 mm, 226.77; text 58 mm, 219.21.
    {kBlue, 1.3, 135, 241, 225, 219},
    // 1.7: 44 mm, 166.30; 3.1: 72 mm, 272.13; legend 65 mm, 245.67; text 63 mm, 238.11.
    {kOrange, 1.7, 165, 271, 244, 238},
    // 2.1: 52 mm, 196.54; 3.5: 80 mm, 302.36; legend 70 mm, 264.57; text 68 mm, 257.01.
    {kPurple, 2.1, 196, 301, 263, 257},
};

std::string listOfCurve(int curveNumber) {
    return speedSinkList(kCurvePlaces[curveNumber - 1].firstSink - 0.5);
}

}  // namespace

void CurvesTest::eachCurveAtItsPixels_data() {
    QTest::addColumn<int>("curve");
    for (int curve = 1; curve <= 5; ++curve) QTest::addRow("curve %d", curve) << curve;
}

void CurvesTest::eachCurveAtItsPixels() {
    QFETCH(int, curve);
    const CurvePlace& place = kCurvePlaces[curve - 1];
    DrawingSurface surface(kTallChartSize);
    drawList(surface, listOfCurve(curve), curve);
    const QImage& image = surface.image();
    const QColor& colour = place.colour;

    // The first point, at 60 km/h, drawn over the grid line there; nothing
    // of the curve left of its round end.
    for (int row : {place.firstRow, place.firstRow + 1})
        QCOMPARE(image.pixelColor(75, row), colour);
    QCOMPARE(countColour(image, QRect(60, place.firstRow - 5, 14, 12), colour), 0);
    // The last point drawn, at 200 km/h (the 15th); the 16th, at 210 km/h,
    // is read but not drawn, so nothing of the curve lies right of its end.
    for (int row : {place.lastRow, place.lastRow + 1}) QCOMPARE(image.pixelColor(604, row), colour);
    QCOMPARE(countColour(image, QRect(606, place.lastRow - 40, 14, 80), colour), 0);

    // The legend line from 165 mm (623.62) to 170 mm (642.52), 3 pixels wide.
    QCOMPARE(countColour(image, QRect(633, place.legendRow - 4, 1, 11), colour), 3);
    for (int row = place.legendRow; row < place.legendRow + 3; ++row)
        QCOMPARE(image.pixelColor(633, row), colour);
    QCOMPARE(image.pixelColor(622, place.legendRow + 1), colour);
    QCOMPARE(image.pixelColor(643, place.legendRow + 1), colour);
    QCOMPARE(image.pixelColor(620, place.legendRow + 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(645, place.legendRow + 1), QColor(Qt::white));
    // Its text in black from 172 mm (650.08), its top a little below its position.
    const QRect text = inkBox(image, QRect(646, place.legendTextRow - 6, 193, 20), Qt::black);
    QVERIFY2(text.left() >= 650 && text.left() <= 652, qPrintable(QString::number(text.left())));
    QVERIFY2(text.top() >= place.legendTextRow + 1 && text.top() <= place.legendTextRow + 4,
             qPrintable(QString::number(text.top())));
}

void CurvesTest::fivePlotsShareTheChart() {
    DrawingSurface surface(kTallChartSize);
    for (int curve = 1; curve <= 5; ++curve) drawList(surface, listOfCurve(curve), curve);
    const QImage& image = surface.image();
    for (const CurvePlace& place : kCurvePlaces) {
        // Column 76 and the lower row: the grid lines of 60 km/h and 0.5 m/s,
        // drawn again by every later plot, cover column 75 and row 75.
        QCOMPARE(image.pixelColor(76, place.firstRow + 1), place.colour);
        QCOMPARE(image.pixelColor(603, place.lastRow), place.colour);
        QCOMPARE(image.pixelColor(633, place.legendRow + 1), place.colour);
        QVERIFY(countColour(image, QRect(650, place.legendTextRow, 80, 15), Qt::black) > 10);
    }
    // Nothing of any curve between the grid's end and the legend lines,
    // below the "200" label.
    QCOMPARE(countColour(image, QRect(607, 30, 14, 430), QColor(Qt::white)), 14 * 430);
}

void CurvesTest::anyOtherNumberDrawsOnlyTheFrame() {
    DrawingSurface frameOnly(kChartSize);
    drawFrame(frameOnly);
    for (int number : {0, 6}) {
        DrawingSurface surface(kChartSize);
        drawList(surface, speedSinkList(0), number);
        QCOMPARE(surface.image(), frameOnly.image());
    }
}

void CurvesTest::sinksFromFiveAndAHalfAreNotDrawn() {
    DrawingSurface surface(QSize(839, 600));
    // 0.5 m/s at 60 km/h, 0.5 more per 10 km/h: 5.0 at 150, 5.5 at 160 km/h.
    drawList(surface, speedSinkList(0, 0.5), 1);
    const QImage& image = surface.image();
    // 4.5 m/s at 140 km/h: 100 mm, column 377.95, row 377.95.
    QCOMPARE(image.pixelColor(378, 378), kRed);
    // The last point below 5.5 m/s is 150 km/h at 5.0 m/s: 110 mm, 415.75;
    // from 160 km/h on each point lies on the one before it.
    QCOMPARE(image.pixelColor(415, 415), kRed);
    QCOMPARE(countColour(image, QRect(418, 0, 200, 600), kRed), 0);  // up to the legend
}

void CurvesTest::aFirstPointOffTheChartDoesNotStartAtTheCorner() {
    DrawingSurface surface(QSize(839, 600));
    // 6 m/s at 60 and 70 km/h, then 1 m/s (30 mm, rows 112 and 113).
    std::string list = " 60, 6\r\n 70, 6\r\n";
    for (int V = 80; V <= 300; V += 10) list += numberText(double(V)) + ", 1\r\n";
    drawList(surface, list, 1);
    const QImage& image = surface.image();
    // The curve begins at 80 km/h, column 151.18, and nowhere before it.
    QCOMPARE(countColour(image, QRect(0, 0, 149, 600), kRed), 0);
    QCOMPARE(image.pixelColor(152, 113), kRed);
    QCOMPARE(image.pixelColor(400, 112), kRed);
}

void CurvesTest::aShortListDrawsWhatItHas() {
    const auto pairs = readSpeedSinkList(speedSinkList(0, 0.1, 5), 5);
    QVERIFY(pairs);
    DrawingSurface surface(kChartSize);
    graph(surface, *pairs, 1, "");
    const QImage& image = surface.image();
    // 0.9 m/s at 100 km/h, the last pair: 60 mm and 28 mm, 226.77 and 105.83.
    QCOMPARE(image.pixelColor(226, 105), kRed);
    QCOMPARE(countColour(image, QRect(229, 0, 380, 302), kRed), 0);
}

void CurvesTest::legendText() {
    // The same legend drawn by hand, and by graph with the name and wing loading.
    DrawingSurface byHand(kChartSize);
    drawFrame(byHand);
    byHand.setFontName("Arial");
    byHand.setFontSize(9);
    byHand.setTextPosition(172, 48);
    byHand.printText(" 32.5 kg/m\xB2   Demo");
    DrawingSurface surface(kChartSize);
    drawList(surface, speedSinkList(0), 1, curveLegend(" 32.5", "Demo"));
    QCOMPARE(surface.image().copy(QRect(646, 173, 193, 23)),
             byHand.image().copy(QRect(646, 173, 193, 23)));
    QVERIFY(countColour(surface.image(), QRect(646, 173, 193, 23), Qt::black) > 30);
}

QTEST_MAIN(CurvesTest)
#include "curves_test.moc"
