// The toolkit's fonts and painting without a display, for the modes that
// draw pictures. The other batch modes run on Qt Core alone and never load
// a platform plugin.
#pragma once

#include <memory>

#include <QtGlobal>

class QGuiApplication;

namespace polar {

class OffscreenPainting {
public:
    // Starts the toolkit's GUI part on its off-screen platform, whatever
    // QT_QPA_PLATFORM says, unless an application runs already; until it
    // ends, only the toolkit's errors reach standard error.
    OffscreenPainting();
    ~OffscreenPainting();
    OffscreenPainting(const OffscreenPainting&) = delete;
    OffscreenPainting& operator=(const OffscreenPainting&) = delete;

private:
    // The application's command line, which it keeps using: "-platform" on
    // it comes before the environment's choice.
    char program_[7] = "glimra";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    int argumentCount_ = 3;
    char* arguments_[4] = {program_, platformOption_, platform_, nullptr};
    QtMessageHandler earlierHandler_ = nullptr;
    std::unique_ptr<QGuiApplication> application_;
};

}  // namespace polar
