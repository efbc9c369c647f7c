// Pictures as the bytes of their files: PNG, SVG and PDF, each drawn by a
// painting function off screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QString>

class QPainter;

namespace polar {

using Painting = std::function<void(QPainter&)>;

// `image` as a PNG file marked with `scale` times the screen's 96 dots per
// inch in both directions, so that a picture drawn with more pixels prints
// at the same size. Empty when the toolkit cannot encode it.
QByteArray pngFileBytes(QImage image, int scale);

// An SVG file of `size` dots at `dotsPerInch`, holding `title` and
// `description` as text, escaped as XML wants it whatever they hold (a
// polar's name may hold "<" or "&"). Empty when it cannot be drawn.
QByteArray svgFileBytes(QSize size, int dotsPerInch, const QString& title,
                        const QString& description, const Painting& paint);

// A one-page PDF file of `page`, with no margins, drawn at `dotsPerInch`,
// with `title` and `creator` in its document information. Empty when it
// cannot be drawn.
QByteArray pdfFileBytes(const QPageSize& page, int dotsPerInch, const QString& title,
                        const QString& creator, const Painting& paint);

// Why the picture `bytes` (empty: it could not be drawn, told as "the
// `what` could not be made") was not written to `file`, in the words of
// every new file's failure, its folder named; nothing when it was written.
std::optional<std::string> pictureNotWritten(const std::string& file, const QByteArray& bytes,
                                             const char* what);

// The page of a picture of `size` pixels at 96 dots per inch, in points.
QPageSize pageOfPixels(QSize size);

}  // namespace polar
