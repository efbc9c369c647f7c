// Pictures as the bytes of a PNG file.
#pragma once

#include <QByteArray>
#include <QImage>

namespace polar {

// `image` as a PNG file marked with `scale` times the screen's 96 dots per
// inch in both directions, so that a picture drawn with more pixels prints
// at the same size. Empty when the toolkit cannot encode it.
QByteArray pngFileBytes(QImage image, int scale);

}  // namespace polar
