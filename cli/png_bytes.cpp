/*
 * Encodes an image into in-memory PNG bytes whose resolution tag is the base density times
 * `scale`; a failed encode gives empty bytes.
 */
#include "png_bytes.h"

#include <QBuffer>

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

}  // namespace polar
