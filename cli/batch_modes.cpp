#include "batch_modes.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "chart_mode.h"
#include "core/file_access.h"
#include "core/flown_polar.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/polar_figures.h"
#include "core/stop_message.h"
#include "core/text_file.h"
#include "core/version.h"
#include "export_plr_mode.h"
#include "fit_mode.h"
#include "flight_chart_mode.h"
#include "library/catalogue.h"
#include "library/model_name.h"
#include "library/plr_file.h"
#include "library/polar_file.h"
#include "speed_card.h"
#include "speed_ring_mode.h"
#include "speed_to_fly_text.h"
#include "summary_table.h"

namespace polar {
namespace {

// A bound far above any real glide-computer polar file.
constexpr std::size_t kPlrFileLimit = 1 << 20;

// The UTF-8 of a Latin-1 text: each byte from 0x80 on becomes two.
std::string utf8OfLatin1(const std::string& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() + static_cast<std::size_t>(std::count_if(
                                     latin1.begin(), latin1.end(), [](char c) { return c < 0; })));
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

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
        auto read = readPolarFile(file, NumberLines::Checked, buffer_);
        if (auto* record = std::get_if<PolarRecord>(&read)) return std::move(*record);
        problem(file, polarFileFailureText(std::get<PolarFileFailure>(read)));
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
            const auto record = polar(*file);
            if (!record) continue;
            // The picked polar's checks and the export line, without its table.
            const auto outcome = checkPickedPolar(*record);
            if (const CheckedFit* fit = result(*file, outcome)) {
                output_.write(
                    exportLineOf(*record, *fit, shownCoefficients(fit->polar), decimalSeparator_));
                output_.write(kLineEnd);
            }
        }
    }

    void table(const std::string& file, std::optional<std::string> wingLoading,
               const FlightOptions& options) {
        auto record = polar(file);
        if (!record) return;
        if (const auto mass = massAskedFor(options, polarWeight(*record))) {
            // The window's road for a mass: its wing loading, once the
            // polar is known to have one.
            if (!result(file, pickPolar(*record, decimalSeparator_))) return;
            wingLoading = wingLoadingTextFor(*mass, *record);
        }
        if (options.bugs != 0) record = withBuggedSinks(*record, options.bugs);
        if (!wingLoading) {
            const auto outcome = pickPolar(*record, decimalSeparator_);
            if (const FitResult* fit = result(file, outcome)) output_.write(fit->table.tableBytes);
        } else {
            const auto outcome = rescalePickedPolar(*record, *wingLoading, decimalSeparator_);
            if (const EntryResult* entry = result(file, outcome))
                output_.write(entry->table.tableBytes);
        }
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
            const auto record = polar(*file);
            if (!record) continue;
            const auto outcome = checkPickedPolar(*record);
            const CheckedFit* fit = result(*file, outcome);
            if (!fit) continue;
            const auto flying = flown(*file, *record, *fit, options);
            if (!flying) continue;
            const auto table = speedToFlyTable(*flying, options.units,
                                               verticalSpeedFrom(options.units, options.airmass));
            if (const auto* none = std::get_if<NoSpeedToFly>(&table)) {
                problem(*file, noSpeedToFlyText(*none));
                continue;
            }
            const SpeedToFlyReport report{utf8OfLatin1(record->modelText), flying->mass,
                                          flying->mass / numberValue(record->areaText),
                                          std::get<std::vector<SpeedToFlyRow>>(table)};
            if (csv) {
                output_.write(speedToFlyCsv(report, options.units));
            } else {
                if (!first) output_.write("\n");
                output_.write(speedToFlyText(report, options, decimalSeparator_));
                first = false;
            }
        }
    }

    void summary(const std::vector<std::string>& files, bool csv, const FlightOptions& options) {
        std::vector<SummaryRow> rows;
        for (const std::string& file : files) {
            const auto record = polar(file);
            if (!record) continue;
            const auto outcome = checkPickedPolar(*record);
            const CheckedFit* fit = result(file, outcome);
            if (!fit) continue;
            const auto flying = flown(file, *record, *fit, options);
            if (!flying) continue;
            // pickPolar has checked that the wing loading is a number.
            const bool massGiven = options.mass || options.ballast;
            const double loading =
                massGiven ? flying->mass / numberValue(record->areaText)
                          : wingLoading(record->weightText, record->areaText).value_or(0);
            const ShownCoefficients shown = shownCoefficients(flying->polar);
            rows.push_back({utf8OfLatin1(record->modelText), loading, trimBlanks(shown.texts[0]),
                            trimBlanks(shown.texts[1]), trimBlanks(shown.texts[2]),
                            polarFigures(flying->polar)});
        }
        output_.write(csv ? summaryCsv(rows) : summaryText(rows, decimalSeparator_));
    }

    void import(const std::vector<std::string>& files) {
        // A file made but not named on the output is reported as the write
        // error; no further file is made.
        for (auto file = files.begin(); file != files.end() && output_.ok(); ++file) {
            if (const auto made = importPlr(*file)) {
                output_.write(*made + "\n");
                output_.flush();
            }
        }
    }

private:
    // Makes NAME.pol beside the .plr file `file`: its path, or nothing after
    // saying why not.
    std::optional<std::string> importPlr(const std::string& file) {
        const std::filesystem::path path(file);
        const auto read = readRegularFile(path, kPlrFileLimit);
        if (const auto* unread = std::get_if<ReadFailure>(&read)) {
            problem(file, readFailureText(*unread));
            return std::nullopt;
        }
        const auto parsed = parsePlrFile(std::get<std::string>(read));
        if (const auto* refused = std::get_if<PlrProblem>(&parsed)) {
            problem(file, refused->reason);
            return std::nullopt;
        }
        const std::string stem = path.stem().string();
        const std::string name = stem + ".pol";
        const std::filesystem::path folder =
            path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        const PolarRecord record = polarRecordOf(std::get<PlrPolar>(parsed), modelNameOf(stem));
        if (const auto failure = createNewFile(folder, name, polarFileBytes(record))) {
            problem(file, newFileFailureMessage(*failure));
            return std::nullopt;
        }
        return (path.parent_path() / name).string();
    }

    BatchOutput& output_;
    char decimalSeparator_;
    ReadBuffer buffer_;  // every polar file is read into it in turn
};

// Runs the command's mode without ending the output.
int runMode(const Command& command, BatchOutput& output, char decimalSeparator) {
    Batch batch(output, decimalSeparator);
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
        case Mode::Import: batch.import(command.files); break;
        case Mode::Fit: return runFit(command, output, decimalSeparator);
        case Mode::ExportPlr: return runExportPlr(command.files, output);
        case Mode::Chart: return runChart(command, output, decimalSeparator);
        case Mode::SpeedCard: return runSpeedCard(command, output, decimalSeparator);
        case Mode::SpeedRing: return runSpeedRing(command, output, decimalSeparator);
        case Mode::FlightChart: return runFlightChart(command, output, decimalSeparator);
    }
    return batch.status();
}

}  // namespace

int runBatch(const Command& command, BatchOutput& output, char decimalSeparator) {
    const int status = runMode(command, output, decimalSeparator);
    return output.finish() ? status : std::max(status, kSomeFileFailed);
}

}  // namespace polar
