/*
 * Draws pictures into memory buffers as PNG, SVG or PDF bytes, and each encoder returns an empty
 * array when it fails. pictureNotWritten treats that empty array as its "could not be made" case;
 * otherwise it writes the bytes and reports any failure. The SVG path writes kTitleMark and
 * kDescriptionMark as the generator's texts and hands the result, with title and description, to
 * withTexts.
 */
#include "picture_bytes.h"

#include <filesystem>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "core/stop_message.h"
#include "picture_file.h"
#include "svg_text.h"

namespace polar {

QByteArray pngFileBytes(QImage image, int scale) {
    constexpr int kDotsPerMeter = 3780;  // 96 dpi
    // The scale goes only into the file's density: scale 2 marks 7560 dots per metre (192 dpi), so
    // twice the pixels print at the same size.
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
    // A view box equal to the size makes one user unit one dot.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dotsPerInch);
    // The toolkit writes both texts as given, unescaped: the program puts in
    // its own.
    generator.setTitle(QString::fromLatin1(kTitleMark));
    generator.setDescription(QString::fromLatin1(kDescriptionMark));
    QPainter painter;
    // A painter that cannot start gives an empty array, the same signal that a PNG encoding
    // failure gives.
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

std::optional<std::string> pictureNotWritten(const std::string& file, const QByteArray& bytes,
                                             const char* what) {
    // Empty bytes are the encoders' failure signal, so nothing is written.
    if (bytes.isEmpty()) return "the " + std::string(what) + " could not be made";
    const auto failure = writePictureFile(
        file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!failure) return std::nullopt;
    // The folder named is the file's parent path, which is empty for a bare file name.
    return newFileFailureMessage(*failure, std::filesystem::path(file).parent_path());
}

QPageSize pageOfPixels(QSize size) {
    // 72 points per inch over 96 pixels per inch: 800×600 pixels give a page of 600×450 points.
    const QSizeF points(size.width() * 72.0 / 96, size.height() * 72.0 / 96);
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

}  // namespace polar
