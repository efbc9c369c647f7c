// A temporary working directory with polar files, the window opened in it,
// and its controls found by their names, for window tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>

#include "support/files.h"
#include "ui/chart_widget.h"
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

}  // namespace polar::testing
