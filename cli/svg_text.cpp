#include "svg_text.h"

#include "diagram/picture_text.h"

namespace polar {

QString xmlEscaped(const QString& text) {
    const QString shown = pictureText(text);
    QString escaped;
    escaped.reserve(shown.size());
    for (const QChar c : shown) {
        switch (c.unicode()) {
            case u'&': escaped += QStringLiteral("&amp;"); break;
            case u'<': escaped += QStringLiteral("&lt;"); break;
            case u'>': escaped += QStringLiteral("&gt;"); break;
            case u'"': escaped += QStringLiteral("&quot;"); break;
            case u'\'': escaped += QStringLiteral("&apos;"); break;
            default: escaped += c;
        }
    }
    return escaped;
}

QByteArray withDescription(const QByteArray& svg, const QString& description) {
    const QByteArray mark = QByteArray("<desc>") + kDescriptionMark + "</desc>";
    const qsizetype at = svg.indexOf(mark);
    if (at < 0) return svg;
    QByteArray made = svg;
    made.replace(at, mark.size(), "<desc>" + xmlEscaped(description).toUtf8() + "</desc>");
    return made;
}

}  // namespace polar
