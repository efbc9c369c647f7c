#include "window_keys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace polar {
namespace {

// Presses the button that has the focus when Enter goes down on it.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter)) return false;
        if (button->isEnabled()) button->click();
        return true;
    }
};

}  // namespace

void addWindowKeys(const WindowKeys& keys) {
    auto* enterPresses = new EnterPresses(keys.window);
    for (QPushButton* button : keys.buttons) button->installEventFilter(enterPresses);
    for (QPlainTextEdit* field : keys.multiLineFields) field->setTabChangesFocus(true);

    QPushButton* help = keys.help;
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), keys.window), &QShortcut::activated,
                     help, [help] { help->click(); });
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), keys.window),
                     &QShortcut::activated, keys.window, keys.hideHelp);
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), keys.window),
                     &QShortcut::activated, keys.window, &QWidget::close);
}

}  // namespace polar
