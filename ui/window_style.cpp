#include "window_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace polar {
namespace {

// The same colours, each set on its own: the toolkit keeps such a palette
// through a change of style, where it would rebuild one it made itself.
QPalette everyColourSet(const QPalette& palette) {
    QPalette set;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            if (colourRole != QPalette::NoRole)
                set.setBrush(group, colourRole, palette.brush(group, colourRole));
        }
    }
    return set;
}

}  // namespace

void useFixedLayoutStyle() {
    if (QApplication::style()->name().compare(QLatin1String("Fusion"), Qt::CaseInsensitive) == 0)
        return;
    // The desktop's colours may come from its style (a dark style brings its
    // own) as well as from its theme: take them before the style changes.
    const QPalette desktopColours = QApplication::palette();
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion) return;
    QApplication::setStyle(fusion);
    // Fusion's own colours only where the desktop's stay as they were.
    if (QApplication::palette() != desktopColours)
        QApplication::setPalette(everyColourSet(desktopColours));
}

}  // namespace polar
