#include "fit_chart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "core/version.h"
#include "offscreen_painting.h"
#include "png_bytes.h"

namespace polar {
namespace {

QSize pictureSize() { return QSize(kFitPictureWidth, kFitPictureHeight); }

QByteArray pngBytes(const FitPicture& picture) {
    QImage image(pictureSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    drawFitPicture(painter, picture);
    painter.end();
    return pngFileBytes(image, 1);
}

QByteArray svgBytes(const FitPicture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(pictureSize());
    generator.setViewBox(QRect(QPoint(0, 0), pictureSize()));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Fitted polar"));
    generator.setDescription(QStringLiteral("sink rate over airspeed of ") + picture.title);
    QPainter painter;
    if (!painter.begin(&generator)) return QByteArray();
    drawFitPicture(painter, picture);
    painter.end();
    return bytes;
}

QByteArray pdfBytes(const FitPicture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    const QSizeF points(kFitPictureWidth * 72.0 / 96, kFitPictureHeight * 72.0 / 96);
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Fitted polar: ") + picture.title);
    writer.setCreator(QStringLiteral("glimra ") + QString::fromLatin1(kVersion));
    QPainter painter;
    if (!painter.begin(&writer)) return QByteArray();
    drawFitPicture(painter, picture);
    painter.end();
    return bytes;
}

}  // namespace

std::optional<std::string> writeFitChart(const std::string& file, PictureFormat format,
                                         const FitPicture& picture) {
    const OffscreenPainting painting;
    const QByteArray bytes = format == PictureFormat::Png   ? pngBytes(picture)
                             : format == PictureFormat::Svg ? svgBytes(picture)
                                                            : pdfBytes(picture);
    if (bytes.isEmpty()) return std::string("the picture could not be made");
    if (const auto failure = writePictureFile(
            file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return failure->reason;
    return std::nullopt;
}

}  // namespace polar
