// The composed calculations for a caller without a window give the same
// bytes that the window's procedures write, for every example polar.
#include <QtTest>

#include <filesystem>
#include <variant>

#include "core/picked_polar.h"
#include "diagram/chart_pixels.h"
#include "library/polar_file.h"
#include "procedure_support.h"
#include "ui/window_procedures.h"

using namespace polar;
using namespace polar::testing;

// Drives the window's procedures through WindowProcedures with a bare drawing surface and recorded
// messages, and compares their files with the composed calculations.
class ComposedCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void sameBytesAsTheWindow_data();
    void sameBytesAsTheWindow();
};

// Adds one row for each example polar, each separator and each of three new wing loadings: a plain
// one, one with a comma, and zero.
void ComposedCalculationTest::sameBytesAsTheWindow_data() {
    QTest::addColumn<QString>("polarFile");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("newWingLoading");
    int examples = 0;
    for (const auto& item : std::filesystem::directory_iterator(GLIMRA_EXAMPLES)) {
        if (item.path().extension() != ".pol") continue;
        ++examples;
        const QString file = QString::fromStdString(item.path().string());
        const QString name = QString::fromStdString(item.path().stem().string());
        for (char separator : {'.', ','}) {
            for (const char* loading : {"40", "27,5", "0"}) {
                QTest::newRow(qPrintable(QString("%1 %2 %3").arg(name).arg(separator).arg(loading)))
                    << file << separator << QString(loading);
            }
        }
    }
    // Without this check an empty examples folder would give no rows and pass.
    QVERIFY2(examples > 0, "no example polars found");
}

void ComposedCalculationTest::sameBytesAsTheWindow() {
    QFETCH(QString, polarFile);
    QFETCH(char, separator);
    QFETCH(QString, newWingLoading);
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // The fresh temporary folder holds only polar.pol, and the procedures write their files into
    // it.
    std::filesystem::copy_file(polarFile.toStdString(), folder / "polar.pol");
    DrawingSurface surface(kChartSize);
    RecordedMessages messages;
    WindowProcedures procedures(surface, messages, folder, separator);
    // Form_Load runs first, as it would on a start, before any click.
    procedures.Form_Load();

    // Picking the polar.
    procedures.SuchErgebnis_Click(0);
    const auto record =
        std::get<PolarRecord>(readPolarFile(folder / "polar.pol", NumberLines::AsText));
    const FitOutcome picked = pickPolar(record, separator);
    QVERIFY(std::holds_alternative<FitResult>(picked));
    const FitResult& fit = std::get<FitResult>(picked);
    QCOMPARE(readBytes(folder / "tabtext.dat"), fit.table.tableBytes);
    QCOMPARE(readBytes(folder / "pol.lst"), fit.table.listBytes);
    QCOMPARE(readBytes(folder / "ferlo_line.txt"), fit.exportBytes);
    QCOMPARE(procedures.fields().text(FieldId::Text9), fit.exportLine);

    // Then "Set Wing Loading" with a new wing loading typed in.
    procedures.fields().load(FieldId::Text12, newWingLoading.toStdString());
    // The window rescales the picked polar at the typed wing loading. rescalePickedPolar does the
    // same from the record and the typed text.
    procedures.Command4_Click();
    const EntryOutcome rescaled =
        rescalePickedPolar(record, newWingLoading.toStdString(), separator);
    // Where the composed rescale stops, the only reason accepted is an unusable wing loading, and
    // the window must have left the pick's files in place.
    if (const auto* stop = std::get_if<NoResult>(&rescaled)) {
        QCOMPARE(stop->reason, StopReason::WingLoadingUnusable);
        // The window changed nothing: the files are still those of the pick.
        QCOMPARE(readBytes(folder / "tabtext.dat"), fit.table.tableBytes);
        QCOMPARE(readBytes(folder / "pol.lst"), fit.table.listBytes);
        return;
    }
    const EntryResult& entry = std::get<EntryResult>(rescaled);
    // A completed rescale must change the list, match the window's files and show no message.
    QVERIFY(entry.table.listBytes != fit.table.listBytes);
    QCOMPARE(readBytes(folder / "tabtext.dat"), entry.table.tableBytes);
    QCOMPARE(readBytes(folder / "pol.lst"), entry.table.listBytes);
    QVERIFY(messages.texts.empty());
}

QTEST_MAIN(ComposedCalculationTest)
#include "composed_calculation_test.moc"
