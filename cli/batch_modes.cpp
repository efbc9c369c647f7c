#include "batch_modes.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "chart_mode.h"
#include "command_files.h"
#include "compare_mode.h"
#include "convert_mode.h"
#include "core/air_density.h"
#include "core/calculation.h"
#include "core/file_access.h"
#include "core/flown_polar.h"
#include "core/held_text.h"
#include "core/interruption.h"
#include "core/measured_fit.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/polar_figures.h"
#include "core/speed_limit.h"
#include "core/speed_table.h"
#include "core/stop_message.h"
#include "core/text_file.h"
#include "core/version.h"
#include "export_abc_mode.h"
#include "export_plr_mode.h"
#include "final_glide_text.h"
#include "fit_mode.h"
#include "flight_chart_mode.h"
#include "glider_modes.h"
#include "library/catalogue.h"
#include "library/model_name.h"
#include "library/new_polar_file.h"
#include "library/plr_file.h"
#include "library/polar_document.h"
#include "library/polar_file.h"
#include "log_polar_mode.h"
#include "speed_card.h"
#include "speed_ring_mode.h"
#include "speed_to_fly_text.h"
#include "summary_table.h"

namespace polar {
namespace {

// A bound far above any real glide-computer polar file.
constexpr std::size_t kPlrFileLimit = 1 << 20;

class Batch {
public:
    Batch(BatchOutput& output, char decimalSeparator)
        : output_(output), decimalSeparator_(decimalSeparator) {}

    int status() const { return output_.anyFileFailed() ? kSomeFileFailed : kAllWell; }

    void problem(const std::string& file, const std::string& reason) {
        output_.fileProblem(file, reason);
    }

    // The nine texts of a polar file, or nothing after saying why.
    std::optional<PolarRecord> polar(const std::string& file) {
        auto read = polarWithLimits(file);
        if (!read) return std::nullopt;
        return std::move(read->record);
    }

    // The same with the limits the file knows.
    std::optional<ReadPolar> polarWithLimits(const std::string& file) {
        auto read = readAnyPolar(file, buffer_);
        if (auto* polar = std::get_if<ReadPolar>(&read)) return std::move(*polar);
        problem(file, std::get<std::string>(read));
        return std::nullopt;
    }

    template <typename Result>
    const Result* result(const std::string& file, const std::variant<Result, NoResult>& outcome) {
        if (const auto* stop = std::get_if<NoResult>(&outcome)) {
            problem(file, stopMessage(*stop));
            return nullptr;
        }
        return &std::get<Result>(outcome);
    }

    void exportLines(const std::vector<std::string>& files) {
        // Once the list cannot be written, the rest of it is no use.
        for (auto file = files.begin(); file != files.end() && output_.ok(); ++file) {
            auto record = polar(*file);
            if (!record) continue;
            // The picked polar's checks and the export line, without its table.
            const auto outcome = checkPickedPolar(*record);
            if (const CheckedFit* fit = result(*file, outcome)) {
                // A comma in the name would add a field to the record.
                record->modelText = recordFieldName(record->modelText);
                output_.write(
                    exportLineOf(*record, *fit, shownCoefficients(fit->polar), decimalSeparator_));
                output_.write(kLineEnd);
            }
        }
    }

    void table(const std::string& file, const std::optional<std::string>& wingLoading,
               const FlightOptions& options) {
        const auto record = polar(file);
        if (!record) return;
        if (wingLoading) {
            // "Set Wing Loading" after the pick, as the window moves it.
            const auto outcome = rescalePickedPolar(*record, *wingLoading, decimalSeparator_);
            if (const EntryResult* entry = result(file, outcome))
                output_.write(spacedTableBytes(entry->table.rows));
            return;
        }
        const auto outcome = pickPolar(*record, decimalSeparator_);
        const FitResult* fit = result(file, outcome);
        if (!fit) return;
        const auto mass = massAskedFor(options, polarWeight(*record));
        if (!mass && options.bugs == 0) {
            output_.write(spacedTableBytes(fit->table.rows));
            return;
        }
        // The flown polar on the picked polar's road: its coefficients at
        // full precision, tabulated from 60 to 300 km/h, so that at the
        // file's own weight the table is the plain one, byte for byte.
        const FlownPolar own{fit->polar, polarWeight(*record), fit->speeds};
        const auto moved = flownAt(own, mass, options.bugs);
        if (const auto* refused = std::get_if<NoMassMove>(&moved)) {
            problem(file, noMassMoveText(*refused));
            return;
        }
        const auto rows = fittedSpeedTable(std::get<FlownPolar>(moved).polar, 1, decimalSeparator_);
        if (const auto* stop = std::get_if<TableStop>(&rows)) {
            problem(file, stopMessage(noResultOf(*stop)));
            return;
        }
        output_.write(spacedTableBytes(std::get<std::vector<SpeedRow>>(rows)));
    }

    // The polar of `file` as flown with `options`, or nothing after saying why.
    std::optional<FlownPolar> flown(const std::string& file, const PolarRecord& record,
                                    const CheckedFit& fit, const FlightOptions& options) {
        const double weight = polarWeight(record);
        const FlownPolar own{fit.polar, weight, fit.speeds};
        auto moved = flownAt(own, massAskedFor(options, weight), options.bugs);
        if (const auto* refused = std::get_if<NoMassMove>(&moved)) {
            problem(file, noMassMoveText(*refused));
            return std::nullopt;
        }
        return std::get<FlownPolar>(std::move(moved));
    }

    void speedToFly(const std::vector<std::string>& files, const FlightOptions& options, bool csv) {
        if (csv) output_.write(speedToFlyCsvHeader());
        bool first = true;
        // Once the results cannot be written, the rest of them is no use.
        for (auto file = files.begin(); file != files.end() && output_.ok(); ++file) {
            const auto read = polarWithLimits(*file);
            if (!read) continue;
            const PolarRecord* record = &read->record;
            const auto outcome = checkPickedPolar(*record);
            const CheckedFit* fit = result(*file, outcome);
            if (!fit) continue;
            const auto flying = flown(*file, *record, *fit, options);
            if (!flying) continue;
            warnAboutLimits(*file, read->limits, options, flying->mass);
            auto table = speedToFlyTableWithin(*flying, tableSettings(options),
                                               flightAirOf(options), read->limits.maxSpeed);
            if (const auto* none = std::get_if<NoSpeedToFly>(&table)) {
                problem(*file, noSpeedToFlyText(*none));
                continue;
            }
            const SpeedToFlyReport report{utf8OfHeldText(record->modelText), flying->mass,
                                          wingLoadingAt(flying->mass, record->areaText),
                                          std::get<std::vector<SpeedToFlyRow>>(std::move(table))};
            if (csv) {
                output_.write(speedToFlyCsv(report, options));
            } else {
                if (!first) output_.write("\n");
                output_.write(speedToFlyText(report, options, decimalSeparator_));
                first = false;
            }
        }
    }

    void finalGlides(const std::vector<std::string>& files, const FlightOptions& options,
                     const GlideOptions& task, bool csv) {
        if (csv) output_.write(finalGlideCsvHeader());
        const Units units = options.units;
        const double sigma = densityRatioOf(options);
        const double macCready = options.macCready.empty() ? 0 : options.macCready.front();
        const FinalGlideTask glideTask{task.distance * 1000,
                                       task.height,
                                       speedFrom(units, task.wind),
                                       macCready,
                                       verticalSpeedFrom(units, options.airmass),
                                       task.safety,
                                       std::nullopt};  // each file's own
        bool first = true;
        for (auto file = files.begin(); file != files.end() && output_.ok(); ++file) {
            const auto read = polarWithLimits(*file);
            if (!read) continue;
            const PolarRecord* record = &read->record;
            const auto outcome = checkPickedPolar(*record);
            const CheckedFit* fit = result(*file, outcome);
            if (!fit) continue;
            const auto flying = flown(*file, *record, *fit, options);
            if (!flying) continue;
            FinalGlideTask fileTask = glideTask;
            if (const auto vne = read->limits.maxSpeed) fileTask.maxSpeed = trueSpeed(*vne, sigma);
            const auto glide = finalGlide(atDensity(flightPolar(flying->polar), sigma), fileTask);
            if (const auto* none = std::get_if<NoSpeedToFly>(&glide)) {
                problem(*file, noSpeedToFlyText(*none));
                continue;
            }
            const FinalGlide& flight = std::get<FinalGlide>(glide);
            const double indicatedKmh =
                speedIn(SpeedUnit::KilometresPerHour, indicatedSpeed(flight.speed, sigma));
            const FinalGlideReport report{utf8OfHeldText(record->modelText),
                                          flying->mass,
                                          wingLoadingAt(flying->mass, record->areaText),
                                          fileTask,
                                          sigma,
                                          flight,
                                          beyondThePoints(*flying, indicatedKmh)};
            if (csv) {
                output_.write(finalGlideCsv(report, options));
            } else {
                if (!first) output_.write("\n");
                output_.write(finalGlideText(report, options, decimalSeparator_));
                first = false;
            }
        }
    }

    void summary(const std::vector<std::string>& files, bool csv, const FlightOptions& options) {
        std::vector<SummaryRow> rows;
        bool ownMass = true;  // every polar at its file's weight
        for (const std::string& file : files) {
            const auto read = polarWithLimits(file);
            if (!read) continue;
            const PolarRecord* record = &read->record;
            const auto outcome = checkPickedPolar(*record);
            const CheckedFit* fit = result(file, outcome);
            if (!fit) continue;
            const auto flying = flown(file, *record, *fit, options);
            if (!flying) continue;
            warnAboutLimits(file, read->limits, options, flying->mass);
            noteMinimumSinkBelowPoints(file, *fit);
            ownMass = ownMass && flying->mass == polarWeight(*record);
            // pickPolar has checked that the wing loading is a number. It
            // is rounded once, where it is written, as every output rounds
            // it: never first to the window's field.
            const double loading = wingLoadingAt(flying->mass, record->areaText);
            const ShownCoefficients shown = shownCoefficients(flying->polar);
            rows.push_back({utf8OfHeldText(record->modelText), loading, trimBlanks(shown.texts[0]),
                            trimBlanks(shown.texts[1]), trimBlanks(shown.texts[2]),
                            polarFigures(flying->polar)});
        }
        output_.write(csv ? summaryCsv(rows)
                          : summaryText(rows, decimalSeparator_,
                                        appliedText(options, ownMass, decimalSeparator_)));
    }

    void import(const std::vector<std::string>& files) {
        // A file made but not named on the output is reported as the write
        // error; no further file is made.
        for (auto file = files.begin(); file != files.end() && output_.ok(); ++file)
            importPlr(*file);
    }

private:
    // Says on standard error where the polar's minimum sink lies below its
    // slowest point, as --fit and --log-polar warn: a mass, ballast or bugs
    // move the points and the minimum alike, so the file's own polar tells.
    void noteMinimumSinkBelowPoints(const std::string& file, const CheckedFit& fit) {
        MeasuredFit measured;
        measured.polar = fit.polar;
        measured.lowestSpeed = *std::min_element(fit.speeds.begin(), fit.speeds.end());
        measured.highestSpeed = *std::max_element(fit.speeds.begin(), fit.speeds.end());
        const auto figures = polarFigures(fit.polar);
        if (figures.minSink && figures.minSink->speed < measured.lowestSpeed &&
            minimumSinkExtrapolated(measured))
            output_.fileNote(file, "note: minimum sink below the points: fitted, not measured");
    }

    // Says on standard error where the options fly the polar beyond what its
    // file allows; it is flown all the same.
    void warnAboutLimits(const std::string& file, const PolarLimits& limits,
                         const FlightOptions& options, double mass) {
        for (const std::string& warning : limitWarnings(limits, options.ballast, mass))
            output_.fileNote(file, warning);
    }

    // Makes NAME.pol beside the .plr file `file` and names it on the output
    // at once, or says why not.
    void importPlr(const std::string& file) {
        const std::filesystem::path path(file);
        const auto read = readRegularFile(path, kPlrFileLimit);
        if (const auto* unread = std::get_if<ReadFailure>(&read)) {
            problem(file, readFailureText(*unread));
            return;
        }
        const auto parsed = parsePlrFile(std::get<std::string>(read));
        if (const auto* refused = std::get_if<PlrProblem>(&parsed)) {
            problem(file, refused->reason);
            return;
        }
        const std::string stem = path.stem().string();
        const std::string name = stem + ".pol";
        const std::filesystem::path folder =
            path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        const PlrPolar& plr = std::get<PlrPolar>(parsed);
        // The name the file carries (an LK8000 header's, or the one that
        // --export-plr wrote), else the file's own.
        const PolarRecord record =
            polarRecordOf(plr, modelNameOf(plr.modelName.empty() ? stem : plr.modelName));
        const auto bytes = newPolarFileBytes(record);
        if (const auto* refused = std::get_if<PolarFileRefusal>(&bytes)) {
            problem(file, refusedPolarFileMessage(name, *refused));
            return;
        }
        const auto named = [&] {
            output_.write((path.parent_path() / name).string() + "\n");
            output_.flush();
        };
        if (const auto failure = createNewFile(folder, name, std::get<std::string>(bytes), named))
            problem(file, newFileFailureMessage(*failure, folder));
    }

    BatchOutput& output_;
    char decimalSeparator_;
    ReadBuffer buffer_;  // every polar file is read into it in turn
};

// True for the modes that make files.
bool makesFiles(const Command& command) {
    switch (command.mode) {
        case Mode::Import:
        case Mode::ExportPlr:
        case Mode::Convert:
        case Mode::GliderPolar:
        case Mode::Chart:
        case Mode::SpeedCard:
        case Mode::FlightChart: return true;
        // With --csv the ring's marks are printed and no file is made.
        case Mode::SpeedRing: return !command.csv;
        case Mode::Fit:
        case Mode::LogPolar: return command.fitOutput.has_value() || !command.picture.empty();
        case Mode::Compare: return !command.compare.output.empty();
        default: return false;
    }
}

// Runs the command's mode without ending the output.
int runMode(const Command& command, BatchOutput& output, char decimalSeparator) {
    // Ctrl+C or SIGTERM leave no temporary file, and no new file unnamed.
    if (makesFiles(command)) removeUnfinishedFileOnInterruption();
    Batch batch(output, decimalSeparator);
    // Nothing is read or written once an output would put itself over an input.
    if (const auto clash = outputAmongInputs(command)) {
        output.message("glimra: " + *clash);
        return kUsageError;
    }
    // The window's rule for a new wing loading, checked before any file is read.
    if (command.wingLoading && !typedWingLoading(*command.wingLoading)) {
        output.message("glimra: the wing loading '" + *command.wingLoading +
                       "' must be a number above 0");
        return kUsageError;
    }
    switch (command.mode) {
        case Mode::Help: output.write(usageText()); return kAllWell;
        case Mode::Version: output.write(versionText()); return kAllWell;
        case Mode::UsageError:
        case Mode::Window:
            output.message("glimra: " + command.usageError);
            output.message("Try 'glimra --help' for more information.");
            return kUsageError;
        case Mode::ExportLine: batch.exportLines(command.files); break;
        case Mode::Table:
            batch.table(command.files.front(), command.wingLoading, command.flight);
            break;
        case Mode::Summary: batch.summary(command.files, command.csv, command.flight); break;
        case Mode::SpeedToFly: batch.speedToFly(command.files, command.flight, command.csv); break;
        case Mode::FinalGlide:
            batch.finalGlides(command.files, command.flight, command.glide, command.csv);
            break;
        case Mode::Import: batch.import(command.files); break;
        case Mode::Fit: return runFit(command, output, decimalSeparator);
        case Mode::LogPolar: return runLogPolar(command, output, decimalSeparator);
        case Mode::ExportPlr: return runExportPlr(command.files, output);
        case Mode::Chart: return runChart(command, output, decimalSeparator);
        case Mode::SpeedCard: return runSpeedCard(command, output, decimalSeparator);
        case Mode::Gliders: return runGliders(command, output);
        case Mode::GliderPolar: return runGliderPolar(command, output);
        case Mode::ExportAbc: return runExportAbc(command, output);
        case Mode::Convert: return runConvert(command, output);
        case Mode::SpeedRing: return runSpeedRing(command, output, decimalSeparator);
        case Mode::FlightChart: return runFlightChart(command, output, decimalSeparator);
        case Mode::Compare: return runCompare(command, output, decimalSeparator);
    }
    return batch.status();
}

}  // namespace

int failedWith(BatchOutput& output, std::string_view name, std::string_view reason) {
    output.fileProblem(name, reason);
    return kSomeFileFailed;
}

int runBatch(const Command& command, BatchOutput& output, char decimalSeparator) {
    const int status = runMode(command, output, decimalSeparator);
    return output.finish() ? status : std::max(status, kSomeFileFailed);
}

}  // namespace polar
