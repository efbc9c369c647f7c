/*
 * Runs --fit. Each points file is read, its speeds and sinks are converted to km/h and m/s, and it
 * is fitted by least squares and printed as text or CSV; a new polar file, the physical polar and
 * a chart can follow. The --output texts (weight, area, name, file) are checked once by
 * askedPolarFile before any points file is read, so a bad one ends the run with a usage error.
 * FitRun carries the output, units and separator across files and remembers whether anything was
 * printed, so text reports after the first get a blank line between them. A file that fails is
 * reported through BatchOutput and makes the status kSomeFileFailed, but the other files are still
 * fitted.
 */
#include "fit_mode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "batch_modes.h"
#include "compare_report.h"
#include "core/file_access.h"
#include "core/fit_points.h"
#include "core/measured_fit.h"
#include "core/number_field.h"
#include "core/number_text.h"
#include "core/physical_polar.h"
#include "core/stop_message.h"
#include "core/units.h"
#include "core/weighted_fit.h"
#include "fit_chart.h"
#include "fit_report.h"
#include "library/catalogue.h"
#include "library/model_name.h"
#include "library/new_polar_file.h"
#include "library/plr_file.h"
#include "library/points_file.h"
#include "library/polar_file.h"

namespace polar {
namespace {

// The typed quantity in kg or m² as the polar file keeps it ("3.3e2" and
// "330,0" give "330", "696 lb" 315.70028952); nothing unless it is one
// number above 0 with a unit known, or none. Fifteen significant digits
// keep every typed number whole and drop what the binary product of a
// conversion adds: 120 ft² is 11.1483648 m², not 11.148364800000001.
std::optional<std::string> positiveNumberText(const std::optional<double>& value) {
    // Written as !(x > 0) so that NaN is rejected too, because every comparison with NaN is false;
    // zero and negative values give nothing as well.
    if (!value || !(*value > 0)) return std::nullopt;
    // numberText writes the fifteen significant digits.
    return shortestNumberText(numberValue(numberText(*value)));
}

}  // namespace

// Checks weight, area, name and file name in that order and returns the message for the first one
// that fails; the fields after it are not checked.
std::variant<PolarFileTexts, std::string> polarFileTexts(const FitOutput& output) {
    PolarFileTexts texts;
    const auto weight = positiveNumberText(kilogramsOf(output.weight));
    if (!weight) return "the weight '" + output.weight + "' must be a number above 0, in kg or lb";
    const auto area = positiveNumberText(squareMetresOf(output.area));
    if (!area) return "the wing area '" + output.area + "' must be a number above 0, in m² or ft²";
    texts.weight = *weight;
    texts.area = *area;
    texts.name = modelNameOf(output.name);
    // Trimming is used only for this check; the stored name keeps its blanks.
    if (trimBlanks(texts.name).empty()) return std::string("the name must not be empty");
    const std::filesystem::path path(output.file);
    texts.fileName = path.filename().string();
    if (!isPolarFileName(texts.fileName))
        return "the output '" + output.file + "' must be a file name ending in .pol";
    // A bare name such as "x.pol" has no parent path, so the file goes into the current folder
    // ".".
    texts.folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return texts;
}

namespace {

struct ChartFile {
    std::string file;
    PictureFormat format = PictureFormat::Png;
};

// One FitRun serves every file of a run. Its printed_ flag spans all of them, so the separating
// blank lines depend on earlier files.
class FitRun {
public:
    FitRun(BatchOutput& output, Units units, char decimalSeparator, bool physical)
        : output_(output),
          units_(units),
          decimalSeparator_(decimalSeparator),
          physical_(physical) {}

    // Reads, converts, fits, warns, reports, then optionally writes the polar file, prints the
    // physical polar and draws the chart. The report is printed once: either by `named` as soon as
    // the polar file exists, or afterwards.
    void fit(const std::string& file, bool csv, const std::optional<PolarFileTexts>& output,
             const std::string& outputPath, const std::optional<ChartFile>& chart) {
        const auto read = readPointsFile(file);
        if (const auto* unread = std::get_if<PointsProblem>(&read)) {
            problem(file, unread->reason);
            return;
        }
        // A copy, because the points are converted in place below.
        MeasuredPoints measured = std::get<MeasuredPoints>(read);
        if (measured.sinksNegated)
            say(file, "note: every sink is negative, so their sizes are taken");
        // The fit takes km/h and m/s, whatever the manual wrote.
        for (SpeedSink& point : measured.points) {
            point.speed = kilometresPerHourFrom(units_.speed, point.speed);
            point.sink = metresPerSecondFrom(units_.vertical, point.sink);
        }
        const auto outcome = fitMeasuredPoints(measured.points);
        if (const auto* refusal = std::get_if<FitRefusal>(&outcome)) {
            problem(file, fitRefusalMessage(*refusal));
            return;
        }
        const MeasuredFit& fit = std::get<MeasuredFit>(outcome);
        // Only a warning: the fit is still reported and written.
        if (minimumSinkExtrapolated(fit)) say(file, "warning: " + extrapolationWarning(fit));

        // The name is the file's stem, so "gliders/ls4.txt" gives "ls4". The two empty fields are
        // the written file and the point units, filled in below.
        FitReport report{std::filesystem::path(file).stem().string(), measured.points, fit, {}, {}};
        // Set only for units other than metric, so the report names and uses them only then.
        if (units_ != kMetricUnits) report.pointUnits = units_;
        bool printed = false;
        // The report names the polar file made, at once, while an
        // interruption would still remove the file.
        const auto named = [&] {
            report.writtenFile = outputPath;
            print(report, csv);
            printed = true;
        };
        if (output) write(file, fit, *output, named);
        if (!printed) print(report, csv);
        // Printed after the report and after any polar file has been made.
        if (physical_) printPhysical(measured.points, fit);
        if (chart) draw(measured.points, report.name, *chart);
    }

private:
    // The physical polar beside the quadratic, its figures in km/h and m/s as the fit's.
    void printPhysical(const std::vector<SpeedSink>& points, const MeasuredFit& fit) {
        std::vector<WeightedPoint> weighted;
        // Each point has weight 1, so all points count equally in the physical fit.
        for (const SpeedSink& point : points) weighted.push_back({point.speed, point.sink, 1});
        const auto physical = fitPhysicalPolar(weighted);
        if (!physical) {
            output_.write("\nPhysical polar W = A·V³ + B/V: none, A and B are not both above 0\n");
            return;
        }
        output_.write(
            "\nPhysical polar W = A·V³ + B/V, V and W in m/s:\n" +
            physicalFitLine("fit", *physical, fit.quality, kMetricUnits, decimalSeparator_));
    }

    // In CSV form the rows follow one another directly; only text blocks get a blank line between
    // them. Flushing after each report puts it out before the next file is worked on.
    void print(const FitReport& report, bool csv) {
        if (csv) {
            output_.write(fitCsvRow(report));
        } else {
            if (printed_) output_.write("\n");
            output_.write(fitReportText(report, decimalSeparator_));
        }
        output_.flush();
        printed_ = true;
    }

    void say(const std::string& file, const std::string& text) { output_.fileNote(file, text); }
    void problem(const std::string& file, const std::string& reason) {
        output_.fileProblem(file, reason);
    }

    // Makes the new polar file of the fit and calls `named` once it is
    // there, or says why there is none.
    void write(const std::string& file, const MeasuredFit& fit, const PolarFileTexts& output,
               const NewFileMade& named) {
        // fitPoints may refuse the fit; then no file is made, and the problem is reported against
        // the points file.
        const auto points = fitPoints(fit);
        if (const auto* refusal = std::get_if<FitPointsRefusal>(&points)) {
            problem(file, fitPointsRefusalMessage(*refusal));
            return;
        }
        const FitPoints& texts = std::get<FitPoints>(points);
        // The record takes the first three speed texts and the first three sink texts, in that
        // order, together with the checked name, weight and area.
        const PolarRecord record{output.name,         texts.speedTexts[0], texts.speedTexts[1],
                                 texts.speedTexts[2], texts.sinkTexts[0],  texts.sinkTexts[1],
                                 texts.sinkTexts[2],  output.weight,       output.area};
        if (const auto reason = writeNewPolarFile(record, output, named)) problem(file, *reason);
    }

    // The picture of the fit, every point counting alike, for its band.
    void draw(const std::vector<SpeedSink>& points, const std::string& name,
              const ChartFile& chart) {
        // The chart fits the points again with the weighted fit, each weight 1. A refusal here is
        // reported against the chart file, not the points file.
        FitPicture picture;
        for (const SpeedSink& point : points)
            picture.points.push_back({point.speed, point.sink, 1});
        const auto weighted = fitWeightedPoints(picture.points);
        if (const auto* refusal = std::get_if<FitRefusal>(&weighted)) {
            problem(chart.file, fitRefusalMessage(*refusal));
            return;
        }
        picture.fit = std::get<WeightedFit>(weighted);
        // The name is UTF-8; its byte count is cast to Qt's size type.
        picture.title = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        picture.decimalSeparator = decimalSeparator_;
        if (const auto reason = writeFitChart(chart.file, chart.format, picture))
            problem(chart.file, *reason);
    }

    BatchOutput& output_;
    Units units_;  // of the points read
    char decimalSeparator_;
    bool physical_;  // --model physical
    bool printed_ = false;
};

}  // namespace

// Returns true and leaves `texts` empty when no --output is given. A text that is wrong is
// reported with the "glimra: " prefix.
bool askedPolarFile(const Command& command, BatchOutput& output,
                    std::optional<PolarFileTexts>& texts) {
    if (!command.fitOutput) return true;
    auto asked = polarFileTexts(*command.fitOutput);
    if (const auto* wrong = std::get_if<std::string>(&asked)) {
        output.message("glimra: " + *wrong);
        return false;
    }
    // The texts are moved out of the variant rather than copied.
    texts = std::get<PolarFileTexts>(std::move(asked));
    return true;
}

// Fails in two places: newPolarFileBytes may refuse the record, or createNewFile may fail to make
// the file. `named` goes on to createNewFile, so it runs only for a file that was made.
std::optional<std::string> writeNewPolarFile(const PolarRecord& record,
                                             const PolarFileTexts& output,
                                             const NewFileMade& named) {
    const auto bytes = newPolarFileBytes(record);
    if (const auto* refused = std::get_if<PolarFileRefusal>(&bytes))
        return refusedPolarFileMessage(output.fileName, *refused);
    if (const auto failure =
            createNewFile(output.folder, output.fileName, std::get<std::string>(bytes), named))
        return newFileFailureMessage(*failure, output.folder);
    return std::nullopt;
}

int runFit(const Command& command, BatchOutput& output, char decimalSeparator) {
    std::optional<PolarFileTexts> polarFile;
    // A polar file that cannot be made stops the run before any points file is read.
    if (!askedPolarFile(command, output, polarFile)) return kUsageError;
    FitRun run(output, command.flight.units, decimalSeparator, command.physicalModel);
    // The header is written once, before any row, even if no file gives a fit.
    if (command.csv) output.write(fitCsvHeader());
    // Once the results cannot be written, the rest of them is no use.
    for (auto file = command.files.begin(); file != command.files.end() && output.ok(); ++file)
        run.fit(*file, command.csv, polarFile, command.fitOutput ? command.fitOutput->file : "",
                command.picture.empty()
                    ? std::nullopt
                    : std::optional<ChartFile>(ChartFile{command.picture, command.pictureFormat}));
    // A file that fails is reflected only here, after every file has been tried.
    return output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
