#include "application_setup.h"

#include <QApplication>

#include "core/version.h"
#include "form1.h"
#include "window_style.h"

namespace polar {

void setUpApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kWindowClass));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    useFixedLayoutStyle();
    // Message boxes in the window's font; controls created with the default
    // font then need no font of their own before they get theirs.
    QApplication::setFont(windowFont());
}

}  // namespace polar
