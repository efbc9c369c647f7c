// The window's icon: a polar curve on a small grid, drawn at any size. The
// installed icon, packaging/org.glimra.Glimra.svg, draws the same picture; a
// test compares the two.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace polar {

QPixmap appIconPixmap(int size);
// The window's icon: 16 and 32 pixels, all a title bar or task bar asks for;
// the desktop's larger pictures are installed as files.
QIcon appIcon();

}  // namespace polar
