#include "offscreen_painting.h"

#include <cstdio>

#include <QGuiApplication>

namespace polar {
namespace {

// The toolkit's notes and warnings while it works speak of its own set-up
// (no runtime folder outside a login session, say), not of the picture:
// standard error keeps the program's own lines. Its errors still show.
void keepOnlyErrors(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

OffscreenPainting::OffscreenPainting() {
    if (QCoreApplication::instance() != nullptr) return;
    earlierHandler_ = qInstallMessageHandler(keepOnlyErrors);
    application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
}

OffscreenPainting::~OffscreenPainting() {
    if (!application_) return;
    application_.reset();
    qInstallMessageHandler(earlierHandler_);
}

}  // namespace polar
