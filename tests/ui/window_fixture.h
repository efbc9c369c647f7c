// A temporary working directory with polar files, for window tests.
#pragma once

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <string>

namespace polar::testing {

inline std::string polarFileBytes(const std::string& model, const std::string& points,
                                  const std::string& weight, const std::string& area) {
    // `points` holds V1 V2 V3 W1 W2 W3 separated by blanks.
    std::string bytes = model + "\r\n";
    std::size_t start = 0;
    while (start < points.size()) {
        const std::size_t end = std::min(points.find(' ', start), points.size());
        bytes += points.substr(start, end - start) + "\r\n";
        start = end + 1;
    }
    return bytes + weight + "\r\n" + area + "\r\n";
}

inline void writeFile(const QString& name, const std::string& bytes) {
    std::ofstream(QFile::encodeName(name).toStdString(), std::ios::binary) << bytes;
}

inline std::string readFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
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
