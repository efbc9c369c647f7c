#include <QApplication>

#include "diagram/drawing_surface.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glimra"));
    polar::registerFontSubstitutes();
    // The working directory holds the polar files and receives the result files.
    polar::Form1 window(".", polar::localeDecimalSeparator());
    window.show();
    return QApplication::exec();
}
