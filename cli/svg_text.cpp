/*
 * Escapes text for XML and puts a title and description into SVG bytes by swapping placeholder
 * elements. xmlEscaped runs the text through pictureText before escaping the five XML special
 * characters, and withTexts replaces the title, then the description, each as a whole element.
 */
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

namespace {

QByteArray withElement(QByteArray svg, const char* element, const char* mark, const QString& text) {
    const QByteArray open = QByteArray("<") + element + ">";
    const QByteArray close = QByteArray("</") + element + ">";
    const QByteArray marked = open + mark + close;
    // Only the first exact match of the element with its mark is replaced; when none is found, the
    // bytes come back unchanged.
    const qsizetype at = svg.indexOf(marked);
    if (at >= 0) svg.replace(at, marked.size(), open + xmlEscaped(text).toUtf8() + close);
    return svg;
}

}  // namespace

QByteArray withTexts(const QByteArray& svg, const QString& title, const QString& description) {
    return withElement(withElement(svg, "title", kTitleMark, title), "desc", kDescriptionMark,
                       description);
}

}  // namespace polar
