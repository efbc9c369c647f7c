#include <QtTest>

#include "core/number_text.h"
#include "diagram/chart_frame.h"
#include "diagram/chart_pixels.h"
#include "diagram/curves.h"
#include "support/speed_sink_list.h"

using namespace polar;
using namespace polar::testing;

namespace {

double sinkOf(double V, double shift, double rise = 0.1) {
    return 0.5 + shift + rise * (V - 60) / 10;
}

}  // namespace

class CurvesTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void fivePlotsInTheirColours();
    void curvesAtTheirPixels_data();
    void curvesAtTheirPixels();
    void anyOtherNumberDrawsOnlyTheFrame();
    void sinksFromFiveAndAHalfAreNotDrawn();
    void aFirstPointOffTheChartDoesNotStartAtTheCorner();
    void aShortListDrawsWhatItHas();
    void legendText();

private:
    void drawList(const std::string& bytes, int curveNumber);
    void plot(double shift);

    std::unique_ptr<DrawingSurface> surface_;
    int count_ = 0;
};

void CurvesTest::init() {
    surface_ = std::make_unique<DrawingSurface>(kChartSize);
    count_ = 0;
}

void CurvesTest::drawList(const std::string& bytes, int curveNumber) {
    const auto pairs = readSpeedSinkList(bytes, 16);
    QVERIFY(pairs);
    graph(*surface_, *pairs, curveNumber, curveLegend(" 30", "Demo"));
}

void CurvesTest::plot(double shift) { drawList(speedSinkList(shift), ++count_); }

void CurvesTest::fivePlotsInTheirColours() {
    const double shifts[] = {0, 0.4, 0.8, 1.2, 1.6};
    for (double shift : shifts) plot(shift);
    const QImage& image = surface_->image();
    for (int count = 1; count <= 5; ++count) {
        const QColor colour = toColor(*curveColour(count));
        const double shift = shifts[count - 1];
        // On the curve between grid lines, at 95 and 135 km/h.
        for (double V : {95.0, 135.0})
            QVERIFY2(colourNear(image, chartX(V), chartY(sinkOf(V, shift)), colour),
                     qPrintable(QString("curve %1 at %2 km/h").arg(count).arg(V)));
        // The legend line from x = 165 to 170.
        QVERIFY2(colourNear(image, 167.5, legendY(count), colour),
                 qPrintable(QString("legend %1").arg(count)));
        // Black legend text after it.
        QVERIFY(countColour(image, QRectF(172, legendY(count) - 2, 20, 4), Qt::black) > 10);
    }
    // The curve ends at 200 km/h: nothing of it right of x = 160.
    QVERIFY(allWhite(image, QRectF(161, 20, 3, 50)));
}

// Literal pixels at the window's scale (3.78 pixels to the mm), so a curve
// or legend drawn in the wrong place fails whatever the mapping functions say.
void CurvesTest::curvesAtTheirPixels_data() {
    QTest::addColumn<int>("curve");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("legendRow");  // the pixel row of the legend line
    QTest::newRow("1 red") << 1 << QColor(255, 0, 0) << 189;
    QTest::newRow("2 green") << 2 << QColor(0, 128, 0) << 208;
    QTest::newRow("3 blue") << 3 << QColor(0, 0, 255) << 227;
    QTest::newRow("4 orange") << 4 << QColor(255, 128, 0) << 246;
    QTest::newRow("5 purple") << 5 << QColor(128, 0, 128) << 265;
}

void CurvesTest::curvesAtTheirPixels() {
    QFETCH(int, curve);
    QFETCH(QColor, colour);
    QFETCH(int, legendRow);
    // A flat polar at 1 m/s: y = 30 mm, pixel row 113; 95 km/h is x = 55 mm, column 208.
    std::string list;
    for (int V = 60; V <= 300; V += 10) list += numberText(double(V)) + ", 1\r\n";
    drawList(list, curve);
    const QImage& image = surface_->image();
    for (int column : {208, 300, 400}) QCOMPARE(image.pixelColor(column, 113), colour);
    QCOMPARE(image.pixelColor(208, 117), QColor(Qt::white));
    // The legend line runs from x = 165 to 170 mm: columns 624 to 642.
    for (int column : {626, 633, 640}) QCOMPARE(image.pixelColor(column, legendRow), colour);
    QCOMPARE(image.pixelColor(650, legendRow), QColor(Qt::white));
}

void CurvesTest::anyOtherNumberDrawsOnlyTheFrame() {
    DrawingSurface frameOnly(kChartSize);
    drawFrame(frameOnly);
    for (int number : {0, 6}) {
        surface_ = std::make_unique<DrawingSurface>(kChartSize);
        drawList(speedSinkList(0), number);
        QCOMPARE(surface_->image(), frameOnly.image());
    }
}

void CurvesTest::sinksFromFiveAndAHalfAreNotDrawn() {
    // A tall surface shows the whole grid down to 5 m/s and below.
    surface_ = std::make_unique<DrawingSurface>(QSize(839, 600));
    // 0.5 m/s at 60 km/h, 0.5 more per 10 km/h: 5.0 at 150, 5.5 at 160 km/h.
    drawList(speedSinkList(0, 0.5), 1);
    const QImage& image = surface_->image();
    const QColor red = toColor(*curveColour(1));
    QVERIFY(colourNear(image, chartX(145), chartY(sinkOf(145, 0, 0.5)), red));
    // Nothing beyond the last point below 5.5 m/s (150 km/h, 5.0 m/s at y = 110).
    QCOMPARE(countColour(image, QRectF(chartX(152), 0, 160 - chartX(152), 158), red), 0);
}

void CurvesTest::aFirstPointOffTheChartDoesNotStartAtTheCorner() {
    surface_ = std::make_unique<DrawingSurface>(QSize(839, 600));
    // 6 m/s at 60 and 70 km/h, then 1 m/s.
    std::string list = " 60, 6\r\n 70, 6\r\n";
    for (int V = 80; V <= 300; V += 10) list += numberText(double(V)) + ", 1\r\n";
    drawList(list, 1);
    const QImage& image = surface_->image();
    const QColor red = toColor(*curveColour(1));
    QCOMPARE(countColour(image, QRectF(0, 0, chartX(79), 158), red), 0);
    QVERIFY(colourNear(image, chartX(95), chartY(1), red));
}

void CurvesTest::aShortListDrawsWhatItHas() {
    const auto pairs = readSpeedSinkList(speedSinkList(0, 0.1, 5), 5);
    QVERIFY(pairs);
    graph(*surface_, *pairs, 1, "");
    const QImage& image = surface_->image();
    const QColor red = toColor(*curveColour(1));
    QVERIFY(colourNear(image, chartX(95), chartY(sinkOf(95, 0)), red));
    QCOMPARE(countColour(image, QRectF(chartX(102), 0, 160 - chartX(102), 80), red), 0);
}

void CurvesTest::legendText() {
    // The same legend drawn by hand, and by graph with the name and wing loading.
    DrawingSurface byHand(kChartSize);
    drawFrame(byHand);
    byHand.setFontName("Arial");
    byHand.setFontSize(9);
    byHand.setTextPosition(172, 48);
    byHand.printText(" 32.5 kg/m\xB2   Demo");
    const auto pairs = readSpeedSinkList(speedSinkList(0), 16);
    QVERIFY(pairs);
    graph(*surface_, *pairs, 1, curveLegend(" 32.5", "Demo"));
    const QRectF legend(171, 46, 52, 6);
    QCOMPARE(surface_->image().copy(QRect(646, 173, 196, 23)),
             byHand.image().copy(QRect(646, 173, 196, 23)));
    QVERIFY(countColour(surface_->image(), legend, Qt::black) > 30);
}

QTEST_MAIN(CurvesTest)
#include "curves_test.moc"
