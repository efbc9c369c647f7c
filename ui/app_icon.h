// The window's icon: a polar curve on a small grid, drawn at any size.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace polar {

QPixmap appIconPixmap(int size);
QIcon appIcon();  // 16, 32, 48, 64 and 128 pixels

}  // namespace polar
