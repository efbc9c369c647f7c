/*
 * Runs the --log-polar mode from command to exit status. It checks the requested polar file
 * options, drops repeated logs, reads the rest in parallel and reports each log's remarks in file
 * order, then fits one polar to all the glides. A refused fit prints the glides and speed bands,
 * unless CSV was asked for, and fails. Otherwise the report, the optional polar file, the optional
 * chart and the text or CSV output follow, and any failed write or earlier file problem makes the
 * status kSomeFileFailed.
 */
#include "log_polar_mode.h"

#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "batch_modes.h"
#include "core/file_access.h"
#include "core/freed_memory.h"
#include "core/glide_polar.h"
#include "core/stop_message.h"
#include "fit_chart.h"
#include "fit_mode.h"
#include "fit_report.h"
#include "library/igc_track.h"
#include "library/log_glides.h"
#include "library/new_polar_file.h"
#include "library/plr_file.h"
#include "library/polar_file.h"
#include "library/same_logs.h"
#include "log_polar_report.h"

namespace polar {
namespace {

// The new polar file of the fit; the reason when there is none.
std::optional<std::string> writePolarFile(const WeightedFit& fit, const PolarFileTexts& output) {
    // A string alternative is the reason no record could be built, returned before anything is
    // written.
    const auto record = logPolarRecord(fit, output.name, output.weight, output.area);
    if (const auto* reason = std::get_if<std::string>(&record)) return *reason;
    // writeNewPolarFile's result is passed on as is, so nothing returned means the caller treats
    // the file as written.
    return writeNewPolarFile(std::get<PolarRecord>(record), output);
}

// The files, each once (repeatedLogs); a repeat is noted and left out.
std::vector<std::string> filesOnce(const std::vector<std::string>& files, BatchOutput& output) {
    std::vector<std::string> once;
    // repeats[i] holds, for a repeated file, the index of the file it repeats; that index names it
    // in the note, and only files with no such index are kept, in their given order.
    const auto repeats = repeatedLogs(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (repeats[i]) {
            output.fileNote(files[i],
                            "note: the same log as " + files[*repeats[i]] + ", counted once");
            continue;
        }
        once.push_back(files[i]);
    }
    return once;
}

}  // namespace

int runLogPolar(const Command& command, BatchOutput& output, char decimalSeparator) {
    std::optional<PolarFileTexts> polarFile;
    // An unusable weight, area, name or output file stops the mode before any log is read.
    if (!askedPolarFile(command, output, polarFile)) return kUsageError;

    // The logs are worked on every core; what they gave is told in their
    // order. Each takes and frees about the same megabyte.
    keepFreedMemory();
    const std::vector<std::string> files = filesOnce(command.files, output);
    // The names passed alongside are the deduplicated files, the same list the outcomes were read
    // from, so each outcome pairs with its file by position.
    UsableLogs usable = usableLogs(
        glidesOfLogs(files, command.airspeed, std::thread::hardware_concurrency()), files);
    for (const LogRemark& remark : usable.remarks) {
        if (remark.problem)
            output.fileProblem(remark.file, remark.text);
        else
            output.fileNote(remark.file, "note: " + remark.text);
    }
    const std::vector<FileGlides>& logs = usable.logs;
    // Every log failed or gave no glides; each problem was already reported above.
    if (logs.empty()) return kSomeFileFailed;

    // Only a warning: the fit goes on, and the polar takes its name from logPolarName.
    if (const auto warning = mixedTypesWarning(logs))
        output.message("glimra: warning: " + *warning);
    const auto outcome = glidePolar(glidesOfLogs(logs));
    if (const auto* refusal = std::get_if<GlidePolarRefusal>(&outcome)) {
        // With --csv a refusal writes no table, only the message.
        if (!command.csv)
            output.write(
                logGlidesText(logs, command.airspeed, command.flight.units, decimalSeparator) +
                speedBandsText(refusal->bands, command.flight.units, decimalSeparator));
        output.message("glimra: the flight logs give no polar: " + refusal->reason);
        return kSomeFileFailed;
    }
    const GlidePolar& polar = std::get<GlidePolar>(outcome);
    const WeightedFit& fit = polar.fit;
    // Like the mixed-types warning, this is only a message and leaves the status alone.
    if (minimumSinkExtrapolated(fit.fit))
        output.message("glimra: warning: " + extrapolationWarning(fit.fit));

    FitReport report = logPolarFitReport(logs, polar);
    // A non-metric choice changes only the report's pointUnits.
    if (command.flight.units != kMetricUnits) report.pointUnits = command.flight.units;
    // failed gathers write failures, so the chart and the text still come out after the polar file
    // fails.
    bool failed = false;
    if (polarFile) {
        if (const auto reason = writePolarFile(fit, *polarFile)) {
            output.message("glimra: " + *reason);
            failed = true;
        } else {
            report.writtenFile = command.fitOutput->file;
        }
    }
    if (!command.picture.empty()) {
        FitPicture picture = logPolarPicture(logs, polar, report.name);
        picture.decimalSeparator = decimalSeparator;
        if (const auto reason = writeFitChart(command.picture, command.pictureFormat, picture)) {
            output.fileProblem(command.picture, *reason);
            failed = true;
        }
    }
    if (command.csv) {
        output.write(logGlidesCsv(logs) + "\r\n" + fitCsvHeader() + fitCsvRow(report));
    } else {
        output.write(logPolarText(logs, command.airspeed, command.flight.units, report, polar,
                                  decimalSeparator));
    }
    // output.anyFileFailed also counts the unreadable logs reported above, so a polar made from
    // the other logs still exits with kSomeFileFailed.
    return failed || output.anyFileFailed() ? kSomeFileFailed : kAllWell;
}

}  // namespace polar
