/*
 * Builds the window's context-menu entries and their window-wide keys, and turns the chart's
 * surface image into clipboard content or a PNG file. addMenuEntry is the common maker.
 * addCopyLineMenu and addChartMenu call it, then switch their widget to show its actions as its
 * context menu. Saving encodes the picture in memory first and then hands the bytes to replaceFile
 * in the chosen folder.
 */
#include "copy_menus.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>

#include "chart_widget.h"
#include "core/file_access.h"
#include "core/message_text.h"

namespace polar {

QAction* addMenuEntry(QWidget* widget, const char* text, const QKeySequence& key,
                      const std::function<void()>& run) {
    auto* action = new QAction(QString::fromUtf8(text), widget);
    // The key works anywhere in the window, so neither the disabled line nor
    // the chart, which take no focus, needs a mouse; the menus show it.
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // With the widget as context object, the connection goes when the widget is destroyed. The
    // action is parented to the widget as well, so neither outlives it.
    QObject::connect(action, &QAction::triggered, widget, run);
    widget->addAction(action);
    return action;
}

void addCopyLineMenu(QWidget* frame, const QLineEdit* line) {
    addMenuEntry(frame, kCopyLine, QKeySequence(Qt::CTRL | Qt::Key_L),
                 [line] { QGuiApplication::clipboard()->setText(line->text()); });
    // A right click on the disabled line reaches its frame.
    frame->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void addChartMenu(ChartWidget* chart) {
    addMenuEntry(chart, kCopyChart, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                 [chart] { QGuiApplication::clipboard()->setImage(chartPicture(*chart)); });
    addMenuEntry(chart, kSaveChart, QKeySequence(Qt::CTRL | Qt::Key_S), [chart] {
        const QString fileName = QFileDialog::getSaveFileName(
            chart->window(), QStringLiteral("Save Chart as PNG"), QStringLiteral("polar.png"),
            QStringLiteral("PNG (*.png)"));
        // An empty name means the dialog was cancelled: nothing is written and no message is
        // shown.
        if (fileName.isEmpty()) return;
        if (const auto reason = saveChartPicture(*chart, fileName)) {
            // The name as the system has it, shown safely.
            const std::string shown =
                printableText(QFile::encodeName(fileName).toStdString(), TextBytes::Utf8);
            QMessageBox::warning(
                chart->window(), chart->window()->windowTitle(),
                QStringLiteral("The chart could not be saved as '%1': %2.")
                    .arg(QString::fromStdString(shown), QString::fromStdString(*reason)));
        }
    });
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QImage chartPicture(ChartWidget& chart) { return chart.surface().image(); }

std::optional<std::string> saveChartPicture(ChartWidget& chart, const QString& fileName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The whole PNG is made in memory before any file is touched, so a picture that cannot be
    // encoded leaves the old file as it was.
    if (!chartPicture(chart).save(&buffer, "PNG")) return "the picture could not be made";
    const std::filesystem::path path(QFile::encodeName(fileName).toStdString());
    // A bare name has no parent path and is written in the current directory. For example,
    // "polar.png" becomes folder "." and name "polar.png", while "/tmp/a.png" becomes "/tmp" and
    // "a.png".
    const auto failure =
        replaceFile(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."),
                    path.filename().string(),
                    std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (failure) return failure->reason;
    return std::nullopt;
}

}  // namespace polar
