#include <QtTest>

#include "diagram/chart_frame.h"
#include "diagram/chart_pixels.h"

using namespace polar;
using namespace polar::testing;

class ChartFrameTest : public QObject {
    Q_OBJECT

private slots:

    void gridAfterClearing_data();
    void gridAfterClearing();
    void labelsInTheLabelColour();
    void firstFrameIsDarkGreyLaterOnesBlack();
    void clearingTwiceLooksLikeClearingOnce();
    void drawingStateAfterTheFrame();
    void highDpiLooksTheSameOnlySharper();
    void discardedDrawingKeepsItsState();
};

void ChartFrameTest::gridAfterClearing_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("line");

    QTest::newRow("heavy 1 m/s line") << 100.0 << 30.0 << true;
    QTest::newRow("heavy line starts 2 mm left of the grid") << 9.0 << 50.0 << true;
    QTest::newRow("thin 0.5 m/s line") << 100.0 << 20.0 << true;
    QTest::newRow("thin line starts at the grid") << 9.0 << 20.0 << false;
    QTest::newRow("thin 10 km/h line") << 20.0 << 15.0 << true;
    QTest::newRow("heavy 50 km/h line") << 60.0 << 15.0 << true;
    QTest::newRow("heavy vertical starts 2 mm above the grid") << 110.0 << 9.0 << true;
    QTest::newRow("thin vertical starts at the grid") << 120.0 << 9.0 << false;
    QTest::newRow("inside a grid cell") << 15.0 << 15.0 << false;
    QTest::newRow("right of the grid") << 163.0 << 30.0 << false;
    QTest::newRow("first legend place") << 167.0 << 50.0 << false;
    QTest::newRow("last legend place") << 167.0 << 70.0 << false;
}

void ChartFrameTest::gridAfterClearing() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, line);
    DrawingSurface surface(kChartSize);
    delgraf(surface);
    delgraf(surface);  // the second frame has black lines
    if (line) {
        QVERIFY2(colourNear(surface.image(), x, y, Qt::black), "no black line pixel");
    } else {
        QVERIFY2(allWhite(surface.image(), QRectF(x - 0.4, y - 0.4, 0.8, 0.8)), "not white");
    }
}

void ChartFrameTest::labelsInTheLabelColour() {
    DrawingSurface surface(kChartSize);
    delgraf(surface);
    const QImage& image = surface.image();
    const QColor label = toColor(kLabelColour);
    // "50" at (8, 3) in 12 points, "60" at (18, 3) in 10 points, "km/h" and "0" to "3".
    for (const QRectF& box : {QRectF(8, 3, 5, 5), QRectF(18, 3, 4, 4), QRectF(165, 3, 9, 5),
                              QRectF(3, 8, 3, 5), QRectF(3, 68, 3, 5)}) {
        QVERIFY2(countColour(image, box, label) > 5,
                 qPrintable(QString("few label pixels at %1,%2").arg(box.x()).arg(box.y())));
    }
    // Labels lie nowhere else: the bottom of the chart shows no "4" or "5" (they are clipped).
    QCOMPARE(countColour(image, QRectF(0, 0, 223, 80), label),
             countColour(image, QRectF(0, 0, 223, 13), label) +
                 countColour(image, QRectF(0, 13, 7, 67), label));
}

void ChartFrameTest::firstFrameIsDarkGreyLaterOnesBlack() {
    DrawingSurface surface(kChartSize);
    drawFrame(surface);
    QVERIFY(colourNear(surface.image(), 100, 30, QColor(64, 64, 64)));
    QVERIFY(!colourNear(surface.image(), 100, 30, Qt::black));
    delgraf(surface);
    QVERIFY(colourNear(surface.image(), 100, 30, Qt::black));
    QVERIFY(!colourNear(surface.image(), 100, 30, QColor(64, 64, 64)));
    QVERIFY(countColour(surface.image(), QRectF(8, 3, 5, 5), toColor(kLabelColour)) > 5);
}

void ChartFrameTest::clearingTwiceLooksLikeClearingOnce() {
    DrawingSurface once(kChartSize);
    drawFrame(once);  // use up the dark-grey first frame
    delgraf(once);
    DrawingSurface twice(kChartSize);
    drawFrame(twice);
    delgraf(twice);
    delgraf(twice);
    QCOMPARE(once.image(), twice.image());
}

void ChartFrameTest::drawingStateAfterTheFrame() {
    DrawingSurface surface(kChartSize);
    QCOMPARE(surface.foreground(), (Rgb{64, 64, 64}));
    QCOMPARE(QString::fromStdString(surface.fontName()), QString("MS Sans Serif"));
    delgraf(surface);
    QCOMPARE(surface.lineWidth(), 1);
    QCOMPARE(QString::fromStdString(surface.fontName()), QString("Arial"));
    QCOMPARE(surface.fontSize(), 10.0);
    QCOMPARE(surface.foreground(), (Rgb{0, 0, 0}));
}

void ChartFrameTest::highDpiLooksTheSameOnlySharper() {
    DrawingSurface normal(kChartSize, 1.0);
    DrawingSurface sharp(kChartSize, 2.0);
    delgraf(normal);
    delgraf(sharp);
    QCOMPARE(sharp.image().size(), kChartSize * 2);
    for (const auto& [x, y] : {std::pair{100.0, 30.0}, {20.0, 15.0}, {60.0, 15.0}})
        QVERIFY(colourNear(sharp.image(), x, y, QColor(64, 64, 64)) ||
                colourNear(sharp.image(), x, y, Qt::black));
    QVERIFY(allWhite(sharp.image(), QRectF(14.6, 14.6, 0.8, 0.8)));
}

void ChartFrameTest::discardedDrawingKeepsItsState() {
    DrawingSurface surface(kChartSize);
    surface.setDiscarding(true);
    delgraf(surface);
    QVERIFY(allWhite(surface.image(), QRectF(0, 0, 222, 79)));
    surface.setDiscarding(false);
    drawFrame(surface);  // the discarded frame was the first: this one is black
    QVERIFY(colourNear(surface.image(), 100, 30, Qt::black));
    QVERIFY(!colourNear(surface.image(), 100, 30, QColor(64, 64, 64)));
}

QTEST_MAIN(ChartFrameTest)
#include "chart_frame_test.moc"
