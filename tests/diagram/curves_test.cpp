#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

#include "core/number_text.h"
#include "diagram/chart_frame.h"
#include "diagram/chart_pixels.h"
#include "diagram/curves.h"

using namespace polar;
using namespace polar::testing;

namespace {

// A straight polar 0.5 m/s + `rise` per 10 km/h above 60 km/h, plus `shift`.
std::string speedSinkList(double shift, double rise = 0.1, int lines = 25) {
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
        const double V = 60 + 10 * i;
        bytes += numberText(V) + "," + numberText(0.5 + shift + rise * i) + "\r\n";
    }
    return bytes;
}

double sinkOf(double V, double shift, double rise = 0.1) {
    return 0.5 + shift + rise * (V - 60) / 10;
}

}  // namespace

class CurvesTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void fivePlotsInTheirColours();
    void sixthPlotClearsAndSeventhStartsAgain();
    void clearingKeepsTheCount();
    void sinksFromFiveAndAHalfAreNotDrawn();
    void aFirstPointOffTheChartDoesNotStartAtTheCorner();
    void aBrokenListDrawsNothing_data();
    void aBrokenListDrawsNothing();
    void legendText();

private:
    void writeList(const std::string& bytes);
    void plot(double shift);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<DrawingSurface> surface_;
    PolarState state_;
};

void CurvesTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    surface_ = std::make_unique<DrawingSurface>(kChartSize);
    state_ = PolarState();
    state_.polarName = "Demo";
}

void CurvesTest::writeList(const std::string& bytes) {
    std::ofstream(dir_->filePath("pol.lst").toStdString(), std::ios::binary) << bytes;
}

void CurvesTest::plot(double shift) {
    writeList(speedSinkList(shift));
    graph(*surface_, state_, " 30", dir_->path().toStdString());
}

void CurvesTest::fivePlotsInTheirColours() {
    const double shifts[] = {0, 0.4, 0.8, 1.2, 1.6};
    for (double shift : shifts) plot(shift);
    QCOMPARE(state_.curveCount, std::int16_t{5});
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

void CurvesTest::sixthPlotClearsAndSeventhStartsAgain() {
    for (int i = 0; i < 5; ++i) plot(0.3 * i);
    plot(0);
    QCOMPARE(state_.curveCount, std::int16_t{0});
    const QImage& image = surface_->image();
    for (int count = 1; count <= 5; ++count) {
        QVERIFY(allWhite(image, QRectF(165, legendY(count) - 2, 40, 4)));
        const QColor colour = toColor(*curveColour(count));
        QCOMPARE(countColour(image, QRectF(0, 0, 223, 80), colour), 0);
    }
    QVERIFY(colourNear(image, 100, 30, Qt::black));  // the frame is there

    plot(0);
    QCOMPARE(state_.curveCount, std::int16_t{1});
    QVERIFY(colourNear(surface_->image(), 167.5, legendY(1), toColor(*curveColour(1))));
    QVERIFY(
        colourNear(surface_->image(), chartX(95), chartY(sinkOf(95, 0)), toColor(*curveColour(1))));
}

void CurvesTest::clearingKeepsTheCount() {
    plot(0);
    plot(0.4);
    delgraf(*surface_);
    plot(0.8);
    QCOMPARE(state_.curveCount, std::int16_t{3});
    const QImage& image = surface_->image();
    const QColor blue = toColor(*curveColour(3));
    QVERIFY(colourNear(image, chartX(95), chartY(sinkOf(95, 0.8)), blue));
    QVERIFY(colourNear(image, 167.5, legendY(3), blue));
    for (int count : {1, 2}) {
        QVERIFY(allWhite(image, QRectF(165, legendY(count) - 2, 40, 4)));
        QCOMPARE(countColour(image, QRectF(0, 0, 223, 80), toColor(*curveColour(count))), 0);
    }
}

void CurvesTest::sinksFromFiveAndAHalfAreNotDrawn() {
    // A tall surface shows the whole grid down to 5 m/s and below.
    surface_ = std::make_unique<DrawingSurface>(QSize(839, 600));
    // 0.5 m/s at 60 km/h, 0.5 more per 10 km/h: 5.0 at 150, 5.5 at 160 km/h.
    writeList(speedSinkList(0, 0.5));
    graph(*surface_, state_, " 30", dir_->path().toStdString());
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
    writeList(list);
    graph(*surface_, state_, " 30", dir_->path().toStdString());
    const QImage& image = surface_->image();
    const QColor red = toColor(*curveColour(1));
    QCOMPARE(countColour(image, QRectF(0, 0, chartX(79), 158), red), 0);
    QVERIFY(colourNear(image, chartX(95), chartY(1), red));
}

void CurvesTest::aBrokenListDrawsNothing_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("fifteen lines") << QByteArray::fromStdString(speedSinkList(0, 0.1, 15)) << true;
    QTest::newRow("a line without a sink")
        << QByteArray::fromStdString(speedSinkList(0, 0.1, 5) + " 110\r\n" +
                                     speedSinkList(0, 0.1, 20))
        << true;
    QTest::newRow("letters") << QByteArray::fromStdString(std::string(" a, b\r\n") +
                                                          speedSinkList(0))
                             << true;
}

void CurvesTest::aBrokenListDrawsNothing() {
    QFETCH(QByteArray, list);
    QFETCH(bool, present);
    if (present) writeList(list.toStdString());
    state_.curveCount = 2;
    const QImage before = surface_->image();
    graph(*surface_, state_, " 30", dir_->path().toStdString());
    QCOMPARE(state_.curveCount, std::int16_t{2});
    QCOMPARE(surface_->image(), before);
}

void CurvesTest::legendText() {
    // The same legend drawn by hand, and by graph with the name and wing loading.
    DrawingSurface byHand(kChartSize);
    drawFrame(byHand);
    byHand.setFontName("Arial");
    byHand.setFontSize(9);
    byHand.setTextPosition(172, 48);
    byHand.printText(" 32.5 kg/m\xB2   Demo");
    writeList(speedSinkList(0));
    graph(*surface_, state_, " 32.5", dir_->path().toStdString());
    const QRectF legend(171, 46, 52, 6);
    QCOMPARE(surface_->image().copy(QRect(646, 173, 196, 23)),
             byHand.image().copy(QRect(646, 173, 196, 23)));
    QVERIFY(countColour(surface_->image(), legend, Qt::black) > 30);
}

QTEST_MAIN(CurvesTest)
#include "curves_test.moc"
