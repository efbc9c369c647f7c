/*
 * Compares two glider polars, "mine" and a reference, at one mass and prints the comparison as
 * text or CSV. Each side can come from a polar file, a points file, flight logs or a model of the
 * glider list. CompareRun reads each side into a Side at its own mass, reporting its own problems
 * through BatchOutput. runCompare then fills in missing masses, moves both sides to a common mass
 * and fits physical polars. It builds rows over the speeds both sides share, and with --tune it
 * works out new scalars for a model's .cfg.
 */
#include "compare_mode.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "batch_modes.h"
#include "compare_options.h"
#include "compare_report.h"
#include "core/calculation.h"
#include "core/figure_text.h"
#include "core/file_access.h"
#include "core/flown_polar.h"
#include "core/glide_polar.h"
#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/stop_message.h"
#include "core/units.h"
#include "flight_options.h"
#include "library/flight_tuning_file.h"
#include "library/glider_list.h"
#include "library/glider_polar.h"
#include "library/log_glides.h"
#include "library/points_file.h"
#include "library/polar_document.h"
#include "log_polar_report.h"

namespace polar {
namespace {

// One side as read, at its own mass.
struct Side {
    std::string name;
    std::string source;
    PolarCoefficients polar;
    std::optional<double> mass;  // kg: none for points and logs without --weight
    double lowest = 0;           // km/h
    double highest = 0;
    std::vector<WeightedPoint> points;  // what the physical polar is fitted to
    // The quality of the quadratic fit, set only for points and logs sides. compared() treats its
    // absence as "sampled from a polar" and zeroes the physical fit's errors.
    std::optional<FitQuality> quadratic;
};

using SideOutcome = std::optional<Side>;  // nothing after saying why

// Every side method returns nothing once it has reported why, so a caller only checks for
// emptiness. buffer_ is reused by every polar file read.
class CompareRun {
public:
    CompareRun(const Command& command, BatchOutput& output) : command_(command), output_(output) {}

    // The name comes from the record's model text, not from the file name. The speed range spans
    // the record's own speeds, and the points for the physical fit are sampled from the checked
    // curve over that range.
    SideOutcome polarSide(const std::string& name, const PolarRecord& record, std::string source) {
        const auto checked = checkPickedPolar(record);
        if (const auto* stop = std::get_if<NoResult>(&checked)) {
            output_.fileProblem(name, stopMessage(*stop));
            return std::nullopt;
        }
        const CheckedFit& fit = std::get<CheckedFit>(checked);
        Side side;
        side.name = trimBlanks(record.modelText);
        side.source = std::move(source);
        side.polar = fit.polar;
        const double weight = polarWeight(record);
        // A weight of 0 or below leaves the mass unknown, so --weight or the other side can supply
        // one later.
        if (weight > 0) side.mass = weight;
        side.lowest = *std::min_element(fit.speeds.begin(), fit.speeds.end());
        side.highest = *std::max_element(fit.speeds.begin(), fit.speeds.end());
        side.points = sampledCurve(fit.polar, side.lowest, side.highest);
        return side;
    }

    // The choice is made by the file name alone: a name polarFormatOfName knows is read as a
    // polar, and any other name is read as measured points.
    SideOutcome fileSide(const std::string& file) {
        const std::string fileName = std::filesystem::path(file).filename().string();
        if (polarFormatOfName(fileName)) {
            const auto read = readAnyPolar(file, buffer_);
            if (const auto* reason = std::get_if<std::string>(&read)) {
                output_.fileProblem(file, *reason);
                return std::nullopt;
            }
            return polarSide(file, std::get<ReadPolar>(read).record, "polar file " + fileName);
        }
        const auto read = readPointsFile(file);
        if (const auto* unread = std::get_if<PointsProblem>(&read)) {
            output_.fileProblem(file, unread->reason);
            return std::nullopt;
        }
        const MeasuredPoints& measured = std::get<MeasuredPoints>(read);
        if (measured.sinksNegated)
            output_.fileNote(file, "note: every sink is negative, so their sizes are taken");
        const auto outcome = fitMeasuredPoints(measured.points);
        if (const auto* refusal = std::get_if<FitRefusal>(&outcome)) {
            output_.fileProblem(file, fitRefusalMessage(*refusal));
            return std::nullopt;
        }
        const MeasuredFit& fit = std::get<MeasuredFit>(outcome);
        Side side;
        // Points carry no mass, so the side stays massless. Its name is the file name without its
        // extension.
        side.name = std::filesystem::path(file).stem().string();
        side.source = "points file " + fileName;
        side.polar = fit.polar;
        side.lowest = fit.lowestSpeed;
        side.highest = fit.highestSpeed;
        // Each measured point counts once in the physical fit: weight 1.
        for (const SpeedSink& point : measured.points)
            side.points.push_back({point.speed, point.sink, 1});
        side.quadratic = fit.quality;
        return side;
    }

    // The logs' glides fitted as --log-polar fits them, on its public road.
    SideOutcome logsSide(const std::vector<std::string>& files) {
        // The logs are read on as many threads as the hardware reports. Every remark is shown, as
        // a problem or as a note, before deciding anything.
        UsableLogs usable = usableLogs(
            glidesOfLogs(files, command_.airspeed, std::thread::hardware_concurrency()), files);
        for (const LogRemark& remark : usable.remarks) {
            if (remark.problem)
                output_.fileProblem(remark.file, remark.text);
            else
                output_.fileNote(remark.file, "note: " + remark.text);
        }
        // When no log is usable the remarks have already said why, so nothing more is printed.
        if (usable.logs.empty()) return std::nullopt;
        const std::vector<StraightGlide> glides = glidesOfLogs(usable.logs);
        const auto outcome = glidePolar(glides);
        if (const auto* refusal = std::get_if<GlidePolarRefusal>(&outcome)) {
            output_.message("glimra: the flight logs give no polar: " + refusal->reason);
            return std::nullopt;
        }
        const GlidePolar& flown = std::get<GlidePolar>(outcome);
        const WeightedFit& fit = flown.fit;
        Side side;
        side.name = logPolarName(usable.logs);
        // For example, one log gives "flight log a.igc" and three give "3 flight logs".
        side.source = usable.logs.size() == 1
                          ? "flight log " +
                                std::filesystem::path(usable.logs.front().file).filename().string()
                          : std::to_string(usable.logs.size()) + " flight logs";
        side.polar = fit.fit.polar;
        side.lowest = fit.fit.lowestSpeed;
        side.highest = fit.fit.highestSpeed;
        // The glides the fit kept: one set aside (airbrakes, lift) is no polar's.
        std::vector<bool> kept(glides.size(), true);
        // setAside holds indices into glides, so a kept glide enters the physical fit weighted by
        // its duration.
        for (const SetAsideGlide& aside : flown.setAside) kept[aside.index] = false;
        for (std::size_t i = 0; i < glides.size(); ++i)
            if (kept[i])
                side.points.push_back({glides[i].speed, glides[i].sink, glides[i].duration});
        side.quadratic = fit.fit.quality;
        return side;
    }

    // Always reads the list at shippedGliderList(). A missing model is reported under the name
    // that was typed, and a model without a polar under the list's own spelling.
    SideOutcome gliderSide(const std::string& model) {
        const std::string path = shippedGliderList().string();
        auto read = readGliderList(path);
        if (const auto* problem = std::get_if<GliderListProblem>(&read)) {
            output_.fileProblem(path, problem->reason);
            return std::nullopt;
        }
        const GliderEntry* entry = findModel(std::get<std::vector<GliderEntry>>(read), model);
        if (entry == nullptr) {
            output_.fileProblem(model, "no such model in the glider list");
            return std::nullopt;
        }
        const auto record = gliderPolarRecord(*entry);
        if (const auto* none = std::get_if<std::string>(&record)) {
            output_.fileProblem(entry->model, *none);
            return std::nullopt;
        }
        return polarSide(entry->model, std::get<PolarRecord>(record), "the glider list");
    }

    // The side moved from its own mass to `mass`; nothing after saying why.
    std::optional<ComparedPolar> compared(const Side& side, const std::string& name,
                                          std::optional<double> mass, std::string massText) {
        ComparedPolar out;
        out.name = side.name;
        out.source = side.source;
        out.massText = std::move(massText);
        out.quadratic = side.quadratic;
        double k = 1;
        out.polar = side.polar;
        if (side.mass && mass) {
            const auto moved = flownAt(FlownPolar{side.polar, *side.mass, std::nullopt}, mass, 0);
            if (const auto* refused = std::get_if<NoMassMove>(&moved)) {
                output_.fileProblem(name, noMassMoveText(*refused));
                return std::nullopt;
            }
            out.polar = std::get<FlownPolar>(moved).polar;
            k = std::sqrt(*mass / *side.mass);
        }
        out.lowest = side.lowest * k;
        out.highest = side.highest * k;
        std::vector<WeightedPoint> points = side.points;
        for (WeightedPoint& point : points) {
            point.speed *= k;
            point.sink *= k;
        }
        // Empty when no A and B above 0 fit the points.
        const auto physical = fitPhysicalPolar(points);
        if (!physical) {
            output_.fileProblem(name, "gives no physical polar A·V³ + B/V with A and B above 0");
            return std::nullopt;
        }
        out.physical = *physical;
        // A curve sampled from a polar has no scatter: errors would only tell its misfit.
        if (!side.quadratic) out.physical.errorA = out.physical.errorB = 0;
        return out;
    }

    // With --tune: the scalars, and with --output the new .cfg; false after saying why not.
    bool tune(ComparisonReport& report) {
        const std::string& file = command_.compare.tune;
        const auto read = readRegularFile(file, kTuningFileLimit);
        if (const auto* failure = std::get_if<ReadFailure>(&read)) {
            output_.fileProblem(file, readFailureText(*failure));
            return false;
        }
        const std::string& bytes = std::get<std::string>(read);
        std::string why;
        const auto tuning = parseFlightTuning(bytes, why);
        if (!tuning) {
            output_.fileProblem(file, why);
            return false;
        }
        if (!tuning->sectionFound)
            output_.fileNote(file, "note: no [FLIGHT_TUNING] section: both scalars taken as 1");
        TuningReport result;
        result.old = {tuning->parasite.value, tuning->induced.value};
        result.tuned =
            tunedScalars(result.old, report.mine.physical.polar, report.reference.physical.polar);
        // The cruise lift is reported only when the file has one.
        if (tuning->cruiseLift.found) result.cruiseLift = tuning->cruiseLift.value;
        result.expected = report.reference.physical.polar;
        bool written = true;
        if (!command_.compare.output.empty()) {
            // The file keeps "." whatever the locale: simulators read it so.
            const std::string copy =
                tunedFileBytes(bytes, *tuning, decimalText(result.tuned.parasite, 4, '.'),
                               decimalText(result.tuned.induced, 4, '.'));
            const std::filesystem::path path(command_.compare.output);
            // A bare name such as "new.cfg" has no parent path, so it is created in the current
            // folder.
            const std::filesystem::path folder =
                path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
            if (const auto failure = createNewFile(folder, path.filename().string(), copy)) {
                output_.fileProblem(command_.compare.output,
                                    newFileFailureMessage(*failure, folder));
                written = false;
            } else {
                result.writtenFile = command_.compare.output;
            }
        }
        // Set even when writing failed; runCompare reads this to tell a write failure from an
        // unreadable file.
        report.tuning = result;
        return written;
    }

private:
    const Command& command_;
    BatchOutput& output_;
    ReadBuffer buffer_;
};

}  // namespace

// Returns kUsageError for a bad --weight, kSomeFileFailed when a side, a move, a fit or the tuning
// fails, and otherwise kAllWell.
int runCompare(const Command& command, BatchOutput& output, char decimalSeparator) {
    const CompareOptions& options = command.compare;
    std::optional<double> weight;
    if (!options.weight.empty()) {
        weight = kilogramsOf(options.weight);
        // The negated comparison also rejects a NaN weight.
        if (!weight || !(*weight > 0)) {
            output.message("glimra: the weight '" + options.weight +
                           "' must be a number above 0, in kg or lb");
            return kUsageError;
        }
    }
    CompareRun run(command, output);
    // With --glider, mine is that model. Otherwise a flight-log first name makes every file a log,
    // and any other first name is read alone as a polar or points file.
    const bool glider = !options.glider.empty();
    const std::string mineName = glider ? options.glider : command.files.front();
    SideOutcome mine = glider                                   ? run.gliderSide(options.glider)
                       : isFlightLogName(command.files.front()) ? run.logsSide(command.files)
                                                                : run.fileSide(mineName);
    const std::string referenceName =
        options.against.empty() ? options.againstGlider : options.against;
    SideOutcome reference = options.against.empty() ? run.gliderSide(options.againstGlider)
                                                    : run.fileSide(options.against);
    // Both sides are read before this check, so problems with either one are reported in the same
    // run.
    if (!mine || !reference) return kSomeFileFailed;
    // Points and logs carry no mass: --weight gives the one they were flown
    // at, else they count as flown at the other side's mass.
    const bool mineWeighed = !mine->mass && weight;
    if (mineWeighed) mine->mass = weight;
    const bool mineTaken = !mine->mass && reference->mass;
    if (mineTaken) mine->mass = reference->mass;
    const bool referenceTaken = !reference->mass && mine->mass;
    if (referenceTaken) reference->mass = mine->mass;
    // The common mass is --mass when given, else the reference's, which may itself have been taken
    // from mine.
    const std::optional<double> mass = command.flight.mass ? command.flight.mass : reference->mass;
    const auto massOf = [&](const Side& side, bool taken, const char* from) {
        if (!side.mass) return std::string("mass not known");
        std::string text =
            withUnit(massText(*side.mass, WeightUnit::Kilograms, decimalSeparator, Detail::Polar),
                     massLabel(WeightUnit::Kilograms));
        if (taken) text += std::string(" (no mass of its own: taken at ") + from + ")";
        return text;
    };
    std::string mineMass = massOf(*mine, mineTaken, "the reference's; --weight gives its own");
    if (mineWeighed) mineMass += " (--weight)";
    auto mineCompared = run.compared(*mine, mineName, mass, mineMass);
    auto referenceCompared =
        run.compared(*reference, referenceName, mass, massOf(*reference, referenceTaken, "mine's"));
    if (!mineCompared || !referenceCompared) return kSomeFileFailed;

    ComparisonReport report;
    report.mine = std::move(*mineCompared);
    report.reference = std::move(*referenceCompared);
    report.mass = mass;
    // Rows cover only the overlapping speeds. For example, mine at 70–200 km/h and the reference
    // at 80–180 km/h give rows from 80 to 180.
    report.rows = comparisonRows(report.mine.polar, report.reference.polar,
                                 std::max(report.mine.lowest, report.reference.lowest),
                                 std::min(report.mine.highest, report.reference.highest));
    report.bugs = equivalentBugs(report.mine.polar, report.reference.polar);
    bool failed = false;
    // Tuning comes after the report is built because it needs both physical polars.
    if (!options.tune.empty() && !run.tune(report)) {
        // A .cfg that cannot be read gives no tuning; one not written still prints it.
        if (!report.tuning) return kSomeFileFailed;
        failed = true;
    }
    const Units units = command.flight.units;
    output.write(command.csv ? comparisonCsv(report, units)
                             : comparisonText(report, units, decimalSeparator));
    // Also fails when an earlier side reported a file problem through output, even though the
    // comparison was printed.
    return failed || output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
