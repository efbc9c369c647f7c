/*
 * Renders a fit's picture off screen into PNG, SVG or PDF bytes and writes them to a file.
 * writeFitChart picks one of three byte makers by format. Each sizes the picture from
 * kFitPictureWidth and kFitPictureHeight and lets drawFitPicture paint it; SVG and PDF also get a
 * title and description built from the picture's title.
 */
#include "fit_chart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "core/version.h"
#include "offscreen_painting.h"
#include "picture_bytes.h"

namespace polar {
namespace {

QSize pictureSize() { return QSize(kFitPictureWidth, kFitPictureHeight); }

QByteArray pngBytes(const FitPicture& picture) {
    QImage image(pictureSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    drawFitPicture(painter, picture);
    // The painter is ended before the image is encoded, so the encoded image holds everything
    // drawn.
    painter.end();
    // The image is drawn at its own size, unscaled, so 1 is passed as the scale.
    return pngFileBytes(image, 1);
}

QByteArray svgBytes(const FitPicture& picture) {
    return svgFileBytes(pictureSize(), 96, QStringLiteral("Fitted polar"),
                        QStringLiteral("sink rate over airspeed of ") + picture.title,
                        [&picture](QPainter& painter) { drawFitPicture(painter, picture); });
}

QByteArray pdfBytes(const FitPicture& picture) {
    return pdfFileBytes(pageOfPixels(pictureSize()), 96,
                        QStringLiteral("Fitted polar: ") + picture.title,
                        QStringLiteral("glimra ") + QString::fromLatin1(kVersion),
                        [&picture](QPainter& painter) { drawFitPicture(painter, picture); });
}

}  // namespace

std::optional<std::string> writeFitChart(const std::string& file, PictureFormat format,
                                         const FitPicture& picture) {
    // Made before any byte maker runs and kept alive until the file is written.
    const OffscreenPainting painting;
    const QByteArray bytes = format == PictureFormat::Png   ? pngBytes(picture)
                             : format == PictureFormat::Svg ? svgBytes(picture)
                                                            : pdfBytes(picture);
    return pictureNotWritten(file, bytes, "picture");
}

}  // namespace polar
