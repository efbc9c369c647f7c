// Linked only into the benchmark's copies of the program and of the layout
// floor. With GLIMRA_EXIT_AFTER_FIRST_FRAME set in the environment, the
// process ends as soon as its first window has been painted and handed to the
// display, so callgrind counts the instructions up to the first frame and
// none of the shutdown. Without the variable nothing changes.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

class FirstFrameExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!armed_ && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            armed_ = true;
            // Queued: runs once the whole window has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    QGuiApplication::sync();
                    _exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool armed_ = false;
};

void exitAfterFirstFrame() {
    if (qEnvironmentVariableIsEmpty("GLIMRA_EXIT_AFTER_FIRST_FRAME")) return;
    QCoreApplication::instance()->installEventFilter(
        new FirstFrameExit(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(exitAfterFirstFrame)
