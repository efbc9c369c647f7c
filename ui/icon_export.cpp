// Writes the window's icon as PNG pictures for the desktop: glimra-SIZE.png.
#include <QGuiApplication>

#include "app_icon.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString directory = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32, 48, 64, 128}) {
        if (!polar::appIconPixmap(size).save(directory + QString("/glimra-%1.png").arg(size)))
            return 1;
    }
    return 0;
}
