#include "window_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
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

// Opens the chart's menu for the context-menu key and Shift+F10, wherever
// the focus is in the window. Some window systems send that key as a context
// menu request to the focused control, others as a key only: both are taken.
class ChartMenuKeys : public QObject {
public:
    ChartMenuKeys(QWidget* window, QWidget* chart)
        : QObject(window), window_(window), chart_(chart) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) return false;
        if (!opensMenu(*event)) return false;
        // Beside the chart's top left corner, clear of the clear button.
        QMenu::exec(chart_->actions(), chart_->mapToGlobal(QPoint(8, 8)), nullptr, chart_);
        return true;
    }

private:
    static bool opensMenu(const QEvent& event) {
        if (event.type() == QEvent::ContextMenu)
            return static_cast<const QContextMenuEvent&>(event).reason() ==
                   QContextMenuEvent::Keyboard;
        if (event.type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(event);
        const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
        return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
               (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    }

    QWidget* window_;
    QWidget* chart_;
};

// Where the focus was before it went into the help panel, so that hiding the
// panel gives it back there rather than to the next control in the tab order.
class HelpFocus : public QObject {
public:
    HelpFocus(QWidget* window, QPlainTextEdit* panel) : QObject(window), panel_(panel) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == panel_ && old && old != panel_ && old->window() == panel_->window())
                before_ = old;
        });
    }

    void giveBackAfter(const std::function<void()>& hide) {
        const bool inPanel = panel_->hasFocus();
        hide();
        if (inPanel && before_ && before_->isVisible() && before_->isEnabled())
            before_->setFocus(Qt::OtherFocusReason);
    }

private:
    QPlainTextEdit* panel_;
    QPointer<QWidget> before_;
};

}  // namespace

void addWindowKeys(const WindowKeys& keys) {
    auto* enterPresses = new EnterPresses(keys.window);
    for (QPushButton* button : keys.buttons) button->installEventFilter(enterPresses);
    for (QPlainTextEdit* field : keys.multiLineFields) field->setTabChangesFocus(true);
    // Seen before any control of the window sees them; ends with the window.
    qApp->installEventFilter(new ChartMenuKeys(keys.window, keys.chart));

    QPushButton* help = keys.help;
    QPlainTextEdit* panel = keys.helpPanel;
    auto* helpFocus = new HelpFocus(keys.window, panel);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), keys.window), &QShortcut::activated,
                     help, [help, panel] {
                         help->click();
                         // The help can be scrolled and read at once.
                         panel->setFocus(Qt::ShortcutFocusReason);
                     });
    const std::function<void()> hideHelp = keys.hideHelp;
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), keys.window),
                     &QShortcut::activated, keys.window,
                     [helpFocus, hideHelp] { helpFocus->giveBackAfter(hideHelp); });
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), keys.window),
                     &QShortcut::activated, keys.window, &QWidget::close);
}

}  // namespace polar
