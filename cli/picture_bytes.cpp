#include "picture_bytes.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "svg_text.h"

namespace polar {

QByteArray pngFileBytes(QImage image, int scale) {
    constexpr int kDotsPerMeter = 3780;  // 96 dpi
    image.setDotsPerMeterX(kDotsPerMeter * scale);
    image.setDotsPerMeterY(kDotsPerMeter * scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return QByteArray();
    return bytes;
}

QByteArray svgFileBytes(QSize size, int dotsPerInch, const QString& title,
                        const QString& description, const Painting& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dotsPerInch);
    // The toolkit writes both texts as given, unescaped: the program puts in
    // its own.
    generator.setTitle(QString::fromLatin1(kTitleMark));
    generator.setDescription(QString::fromLatin1(kDescriptionMark));
    QPainter painter;
    if (!painter.begin(&generator)) return QByteArray();
    paint(painter);
    painter.end();
    return withTexts(bytes, title, description);
}

QByteArray pdfFileBytes(const QPageSize& page, int dotsPerInch, const QString& title,
                        const QString& creator, const Painting& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dotsPerInch);
    writer.setPageSize(page);
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(creator);
    QPainter painter;
    if (!painter.begin(&writer)) return QByteArray();
    paint(painter);
    painter.end();
    return bytes;
}

QPageSize pageOfPixels(QSize size) {
    const QSizeF points(size.width() * 72.0 / 96, size.height() * 72.0 / 96);
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

}  // namespace polar
