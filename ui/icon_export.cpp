// Writes the window's icon as PNG pictures for the desktop:
// icon_export DIRECTORY SIZE... makes DIRECTORY/glimra-SIZE.png for each size.
#include <QGuiApplication>

#include "app_icon.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString directory = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) return 2;
        if (!polar::appIconPixmap(size).save(directory + QString("/glimra-%1.png").arg(size)))
            return 1;
    }
    return 0;
}
