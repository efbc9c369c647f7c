// The part of --log-polar that is the program's own, without its start-up:
// one log of an hour at one fix a second parsed, its glides found (with the
// wind of its circles, as the mode does for a log without airspeed), and
// both read from a file; then a season of such logs on every core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/freed_memory.h"
#include "hour_flight.h"
#include "library/igc_file.h"
#include "library/igc_track.h"
#include "library/log_glides.h"

namespace {

using polar::AirspeedChoice;

// A fresh folder of the benchmark's own, removed with all it holds.
class Folder {
public:
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("glimra-log-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void parseLog(benchmark::State& state) {
    const std::string bytes = polar::bench::hourFlightLog(1);
    for (auto _ : state) benchmark::DoNotOptimize(polar::parseIgcFile(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}
BENCHMARK(parseLog);

void findGlides(benchmark::State& state) {
    const auto log = std::get<polar::IgcLog>(polar::parseIgcFile(polar::bench::hourFlightLog(1)));
    for (auto _ : state) benchmark::DoNotOptimize(polar::glidesOfLog(log, AirspeedChoice::Auto));
}
BENCHMARK(findGlides);

void readParseAndFindGlides(benchmark::State& state) {
    const Folder dir;
    const std::filesystem::path file = dir / "flight.igc";
    std::ofstream(file, std::ios::binary) << polar::bench::hourFlightLog(1);
    polar::ReadBuffer buffer;
    for (auto _ : state) {
        const auto read = polar::readIgcFile(file, buffer);
        benchmark::DoNotOptimize(
            polar::glidesOfLog(std::get<polar::IgcLog>(read), AirspeedChoice::Auto));
    }
}
BENCHMARK(readParseAndFindGlides);

// 200 logs, as the yardstick reads them, on one thread and on every core.
void seasonOfLogs(benchmark::State& state) {
    const Folder dir;
    std::vector<std::string> files;
    for (int i = 0; i < 200; ++i) {
        files.push_back((dir / ("flight-" + std::to_string(i) + ".igc")).string());
        std::ofstream(files.back(), std::ios::binary) << polar::bench::hourFlightLog(i);
    }
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(polar::glidesOfLogs(files, AirspeedChoice::Auto, threads));
}
BENCHMARK(seasonOfLogs)
    ->Arg(1)
    ->Arg(static_cast<long>(std::max(1U, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// As --log-polar does before its logs.
int main(int argc, char** argv) {
    polar::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
