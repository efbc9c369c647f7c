#include "copy_menus.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>

#include "chart_widget.h"

namespace polar {

void addCopyLineMenu(QWidget* frame, const QLineEdit* line) {
    auto* copy = new QAction(QString::fromUtf8(kCopyLine), frame);
    QObject::connect(copy, &QAction::triggered, frame,
                     [line] { QGuiApplication::clipboard()->setText(line->text()); });
    frame->addAction(copy);
    // A right click on the disabled line reaches its frame.
    frame->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void addChartMenu(ChartWidget* chart) {
    auto* copy = new QAction(QString::fromUtf8(kCopyChart), chart);
    QObject::connect(copy, &QAction::triggered, chart,
                     [chart] { QGuiApplication::clipboard()->setImage(chartPicture(*chart)); });
    auto* save = new QAction(QString::fromUtf8(kSaveChart), chart);
    QObject::connect(save, &QAction::triggered, chart, [chart] {
        const QString fileName = QFileDialog::getSaveFileName(
            chart->window(), QStringLiteral("Save Chart as PNG"), QStringLiteral("polar.png"),
            QStringLiteral("PNG (*.png)"));
        if (fileName.isEmpty()) return;
        if (!saveChartPicture(*chart, fileName)) {
            QMessageBox::warning(
                chart->window(), chart->window()->windowTitle(),
                QStringLiteral("The chart could not be saved as '%1'.").arg(fileName));
        }
    });
    chart->addAction(copy);
    chart->addAction(save);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QImage chartPicture(ChartWidget& chart) { return chart.surface().image(); }

bool saveChartPicture(ChartWidget& chart, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!chartPicture(chart).save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace polar
