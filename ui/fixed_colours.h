// Text colours that read on the window's fixed backgrounds under any theme:
// a theme's light text on the light field colours would vanish.
#pragma once

#include <QColor>
#include <QPalette>

namespace polar {

// The contrast ratio of two colours, from 1 (alike) to 21 (black on white),
// by their relative luminance as screen-reading guidelines define it.
double contrastRatio(const QColor& first, const QColor& second);

// Black or white, whichever reads better on `background`.
QColor textColourOn(const QColor& background);

// The export line's text: disabled, yet meant to be read and copied. Dark
// enough for a contrast above 4.5:1 on its light cyan.
inline const QColor kDisabledLineText(64, 64, 64);

// Gives `palette` the background `colour` and a text colour that reads on
// it, in every state of the widget.
void setFixedBackground(QPalette& palette, const QColor& colour);

// `wanted` where it reads on `background` (at least 4.5:1), else `fallback`.
QColor readableOr(const QColor& wanted, const QColor& background, const QColor& fallback);

}  // namespace polar
