// Texts an SVG file holds besides its drawing: the title and description.
#pragma once

#include <QByteArray>
#include <QString>

namespace polar {

// pictureText(text) as XML character data: &, <, >, " and ' as entities.
QString xmlEscaped(const QString& text);

// The title and description the SVG generator is given: texts that need no
// escaping, so that they stand in the bytes as given, whether the generator
// escapes texts or not.
inline constexpr char kTitleMark[] = "title of the picture";
inline constexpr char kDescriptionMark[] = "description of the picture";

// `svg`, made with kTitleMark as its title and kDescriptionMark as its
// description, with the elements <title> and <desc> holding `title` and
// `description` instead, escaped. An element that is not there is left out.
QByteArray withTexts(const QByteArray& svg, const QString& title, const QString& description);

}  // namespace polar
