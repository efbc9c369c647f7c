#include "offscreen_painting.h"

#include <QGuiApplication>

namespace polar {

OffscreenPainting::OffscreenPainting() {
    if (QCoreApplication::instance() == nullptr)
        application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
}

OffscreenPainting::~OffscreenPainting() = default;

}  // namespace polar
