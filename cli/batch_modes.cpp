#include "batch_modes.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include <QString>

#include "core/file_access.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/polar_figures.h"
#include "core/stop_message.h"
#include "core/version.h"
#include "export_plr_mode.h"
#include "fit_mode.h"
#include "library/catalogue.h"
#include "library/plr_file.h"
#include "library/polar_file.h"
#include "summary_table.h"

namespace polar {
namespace {

// A bound far above any real glide-computer polar file.
constexpr std::size_t kPlrFileLimit = 1 << 20;

std::string utf8OfLatin1(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()))
        .toUtf8()
        .toStdString();
}

class Batch {
public:
    Batch(std::ostream& out, std::ostream& err, char decimalSeparator)
        : out_(out), err_(err), decimalSeparator_(decimalSeparator) {}

    int status() const { return failed_ ? kSomeFileFailed : kAllWell; }

    void problem(const std::string& file, const std::string& reason) {
        err_ << "glimra: " << file << ": " << reason << "\n";
        failed_ = true;
    }

    // The nine texts of a polar file, or nothing after saying why.
    std::optional<PolarRecord> polar(const std::string& file) {
        const auto read = readPolarFile(file);
        if (const auto* record = std::get_if<PolarRecord>(&read)) return *record;
        problem(file, polarFileProblemText(std::get<PolarFileProblem>(read)));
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
        for (const std::string& file : files) {
            const auto record = polar(file);
            if (!record) continue;
            const auto outcome = pickPolar(*record, decimalSeparator_);
            if (const FitResult* fit = result(file, outcome))
                out_ << fit->exportBytes << std::flush;
        }
    }

    void table(const std::string& file, const std::optional<std::string>& wingLoading) {
        const auto record = polar(file);
        if (!record) return;
        if (!wingLoading) {
            const auto outcome = pickPolar(*record, decimalSeparator_);
            if (const FitResult* fit = result(file, outcome)) out_ << fit->table.tableBytes;
        } else {
            const auto outcome = rescalePickedPolar(*record, *wingLoading, decimalSeparator_);
            if (const EntryResult* entry = result(file, outcome)) out_ << entry->table.tableBytes;
        }
    }

    void summary(const std::vector<std::string>& files, bool csv) {
        std::vector<SummaryRow> rows;
        for (const std::string& file : files) {
            const auto record = polar(file);
            if (!record) continue;
            const auto outcome = pickPolar(*record, decimalSeparator_);
            const FitResult* fit = result(file, outcome);
            if (!fit) continue;
            // pickPolar has checked that the wing loading is a number.
            const double loading = wingLoading(record->weightText, record->areaText).value_or(0);
            rows.push_back({utf8OfLatin1(record->modelText), loading,
                            trimBlanks(fit->shown.texts[0]), trimBlanks(fit->shown.texts[1]),
                            trimBlanks(fit->shown.texts[2]), polarFigures(fit->polar)});
        }
        out_ << (csv ? summaryCsv(rows) : summaryText(rows, decimalSeparator_));
    }

    void import(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            const std::filesystem::path path(file);
            const auto read = readRegularFile(path, kPlrFileLimit);
            if (const auto* unread = std::get_if<ReadProblem>(&read)) {
                problem(file, *unread == ReadProblem::NotRegular ? "is not a regular file"
                                                                 : "is missing or cannot be read");
                continue;
            }
            const auto parsed = parsePlrFile(std::get<std::string>(read));
            if (const auto* refused = std::get_if<PlrProblem>(&parsed)) {
                problem(file, refused->reason);
                continue;
            }
            const std::string stem = path.stem().string();
            const std::string name = stem + ".pol";
            const std::filesystem::path folder =
                path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
            const PolarRecord record = polarRecordOf(std::get<PlrPolar>(parsed), listedName(stem));
            if (const auto failure = createNewFile(folder, name, polarFileBytes(record))) {
                problem(file, failure->fileName + " " + failure->reason);
                continue;
            }
            out_ << (path.parent_path() / name).string() << "\n" << std::flush;
        }
    }

private:
    std::ostream& out_;
    std::ostream& err_;
    char decimalSeparator_;
    bool failed_ = false;
};

// The window refuses a new wing loading that is not above 0.
bool usableWingLoading(const std::string& text) {
    const double value = numberValue(commaToDot(text));
    return value > 0 && std::isfinite(value);
}

}  // namespace

std::string polarFileProblemText(PolarFileProblem problem) {
    switch (problem) {
        case PolarFileProblem::Incomplete: return "is incomplete: 9 lines expected";
        case PolarFileProblem::NotRegular: return "is not a regular file";
        case PolarFileProblem::CannotOpen: break;
    }
    return "is missing or cannot be read";
}

int runBatch(const Command& command, std::ostream& out, std::ostream& err, char decimalSeparator) {
    Batch batch(out, err, decimalSeparator);
    switch (command.mode) {
        case Mode::Help: out << usageText(); return kAllWell;
        case Mode::Version: out << versionText(); return kAllWell;
        case Mode::UsageError:
        case Mode::Window:
            err << "glimra: " << command.usageError << "\n"
                << "Try 'glimra --help' for more information.\n";
            return kUsageError;
        case Mode::ExportLine: batch.exportLines(command.files); break;
        case Mode::Table:
            if (command.wingLoading && !usableWingLoading(*command.wingLoading)) {
                err << "glimra: the wing loading '" << *command.wingLoading
                    << "' must be a number above 0\n";
                return kUsageError;
            }
            batch.table(command.files.front(), command.wingLoading);
            break;
        case Mode::Summary: batch.summary(command.files, command.csv); break;
        case Mode::Import: batch.import(command.files); break;
        case Mode::Fit: return runFit(command, out, err, decimalSeparator);
        case Mode::ExportPlr: return runExportPlr(command.files, out, err);
    }
    return batch.status();
}

}  // namespace polar
