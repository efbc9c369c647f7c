// The empty frame at literal pixels. At 96 dots per inch a millimetre is
// 96 / 25.4 = 3.7795 pixels, so the place of y mm is pixel row y · 3.7795:
// 10 mm is 37.80, 20 mm 75.59, 30 mm 113.39, 160 mm 604.72. A line w pixels
// wide fills the pixels whose centres (n + 0.5) lie within w / 2 of its
// place: a 1-pixel line at 37.80 fills row 37, a 2-pixel one rows 37 and 38;
// the round ends of the 2-pixel lines reach 1 pixel further.
#include <QtTest>

#include "diagram/chart_frame.h"
#include "diagram/chart_pixels.h"

using namespace polar;
using namespace polar::testing;

Q_DECLARE_METATYPE(QList<int>)

class ChartFrameTest : public QObject {
    Q_OBJECT

private slots:
    void gridLines_data();
    void gridLines();
    void scaleAndUnitLabels_data();
    void scaleAndUnitLabels();
    void labelsLieNowhereElse();
    void theChartAreaShowsTheGridDownToAbout3AndAHalfMetresPerSecond();
    void firstFrameIsDarkGreyLaterOnesBlack();
    void clearingTwiceLooksLikeClearingOnce();
    void drawingStateAfterTheFrame();
    void drawingStateOfAFreshSurface();
    void highDpiLooksTheSameOnlySharper();
    void discardedDrawingKeepsItsState();
};

namespace {

// The scale and unit labels with the pixel of their text position:
// x · 3.7795 and y · 3.7795, rounded down.
struct LabelPlace {
    const char* text;
    int x, y;  // pixels
    int points;
};

const LabelPlace kLabelPlaces[] = {
    {"50", 30, 11, 12},     // 8, 3 mm
    {"60", 68, 11, 10},     // 18, 3
    {"70", 105, 11, 10},    // 28, 3
    {"80", 143, 11, 10},    // 38, 3
    {"90", 181, 11, 10},    // 48, 3
    {"100", 215, 11, 12},   // 57, 3
    {"110", 253, 11, 10},   // 67, 3
    {"120", 291, 11, 10},   // 77, 3
    {"130", 328, 11, 10},   // 87, 3
    {"140", 366, 11, 10},   // 97, 3
    {"150", 404, 11, 12},   // 107, 3
    {"160", 442, 11, 10},   // 117, 3
    {"170", 480, 11, 10},   // 127, 3: exactly 5 inches
    {"180", 517, 11, 10},   // 137, 3
    {"190", 555, 11, 10},   // 147, 3
    {"200", 593, 11, 12},   // 157, 3
    {"km/h", 623, 11, 10},  // 165, 3
    {"0", 11, 30, 12},      // 3, 8
    {"1", 11, 105, 12},     // 3, 28
    {"2", 11, 181, 12},     // 3, 48
    {"3", 11, 257, 12},     // 3, 68
    {"4", 11, 332, 12},     // 3, 88
    {"5", 11, 408, 12},     // 3, 108
    {"m/s", 11, 427, 10},   // 3, 113
};

// Where a label's pixels are looked for: from a little before its text
// position to short of the next label.
QRect labelWindow(const LabelPlace& label) { return QRect(label.x - 4, label.y - 4, 34, 20); }

QImage secondFrame(QSize size = kTallChartSize) {
    DrawingSurface surface(size);
    delgraf(surface);
    delgraf(surface);  // the second frame has black lines
    return surface.image();
}

}  // namespace

void ChartFrameTest::gridLines_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QList<int>>("across");  // the rows (or columns) the line fills
    QTest::addColumn<int>("from");           // its first pixel along the line
    QTest::addColumn<int>("to");             // its last
    QTest::addColumn<int>("before");         // white, before its start
    QTest::addColumn<int>("after");          // white, after its end

    // Heavy, 2 pixels, from 8 mm (30.24) to 160 mm (604.72), one per m/s. Their
    // round ends fill the end pixels of one of their two rows only: the pixels
    // looked at lie one inside.
    QTest::newRow("0 m/s heavy, 10 mm") << true << QList<int>{37, 38} << 31 << 604 << 27 << 608;
    QTest::newRow("1 m/s heavy, 30 mm") << true << QList<int>{112, 113} << 31 << 604 << 27 << 608;
    QTest::newRow("2 m/s heavy, 50 mm") << true << QList<int>{188, 189} << 31 << 604 << 27 << 608;
    QTest::newRow("3 m/s heavy, 70 mm") << true << QList<int>{264, 265} << 31 << 604 << 27 << 608;
    QTest::newRow("4 m/s heavy, 90 mm") << true << QList<int>{339, 340} << 31 << 604 << 27 << 608;
    QTest::newRow("5 m/s heavy, 110 mm") << true << QList<int>{415, 416} << 31 << 604 << 27 << 608;
    // Thin, 1 pixel, from 10 mm (37.80) to 160 mm, the half m/s between.
    QTest::newRow("0.5 m/s thin, 20 mm") << true << QList<int>{75} << 37 << 604 << 35 << 607;
    QTest::newRow("1.5 m/s thin, 40 mm") << true << QList<int>{151} << 37 << 604 << 35 << 607;
    QTest::newRow("2.5 m/s thin, 60 mm") << true << QList<int>{226} << 37 << 604 << 35 << 607;
    QTest::newRow("3.5 m/s thin, 80 mm") << true << QList<int>{302} << 37 << 604 << 35 << 607;
    QTest::newRow("4.5 m/s thin, 100 mm") << true << QList<int>{377} << 37 << 604 << 35 << 607;
    // Thin, 1 pixel, from 10 mm to 110 mm (415.75), one per 10 km/h.
    const std::pair<int, int> thin[] = {{60, 75},   {70, 113},  {80, 151},  {90, 188},
                                        {110, 264}, {120, 302}, {130, 340}, {140, 377},
                                        {160, 453}, {170, 491}, {180, 529}, {190, 566}};
    for (const auto& [speed, column] : thin) {
        QTest::addRow("%d km/h thin", speed)
            << false << QList<int>{column} << 37 << 415 << 35 << 418;
    }
    // Heavy, 2 pixels, from 8 mm to 110 mm, one per 50 km/h.
    QTest::newRow("50 km/h heavy, 10 mm") << false << QList<int>{37, 38} << 31 << 415 << 27 << 418;
    QTest::newRow("100 km/h heavy, 60 mm")
        << false << QList<int>{226, 227} << 31 << 415 << 27 << 418;
    QTest::newRow("150 km/h heavy, 110 mm")
        << false << QList<int>{415, 416} << 31 << 415 << 27 << 418;
    QTest::newRow("200 km/h heavy, 160 mm")
        << false << QList<int>{604, 605} << 31 << 415 << 27 << 418;
}

void ChartFrameTest::gridLines() {
    QFETCH(bool, horizontal);
    QFETCH(QList<int>, across);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, before);
    QFETCH(int, after);
    const QImage image = secondFrame();
    auto pixel = [&](int along, int at) {
        return horizontal ? image.pixelColor(along, at) : image.pixelColor(at, along);
    };
    for (int at : across) {
        for (int along : {from, to}) QCOMPARE(pixel(along, at), QColor(Qt::black));
        QCOMPARE(pixel(before, at), QColor(Qt::white));
        QCOMPARE(pixel(after, at), QColor(Qt::white));
    }
    // Its width, where no other line crosses: inside the grid cells between
    // 10 and 20 mm (pixel 56) and between 150 and 160 mm, or 100 and 110 mm.
    for (int along : {56, horizontal ? 585 : 396}) {
        for (int at : across) QCOMPARE(pixel(along, at), QColor(Qt::black));
        QCOMPARE(pixel(along, across.front() - 1), QColor(Qt::white));
        QCOMPARE(pixel(along, across.back() + 1), QColor(Qt::white));
    }
}

void ChartFrameTest::scaleAndUnitLabels_data() {
    QTest::addColumn<int>("label");
    for (std::size_t i = 0; i < std::size(kLabelPlaces); ++i)
        QTest::newRow(kLabelPlaces[i].text) << static_cast<int>(i);
}

void ChartFrameTest::scaleAndUnitLabels() {
    QFETCH(int, label);
    const LabelPlace& place = kLabelPlaces[label];
    const QRect ink = inkBox(secondFrame(), labelWindow(place), kSlate);
    QVERIFY2(!ink.isEmpty(), "no label pixels");
    // The first glyph's left edge lies just right of the text position, its
    // top below it by the font's room above the digits; digits stand 11
    // pixels tall at 12 points, 9 at 10 points.
    QVERIFY2(ink.left() >= place.x && ink.left() <= place.x + 2,
             qPrintable(QString("left edge at %1").arg(ink.left())));
    QVERIFY2(ink.top() >= place.y + 2 && ink.top() <= place.y + 5,
             qPrintable(QString("top edge at %1").arg(ink.top())));
    const int height = place.points == 12 ? 11 : 9;
    QVERIFY2(std::abs(ink.height() - height) <= 1,
             qPrintable(QString("%1 pixels tall").arg(ink.height())));
}

void ChartFrameTest::labelsLieNowhereElse() {
    const QImage image = secondFrame();
    int inWindows = 0;
    for (const LabelPlace& place : kLabelPlaces)
        inWindows += countColour(image, labelWindow(place), kSlate);
    QCOMPARE(countColour(image, image.rect(), kSlate), inWindows);
}

void ChartFrameTest::theChartAreaShowsTheGridDownToAbout3AndAHalfMetresPerSecond() {
    const QImage image = secondFrame(kChartSize);
    QCOMPARE(image.size(), QSize(839, 302));
    // The 3 m/s line and its label show; the 3.5 m/s line lies on the last row.
    QCOMPARE(image.pixelColor(300, 265), QColor(Qt::black));
    QVERIFY(countColour(image, QRect(7, 253, 34, 20), kSlate) > 10);
    QCOMPARE(image.pixelColor(300, 301), QColor(Qt::white));
}

void ChartFrameTest::firstFrameIsDarkGreyLaterOnesBlack() {
    DrawingSurface surface(kChartSize);
    drawFrame(surface);
    // The 1 m/s line on its row 113, at column 300 (79 mm) between grid columns.
    QCOMPARE(surface.image().pixelColor(300, 113), kDarkGrey);
    QVERIFY(countColour(surface.image(), QRect(26, 7, 34, 20), kSlate) > 5);
    delgraf(surface);
    QCOMPARE(surface.image().pixelColor(300, 113), QColor(Qt::black));
    QVERIFY(countColour(surface.image(), QRect(26, 7, 34, 20), kSlate) > 5);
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
    // After the frame a line without a colour of its own is black and one
    // pixel wide, and text is black Arial at 10 points: the same as drawn
    // with that state set by hand.
    DrawingSurface afterFrame(kTallChartSize);
    delgraf(afterFrame);
    DrawingSurface byHand(kTallChartSize);
    delgraf(byHand);
    byHand.setLineWidth(1);
    byHand.setForeground({0, 0, 0});
    byHand.setFontName("Arial");
    byHand.setFontSize(10);
    for (DrawingSurface* surface : {&afterFrame, &byHand}) {
        surface->drawLine(20, 116, 60, 116);  // 116 mm: row 438.4, below the grid
        surface->setTextPosition(80, 114);
        surface->printText("Wg 0.5");
    }
    QCOMPARE(afterFrame.image(), byHand.image());
    QCOMPARE(afterFrame.image().pixelColor(150, 438), QColor(Qt::black));
    QCOMPARE(afterFrame.image().pixelColor(150, 437), QColor(Qt::white));
    QCOMPARE(afterFrame.image().pixelColor(150, 439), QColor(Qt::white));
}

void ChartFrameTest::drawingStateOfAFreshSurface() {
    // Dark grey lines one pixel wide, text in "MS Sans Serif" at 8.25 points.
    DrawingSurface fresh(kChartSize);
    DrawingSurface byHand(kChartSize);
    byHand.setLineWidth(1);
    byHand.setForeground({64, 64, 64});
    byHand.setFontName("MS Sans Serif");
    byHand.setFontSize(8.25);
    for (DrawingSurface* surface : {&fresh, &byHand}) {
        surface->drawLine(20, 30, 60, 30);
        surface->setTextPosition(80, 30);
        surface->printText("Wg 0.5");
    }
    QCOMPARE(fresh.image(), byHand.image());
    QCOMPARE(fresh.image().pixelColor(150, 113), kDarkGrey);
}

void ChartFrameTest::highDpiLooksTheSameOnlySharper() {
    DrawingSurface sharp(kChartSize, 2.0);
    delgraf(sharp);
    delgraf(sharp);
    QCOMPARE(sharp.image().size(), QSize(1678, 604));
    // Twice the pixels: the 1 m/s line at row 2 · 113.39, the 60 km/h line
    // at column 2 · 75.59; a grid cell stays white.
    QCOMPARE(sharp.image().pixelColor(600, 226), QColor(Qt::black));
    QCOMPARE(sharp.image().pixelColor(151, 120), QColor(Qt::black));
    QCOMPARE(sharp.image().pixelColor(112, 112), QColor(Qt::white));
}

void ChartFrameTest::discardedDrawingKeepsItsState() {
    DrawingSurface surface(kChartSize);
    surface.setDiscarding(true);
    delgraf(surface);
    QCOMPARE(countColour(surface.image(), surface.image().rect(), QColor(Qt::white)), 839 * 302);
    surface.setDiscarding(false);
    drawFrame(surface);  // the discarded frame was the first: this one is black
    QCOMPARE(surface.image().pixelColor(300, 113), QColor(Qt::black));
}

QTEST_MAIN(ChartFrameTest)
#include "chart_frame_test.moc"
