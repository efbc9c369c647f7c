// The window used without a mouse: the menus' entries by their keys, the
// chart's menu by the context-menu key, and the help panel by F1 and Esc.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ui/copy_menus.h"
#include "ui/speed_to_fly_window.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

// Written as Alpha.pol before every test, so each window opens with this glider's polar already
// restored; the export line expected at 143 is worked out from it.
const std::string kAlpha = polarFileBytes("Alpha", "90 130 180 0.62 1.05 2.10", "4.5", "0.15");

// The entries of the popup menu that opens within the next moments, each
// with the key the menu shows beside it ("Copy Chart\tCtrl+Shift+C"); the
// menu is closed again.
class PopupCatcher : public QObject {
public:
    // Every 10 ms the timer looks for an active popup menu. When it finds one, it records that
    // menu's entries and closes it. Entries from every menu seen are appended, so two menus in one
    // test give one longer list.
    PopupCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (const QAction* action : menu->actions()) {
                QString entry = action->text();
                // A key is appended only where the menu itself shows one. The text then reads as
                // the user sees it, and it can be compared entry for entry with kChartMenu.
                if (action->isShortcutVisibleInContextMenu() && !action->shortcut().isEmpty())
                    entry += QLatin1Char('\t') + action->shortcut().toString();
                entries_.append(entry);
            }
            // Closing the menu right away returns control to the key press or event that opened
            // it. A second tick cannot record the same menu twice, because it no longer is the
            // active popup.
            menu->close();
        });
        timer_.start();
    }
    const QStringList& entries() const { return entries_; }

private:
    QTimer timer_;
    QStringList entries_;
};

// The chart menu's entries and their keys, in the order shown. The comparison at 118 is exact, so
// renaming, reordering or rekeying an entry means changing this list as well.
const QStringList kChartMenu{
    "Copy Chart\tCtrl+Shift+C", QString::fromUtf8("Save Chart as PNG\u2026\tCtrl+S"),
    QString::fromUtf8("Speed to Fly\u2026\tCtrl+M"), QString::fromUtf8("Glider List\u2026\tCtrl+G"),
    QString::fromUtf8("Polar from Flight Log\u2026\tCtrl+I")};

}  // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMenuKeysOpenTheChartsMenu_data();
    void theMenuKeysOpenTheChartsMenu();
    void aClickStillOpensAFieldsOwnMenu();
    void theExportLineAndTheChartAreCopiedByKeys();
    void theChartIsSavedByKeys();
    void theSpeedToFlyWindowOpensByItsKey();
    void theHelpTakesTheFocusAndGivesItBack_data();
    void theHelpTakesTheFocusAndGivesItBack();
    void theHelpNamesEveryKeyOfTheMenus();

private:
    // A fresh directory for each test, made in init and dropped in cleanup, so files saved by one
    // test never reach the next.
    std::unique_ptr<WorkingDirectory> dir_;
};

void KeyboardOnlyTest::init() {
    // The directory is made first; the two files written next are the ones the window finds when
    // openWindow runs.
    dir_ = std::make_unique<WorkingDirectory>();
    writeFile("Alpha.pol", kAlpha);
    writeFile("frsmark1.dat", " 0 \r\n");
}

void KeyboardOnlyTest::cleanup() { dir_.reset(); }

// Three focused controls times three ways of asking for the menu gives nine rows.
void KeyboardOnlyTest::theMenuKeysOpenTheChartsMenu_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");  // 0: a context menu request from the keyboard
    QTest::addColumn<int>("modifiers");
    for (const char* focus : {"Text1(2)", "Command4", "Text13"}) {
        QTest::addRow("menu key in %s", focus) << focus << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::addRow("Shift+F10 in %s", focus)
            << focus << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        // What the X11 platform sends to the focused control for the menu key.
        QTest::addRow("keyboard request in %s", focus) << focus << 0 << 0;
    }
}

void KeyboardOnlyTest::theMenuKeysOpenTheChartsMenu() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto form = openWindow();
    QVERIFY(form);
    auto* target = form->findChild<QWidget*>(focus);
    target->setFocus();
    QVERIFY(target->hasFocus());
    PopupCatcher popup;
    // A key of 0 marks the third row kind: instead of a key press, a context-menu event is sent
    // straight to the control.
    if (key != 0) {
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        // The event carries the Keyboard reason, a position 2,2 inside the control and the same
        // point mapped to the screen.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                  target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &request);
    }
    // Compared at once, with no waiting. The catcher must already have seen the menu while the key
    // or event was being handled.
    QCOMPARE(popup.entries(), kChartMenu);
    // The window keeps its focus where it was (given back once the window is
    // active again, which a test platform without a window manager may delay).
    QCOMPARE(form->focusWidget(), target);
}

// A Mouse-reason event on a point field must open that field's own menu, not the chart's. The wait
// allows for the menu opening later, and none of the five chart entries may be in it.
void KeyboardOnlyTest::aClickStillOpensAFieldsOwnMenu() {
    auto form = openWindow();
    QVERIFY(form);
    QLineEdit* v2 = field(*form, "Text1(2)");
    PopupCatcher popup;
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), v2->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(v2, &click);
    QTRY_VERIFY(!popup.entries().isEmpty());
    for (const QString& entry : kChartMenu) QVERIFY(!popup.entries().contains(entry));
}

void KeyboardOnlyTest::theExportLineAndTheChartAreCopiedByKeys() {
    auto form = openWindow();
    QVERIFY(form);
    // The restored polar: Alpha, 40.3 at 90 km/h (worked out in desktop_window_test).
    QLineEdit* v1 = field(*form, "Text1(1)");
    v1->setFocus();
    // Cleared first, so an export line left on the clipboard earlier cannot make the comparison
    // pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(v1, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Alpha,-.00011389, .01430556,-.985,4.5,0.15,40.3@90"));
    QCOMPARE(v1->text(), QString("90"));  // nothing typed into the field

    // The curve is drawn before the picture is taken. The copied image must then equal what the
    // chart shows, not an empty chart.
    QTest::keyClick(button(*form, "Command2"), Qt::Key_Return);  // draws the first curve
    // Both pictures are converted to RGB32, so a difference in pixel format alone cannot fail the
    // comparison.
    const QImage shown = chart(*form)->surface().image().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(v1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
}

void KeyboardOnlyTest::theChartIsSavedByKeys() {
    auto form = openWindow();
    QVERIFY(form);
    QTest::keyClick(button(*form, "Command2"), Qt::Key_Return);
    const QImage shown = chart(*form)->surface().image().convertToFormat(QImage::Format_RGB32);
    // The file name has a space in it, and it lies in the test's own directory.
    const QString target = QDir(dir_->path()).filePath("by keys.png");
    bool asked = false;
    QTimer timer;
    timer.setInterval(10);
    // The save dialog is modal, so this timer answers it while it waits. It picks the target file
    // and accepts through the meta-object, and asked records that a dialog was seen at all.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    timer.start();
    QTest::keyClick(field(*form, "Text12"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(asked);
    // The PNG is read back from disk; a null image means nothing was written there.
    QImage saved(target);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);
}

void KeyboardOnlyTest::theSpeedToFlyWindowOpensByItsKey() {
    auto form = openWindow();
    QVERIFY(form);
    // Ctrl+M is sent to Text4. Any focused control of the window must reach the shortcut.
    QTest::keyClick(field(*form, "Text4"), Qt::Key_M, Qt::ControlModifier);
    QWidget* opened = nullptr;
    // The Speed to Fly window is found by its title among the visible top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "Speed to Fly") opened = window;
    }
    QVERIFY(opened);
}

// One row for each kind of control the focus can start in: a field, a button, the table and the
// list.
void KeyboardOnlyTest::theHelpTakesTheFocusAndGivesItBack_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a point field") << "Text1(2)";
    QTest::newRow("a button") << "Command4";
    QTest::newRow("the table") << "Text13";
    QTest::newRow("the list") << "SuchErgebnis";
}

void KeyboardOnlyTest::theHelpTakesTheFocusAndGivesItBack() {
    QFETCH(QString, focus);
    auto form = openWindow();
    QVERIFY(form);
    auto* start = form->findChild<QWidget*>(focus);
    start->setFocus();
    // The widget that really holds the focus is kept, not start. Focus set on a control may land
    // on one of its children, and the checks at 218 and 222 compare against this one.
    QWidget* before = QApplication::focusWidget();
    QPlainTextEdit* help = textArea(*form, "Text5");

    // F1 must both show the help and move the focus into it.
    QTest::keyClick(before, Qt::Key_F1);
    QVERIFY(help->isVisible());
    QVERIFY(help->hasFocus());
    // The help scrolls by the keyboard: its text is longer than the panel.
    QCOMPARE(help->verticalScrollBar()->value(), 0);
    QTest::keyClick(help, Qt::Key_PageDown);
    QVERIFY(help->verticalScrollBar()->value() > 0);

    // F1 again keeps the place to go back to.
    QTest::keyClick(help, Qt::Key_F1);
    QVERIFY(help->hasFocus());
    // Esc hides the help and puts the focus back where F1 was pressed, even after the second F1 at
    // 214.
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(help->isHidden());
    QCOMPARE(QApplication::focusWidget(), before);

    // Esc where the help is not shown leaves the focus alone.
    QTest::keyClick(before, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), before);
}

void KeyboardOnlyTest::theHelpNamesEveryKeyOfTheMenus() {
    auto form = openWindow();
    QVERIFY(form);
    // Every key the menus use, and the ones this file presses, must be named word for word in the
    // built-in help.
    const QString help = QString::fromLatin1(builtInHelpText());
    QStringList keyed;
    // The actions of Frame1 and then Picture1, in that order. Each must have a shortcut, and a
    // failure names the action's text.
    for (const char* owner : {"Frame1", "Picture1"}) {
        for (const QAction* action : form->findChild<QWidget*>(owner)->actions()) {
            QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
            keyed.append(action->shortcut().toString());
        }
    }
    // Ctrl+L comes first, then the chart's five keys in the order of kChartMenu.
    QCOMPARE(keyed,
             QStringList({"Ctrl+L", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+M", "Ctrl+G", "Ctrl+I"}));
    // Shift+F10, F1 and Esc have no action of their own, so they are added to the list by hand.
    // Each key is looked for in the text form that QKeySequence::toString gives.
    for (const QString& key : keyed + QStringList{"Shift+F10", "F1", "Esc"})
        QVERIFY2(help.contains(key), qPrintable(key));
}

QTEST_MAIN(KeyboardOnlyTest)
#include "keyboard_only_test.moc"
