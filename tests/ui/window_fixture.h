// A temporary working directory with polar files, the window opened in it,
// its controls found by their names, and the colours it shows, for window
// tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "support/files.h"
#include "ui/chart_widget.h"
#include "ui/fixed_colours.h"
#include "ui/form1.h"

namespace polar::testing {

// Files of the working directory by their Qt names.
inline void writeFile(const QString& name, const std::string& bytes) {
    writeBytes(QFile::encodeName(name).toStdString(), bytes);
}

inline std::string readFile(const QString& name) {
    if (!QFileInfo(name).isFile()) return "<missing>";
    return readBytes(QFile::encodeName(name).toStdString());
}

// Moves into a fresh directory for one test and back out after it.
class WorkingDirectory {
public:
    WorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Closes the message boxes that appear while it lives and keeps their texts.
class MessageCatcher : public QObject {
public:
    MessageCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_.append(box->text());
                box->accept();
            }
        });
        timer_.start();
    }
    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

// The window as the program opens it in the working directory, after its
// start-up, not yet shown.
inline std::unique_ptr<Form1> makeWindow() {
    auto start = std::make_unique<WindowStart>(std::filesystem::path("."), '.');
    runStartUp(*start);
    return std::make_unique<Form1>(std::move(start), [] {});
}

// How far openWindow goes with the window it shows.
enum class Shown {
    Exposed,    // on the screen
    Activated,  // on the screen, and asked to be the active window
    Active,     // on the screen and the active window
};

// The window of makeWindow shown; null when it does not get as far as
// `shown` within the toolkit's waiting time.
inline std::unique_ptr<Form1> openWindow(Shown shown = Shown::Active) {
    auto form = makeWindow();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    if (shown == Shown::Exposed) return form;
    QApplication::setActiveWindow(form.get());
    if (shown == Shown::Active && !QTest::qWaitForWindowActive(form.get())) return nullptr;
    return form;
}

// The window's controls by their names, "Text1(2)", "Command4" and so on.
inline QLineEdit* field(const QWidget& form, const char* name) {
    return form.findChild<QLineEdit*>(QLatin1String(name));
}
inline QPlainTextEdit* textArea(const QWidget& form, const char* name) {
    return form.findChild<QPlainTextEdit*>(QLatin1String(name));
}
inline QPushButton* button(const QWidget& form, const char* name) {
    return form.findChild<QPushButton*>(QLatin1String(name));
}
inline QComboBox* polarList(const QWidget& form) {
    return form.findChild<QComboBox*>(QStringLiteral("SuchErgebnis"));
}
inline ChartWidget* chart(const QWidget& form) {
    return form.findChild<ChartWidget*>(QStringLiteral("Picture1"));
}

// A dark desktop theme: light text on dark grounds.
inline QPalette darkPalette() {
    QPalette palette;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

// The contrast of the pixel that stands out most against the image's most
// frequent colour, a control's background: the cores of its glyphs, or its
// arrow.
inline double strongestContrast(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it->second > most->second) most = it;
    }
    double best = 1;
    for (const auto& [rgb, count] : counts)
        best = std::max(best, contrastRatio(QColor::fromRgb(rgb), QColor::fromRgb(most->first)));
    return best;
}

}  // namespace polar::testing
