// Texts an SVG file holds besides its drawing: the title and description.
#pragma once

#include <QByteArray>
#include <QString>

namespace polar {

// pictureText(text) as XML character data: &, <, >, " and ' as entities.
QString xmlEscaped(const QString& text);

// The description the SVG generator is given: a text that needs no
// escaping, so that it stands in the bytes as given, whether the generator
// escapes texts or not.
inline constexpr char kDescriptionMark[] = "description of the chart";

// `svg`, made with kDescriptionMark as its description, with the element
// <desc> holding `description` instead, escaped. The bytes unchanged when
// they hold no such element.
QByteArray withDescription(const QByteArray& svg, const QString& description);

}  // namespace polar
