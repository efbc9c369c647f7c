/*
 * Copies the text and walks its UTF-16 units, turning each unfit unit into a space in place, so
 * the result keeps the input's length.
 */
#include "picture_text.h"

namespace polar {

QString pictureText(const QString& text) {
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t unit = shown[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < shown.size() &&
            QChar::isLowSurrogate(shown[i + 1].unicode())) {
            ++i;  // a character beyond U+FFFF, kept whole
            continue;
        }
        // Any surrogate that reaches this test is unpaired, since a valid pair was skipped above.
        const bool unfit = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) ||
                           QChar::isSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF;
        if (unfit) shown[i] = QChar(u' ');
    }
    return shown;
}

}  // namespace polar
