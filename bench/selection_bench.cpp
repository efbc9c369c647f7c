// The work of one selection without the window (read the polar file, fit,
// table, the three result files) and one plot into the chart image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <variant>

#include "core/calculation.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/text_file.h"
#include "diagram/curves.h"
#include "library/catalogue.h"
#include "library/polar_file.h"
#include "ui/calculation_procedures.h"
#include "ui/window_procedures.h"

namespace {

// The same nine CRLF-ended lines as the layout floor's polar, under the name Racer; both
// benchmarks below start from them.
const char* const kPolar = "Racer\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";

// The folder and its Racer.pol are made once, outside the timed loop; each round then does a whole
// selection in it, so the result files are written over again every time.
void selection(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    std::ofstream(folder / "Racer.pol", std::ios::binary) << kPolar;
    for (auto _ : state) {
        polar::writeRememberedIndex(folder, 0);
        const auto read = polar::readPolarFile(folder / "Racer.pol", polar::NumberLines::AsText);
        const auto& record = std::get<polar::PolarRecord>(read);
        polar::WindowFields fields;
        fields.setText(polar::Text1(1), record.v1Text);
        fields.setText(polar::Text1(2), record.v2Text);
        fields.setText(polar::Text1(3), record.v3Text);
        fields.setText(polar::Text2(1), record.w1Text);
        fields.setText(polar::Text2(2), record.w2Text);
        fields.setText(polar::Text2(3), record.w3Text);
        fields.setText(polar::Text7(1), record.modelText);
        fields.setText(polar::Text7(2), record.weightText);
        fields.setText(polar::Text7(3), record.areaText);
        // Dereferenced unchecked, so the record's weight and area texts must give a wing loading.
        const double wingLoad = *polar::wingLoading(record.weightText, record.areaText);
        fields.setText(polar::FieldId::Text12, polar::numberText(wingLoad));
        const polar::FitOutcome outcome = polar::pickPolar(record, '.');
        // DoNotOptimize keeps the result, so the calculation and its file writing are not dropped.
        benchmark::DoNotOptimize(polar::Berechnung(fields, outcome, {folder, '.'}));
    }
}
BENCHMARK(selection)->Unit(benchmark::kMicrosecond);

// The same calculation with the files kept in memory: what the file system adds is left out.
void calculation(benchmark::State& state) {
    for (auto _ : state) {
        const auto read = polar::parsePolarFile(kPolar, polar::NumberLines::AsText);
        const auto& record = std::get<polar::PolarRecord>(read);
        // Only the parse and the fit are timed here; no window fields are filled and no result
        // file is written.
        benchmark::DoNotOptimize(polar::pickPolar(record, '.'));
    }
}
BENCHMARK(calculation)->Unit(benchmark::kMicrosecond);

void plot(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    polar::WindowFields fields;
    for (int i = 1; i <= 3; ++i) {
        // Speeds 100, 150 and 200 (50 + 50 × 1, 2, 3) with the sinks of kPolar.
        fields.load(polar::Text1(i), std::to_string(50 + 50 * i));
        fields.load(polar::Text2(i), i == 1 ? "0.64" : i == 2 ? "1.26" : "2.55");
    }
    // Run once, before timing, so that the speed-sink list file exists in the folder for every
    // round to read.
    polar::Berechnung(fields, polar::calculateFromPoints(polar::polarTextsOf(fields), 1, '.'),
                      {folder, '.'});
    polar::DrawingSurface surface(QSize(839, 302));
    for (auto _ : state) {
        // Each round reads and parses the list file anew, then draws it as curve 1, so the time
        // covers the read as well as the drawing.
        const auto pairs = polar::readSpeedSinkList(
            *polar::readFileBytes(folder / polar::kSpeedSinkListFile, polar::kSpeedSinkListLimit),
            16);
        polar::graph(surface, *pairs, 1, polar::curveLegend(" 50", ""));
    }
}
BENCHMARK(plot)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before the QGuiApplication is made, which picks its platform then; drawing into the
    // image needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
