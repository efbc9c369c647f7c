// A temporary working directory with polar files, for window tests.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <string>

#include "support/files.h"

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

}  // namespace polar::testing
