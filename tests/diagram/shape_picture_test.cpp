// The chart kept as shapes, for pictures made of lines and letters: painted,
// it looks exactly as the image of the same drawing, and each text of the
// picture is there once and only where the chart area shows it.
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#include "diagram/chart_frame.h"
#include "diagram/chart_pixels.h"
#include "diagram/curves.h"
#include "support/speed_sink_list.h"

using namespace polar;
using namespace polar::testing;

using Drawing = std::function<void(DrawingSurface&)>;
Q_DECLARE_METATYPE(Drawing)

class ShapePictureTest : public QObject {
    Q_OBJECT

private slots:
    void paintedShapesLookAsTheImage_data();
    void paintedShapesLookAsTheImage();
    void eachVisibleTextOnceInAnSvg();
    void shapesKeepNoImageAndClearingForgetsThem();
};

namespace {

// Curve n rises from 0.5 + 0.4·(n - 1) m/s at 60 km/h by 0.1 m/s per 10 km/h.
void drawCurves(DrawingSurface& surface, int count) {
    for (int curve = 1; curve <= count; ++curve) {
        const auto pairs = chartPairs(speedSinkList(0.4 * (curve - 1)));
        QVERIFY(pairs);
        graph(surface, *pairs, curve, curveLegend(" 30", "Demo " + std::to_string(curve)));
    }
}

// The shapes painted as a picture device would get them, on an image at 96 dpi.
QImage paintedShapes(const DrawingSurface& surface, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);  // the painting must make its own white
    QPainter painter(&image);
    surface.paintShapes(painter);
    return image;
}

QStringList svgTexts(const DrawingSurface& surface) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kChartSize);
    generator.setViewBox(QRect(QPoint(0, 0), kChartSize));
    generator.setResolution(96);
    QPainter painter(&generator);
    surface.paintShapes(painter);
    painter.end();

    QStringList texts;
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else
            reader.readNext();
    }
    return texts;
}

}  // namespace

void ShapePictureTest::paintedShapesLookAsTheImage_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the empty frame")
        << Drawing([](DrawingSurface& s) { delgraf(s); }) << kChartSize;
    // The first frame's lines are dark grey: nothing draws over them.
    QTest::newRow("one curve on a fresh chart")
        << Drawing([](DrawingSurface& s) { drawCurves(s, 1); }) << kChartSize;
    // The frame drawn again in black over grey frames and curves.
    QTest::newRow("five curves") << Drawing([](DrawingSurface& s) { drawCurves(s, 5); })
                                 << kChartSize;
    QTest::newRow("five curves, the whole grid")
        << Drawing([](DrawingSurface& s) { drawCurves(s, 5); }) << kTallChartSize;
    QTest::newRow("two curves, cleared, one more") << Drawing([](DrawingSurface& s) {
        drawCurves(s, 2);
        delgraf(s);
        drawCurves(s, 1);
    }) << kChartSize;
}

void ShapePictureTest::paintedShapesLookAsTheImage() {
    QFETCH(Drawing, drawing);
    QFETCH(QSize, size);
    DrawingSurface image(size);
    drawing(image);
    DrawingSurface shapes = DrawingSurface::keepingShapes(size);
    drawing(shapes);
    QCOMPARE(paintedShapes(shapes, size), image.image());
}

void ShapePictureTest::eachVisibleTextOnceInAnSvg() {
    DrawingSurface surface = DrawingSurface::keepingShapes(kChartSize);
    drawCurves(surface, 5);
    // The frame is drawn five times; "4", "5" and "m/s" lie below the area
    // (88, 108 and 113 mm; the area ends at 80 mm).
    const QStringList expected{"50",
                               "60",
                               "70",
                               "80",
                               "90",
                               "100",
                               "110",
                               "120",
                               "130",
                               "140",
                               "150",
                               "160",
                               "170",
                               "180",
                               "190",
                               "200",
                               "km/h",
                               "0",
                               "1",
                               "2",
                               "3",
                               QString::fromUtf8("30 kg/m²   Demo 1"),
                               QString::fromUtf8("30 kg/m²   Demo 2"),
                               QString::fromUtf8("30 kg/m²   Demo 3"),
                               QString::fromUtf8("30 kg/m²   Demo 4"),
                               QString::fromUtf8("30 kg/m²   Demo 5")};
    QStringList texts = svgTexts(surface);
    texts.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    QCOMPARE(texts, sortedExpected);
}

void ShapePictureTest::shapesKeepNoImageAndClearingForgetsThem() {
    DrawingSurface surface = DrawingSurface::keepingShapes(kChartSize);
    QVERIFY(surface.image().isNull());
    drawCurves(surface, 3);
    surface.clear();
    const QImage painted = paintedShapes(surface, kChartSize);
    QCOMPARE(countColour(painted, painted.rect(), Qt::white), 839 * 302);
}

QTEST_MAIN(ShapePictureTest)
#include "shape_picture_test.moc"
