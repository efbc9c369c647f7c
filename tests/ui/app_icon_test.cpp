// The installed icon pictures are rendered from the scalable drawing, the
// window's icon is painted in code: both must show the same picture.
#include <QImage>
#include <QTest>
#include <cstdlib>

#include "ui/app_icon.h"

namespace {

// Mean difference per channel (0 to 255) of two pictures of one size, on
// premultiplied colours so that the colour of a clear pixel does not count.
double meanChannelDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long long sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return static_cast<double>(sum) / (4.0 * left.width() * left.height());
}

}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void installedPictureMatchesTheWindowIcon_data();
    void installedPictureMatchesTheWindowIcon();
};

void AppIconTest::installedPictureMatchesTheWindowIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("allowed");
    // Smoothing alone differs by about 0.5 at 64 pixels and more; moving the
    // curve by a thirty-second of the icon, thinning it by a sixth or greying
    // the grid costs 1.9 to 4.4. At 32 pixels the pixel grid adds about 1.
    // 16 pixels is left out: the window paints it without smoothing and with a
    // thicker curve, so that it stays legible.
    QTest::newRow("32 px") << 32 << 2.0;
    QTest::newRow("64 px") << 64 << 1.0;
    QTest::newRow("128 px") << 128 << 1.0;
}

void AppIconTest::installedPictureMatchesTheWindowIcon() {
    QFETCH(int, size);
    QFETCH(double, allowed);
    const QString file = QStringLiteral(GLIMRA_ICON_DIR "/org.glimra.Glimra-%1.png").arg(size);
    const QImage installed(file);
    QVERIFY2(!installed.isNull(), qPrintable(file + " cannot be read"));
    QCOMPARE(installed.size(), QSize(size, size));
    const double difference =
        meanChannelDifference(installed, polar::appIconPixmap(size).toImage());
    QVERIFY2(difference < allowed, qPrintable(QString("mean difference %1").arg(difference)));
}

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
