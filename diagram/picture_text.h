// The one rule for what a drawn text may hold, on the screen and in a
// picture file alike.
#pragma once

#include <QString>

namespace polar {

// `text` with each control character (U+0000 to U+001F, U+007F to U+009F),
// each lone surrogate, and U+FFFE and U+FFFF made a blank: none of them is
// anything to draw, and XML 1.0 (an SVG's text) allows none but tab and the
// line ends.
QString pictureText(const QString& text);

}  // namespace polar
