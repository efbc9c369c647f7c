/*
 * Serves the two glider-list modes. Both read the named or shipped list through gliderList, which
 * reports an unreadable file itself and returns nothing. runGliders narrows the list to the
 * entries matching the joined words, then writes either a listing or a check, each as aligned text
 * or as CSV; suspicions are always judged against norms built from the whole list. runGliderPolar
 * picks one entry by model and builds its polar record and file bytes. It then creates the file
 * only through createNewFile, handing it a callback that names the file on the output.
 */
#include "glider_modes.h"

#include <array>
#include <optional>
#include <system_error>
#include <variant>

#include "batch_modes.h"
#include "core/figure_text.h"
#include "core/file_access.h"
#include "core/number_text.h"
#include "core/stop_message.h"
#include "library/glider_check.h"
#include "library/glider_list.h"
#include "library/glider_polar.h"
#include "library/new_polar_file.h"
#include "library/plr_file.h"
#include "text_cells.h"

namespace polar {
namespace {

// Twelve cells per row fit the CSV; the text listing shows and measures only the first kShown of
// them and leaves the last cell empty.
constexpr std::size_t kColumns = 12;
using Cells = std::array<std::string, kColumns>;

// An absent figure becomes an empty cell rather than a zero, in both the listing and the CSV.
std::string plain(const std::optional<double>& value) {
    return value ? plainNumberText(*value) : std::string();
}

// The figures of an entry, the same in the listing and in CSV.
PolarFigureCells figureCells(const GliderEntry& entry) {
    return polarFigureCells(gliderFigures(entry), '.', "");
}

// Widths are measured over the header and every row together, so one wide cell widens its whole
// column; with no entries the output is just the header line.
std::string listingText(const std::vector<const GliderEntry*>& entries,
                        const GliderListNorms& norms) {
    const std::string atSpeed = columnHeader("at", speedLabel(kMetricUnits));
    const Cells header{
        "Model",   "Class",    "kg",    "m²",
        "MTOW kg", "Best L/D", atSpeed, columnHeader("Min sink", verticalSpeedLabel(kMetricUnits)),
        atSpeed,   "Handicap", "Note",  ""};
    // The twelfth cell is never shown or measured here; only the CSV uses all twelve columns.
    constexpr std::size_t kShown = 11;
    std::vector<Cells> table{header};
    for (const GliderEntry* entry : entries) {
        const PolarFigureCells figures = figureCells(*entry);
        // A missing polar comes first: such an entry is noted "no polar" without its suspicions
        // being asked for.
        const std::string note = !entry->polar                       ? "no polar"
                                 : suspicions(*entry, norms).empty() ? ""
                                                                     : "suspect";
        table.push_back({entry->model, entry->competitionClass, plain(entry->referenceMass),
                         plain(entry->wingArea), plain(entry->mtow), figures.glide,
                         figures.glideSpeed, figures.sink, figures.sinkSpeed,
                         plain(entry->handicap), note, ""});
    }
    std::array<std::size_t, kColumns> widths{};
    for (const Cells& cells : table)
        for (std::size_t i = 0; i < kShown; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    std::string text;
    for (const Cells& cells : table) {
        const std::size_t lineStart = text.size();
        for (std::size_t i = 0; i < kShown; ++i) {
            // widths[i] is the column's maximum, so this cannot go below zero; e.g. the header
            // "kg" over a cell "525" gets one space of padding and, being right-aligned, prints as
            // " kg".
            const std::size_t padding = widths[i] - displayWidth(cells[i]);
            if (i > 0) text += "  ";
            // Names read from the left, numbers line up on the right.
            const bool left = i <= 1 || i == kShown - 1;
            if (!left) text.append(padding, ' ');
            text += cells[i];
            if (left) text.append(padding, ' ');
        }
        while (text.size() > lineStart && text.back() == ' ') text.pop_back();
        // The trailing blanks of a padded left-aligned last column, such as an empty Note, were
        // trimmed just before, so each line ends on its last visible character.
        text += '\n';
    }
    return text;
}

// Adds name and maker, which the listing leaves out, passes every field through csvField and ends
// each line with CRLF.
std::string listingCsv(const std::vector<const GliderEntry*>& entries) {
    std::string text =
        "name,model,maker,class,reference_mass,wing_area,mtow,best_glide,best_glide_speed,"
        "min_sink,min_sink_speed,handicap\r\n";
    for (const GliderEntry* entry : entries) {
        const PolarFigureCells figures = figureCells(*entry);
        const Cells cells{entry->name,
                          entry->model,
                          entry->maker,
                          entry->competitionClass,
                          plain(entry->referenceMass),
                          plain(entry->wingArea),
                          plain(entry->mtow),
                          figures.glide,
                          figures.glideSpeed,
                          figures.sink,
                          figures.sinkSpeed,
                          plain(entry->handicap)};
        for (std::size_t i = 0; i < kColumns; ++i) {
            if (i > 0) text += ',';
            text += csvField(cells[i]);
        }
        text += "\r\n";
    }
    return text;
}

// Only entries with at least one suspicion produce a line, "model: reason; reason"; with nothing
// suspect the text is empty.
std::string checkText(const std::vector<const GliderEntry*>& entries,
                      const GliderListNorms& norms) {
    std::string text;
    for (const GliderEntry* entry : entries) {
        const std::vector<std::string> reasons = suspicions(*entry, norms);
        if (reasons.empty()) continue;
        text += entry->model + ": ";
        for (std::size_t i = 0; i < reasons.size(); ++i) text += (i > 0 ? "; " : "") + reasons[i];
        text += '\n';
    }
    return text;
}

// The reasons of each suspect entry as CSV: one row per reason.
std::string checkCsv(const std::vector<const GliderEntry*>& entries, const GliderListNorms& norms) {
    // The header row is written even when no entry is suspect, so the CSV is never empty.
    std::string text = "model,reason\r\n";
    for (const GliderEntry* entry : entries)
        for (const std::string& reason : suspicions(*entry, norms))
            text += csvField(entry->model) + "," + csvField(reason) + "\r\n";
    return text;
}

// The list the command names, or nothing after saying why it cannot be read.
std::optional<std::vector<GliderEntry>> gliderList(const Command& command, BatchOutput& output) {
    // With no list named on the command, the list shipped with the program is read.
    const std::string path =
        command.gliderList.empty() ? shippedGliderList().string() : command.gliderList;
    auto read = readGliderList(path);
    // Moving out of the local variant hands the entries over without copying them.
    if (auto* entries = std::get_if<std::vector<GliderEntry>>(&read)) return std::move(*entries);
    output.fileProblem(path, std::get<GliderListProblem>(read).reason);
    return std::nullopt;
}

}  // namespace

// The status fails only for an unreadable list; text matching no entry still gives kAllWell with
// just the header or nothing.
int runGliders(const Command& command, BatchOutput& output) {
    const auto list = gliderList(command, output);
    if (!list) return kSomeFileFailed;
    std::string wanted;
    // The words are joined with nothing between them, so "ASK" and "21" become "ASK21" before
    // matching.
    for (const std::string& word : command.files) wanted += word;
    // These pointers point into *list, which lives until the function returns, past every use of
    // them.
    std::vector<const GliderEntry*> entries;
    for (const GliderEntry& entry : *list)
        if (entryMatches(entry, wanted)) entries.push_back(&entry);
    // Each entry is judged against the whole list, whatever the text narrows it to.
    const GliderListNorms norms(*list);
    // The csv and check flags together choose one of four outputs; the plain listing also uses
    // norms, for its Note column.
    if (command.gliderCheck)
        output.write(command.csv ? checkCsv(entries, norms) : checkText(entries, norms));
    else
        output.write(command.csv ? listingCsv(entries) : listingText(entries, norms));
    return kAllWell;
}

int runGliderPolar(const Command& command, BatchOutput& output) {
    const auto list = gliderList(command, output);
    if (!list) return kSomeFileFailed;
    const GliderEntry* entry = findModel(*list, command.gliderModel);
    if (entry == nullptr)
        return failedWith(output, command.gliderModel, "no such model in the glider list");
    // A type written otherwise than the list's model says which entry it took.
    const auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    if (lower(entry->model) != lower(command.gliderModel))
        output.fileNote(command.gliderModel, "note: the glider list's " + entry->model);
    // The string alternative carries the reason the entry has no polar record, and the mode fails
    // with it.
    const auto record = gliderPolarRecord(*entry);
    if (const auto* none = std::get_if<std::string>(&record))
        return failedWith(output, entry->model, *none);
    const std::filesystem::path path(command.gliderOutput);
    // A bare file name is created in the current directory; createNewFile gets the folder and the
    // name apart.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Never a polar file that the program would then refuse to read.
    const auto made = newPolarFileBytes(std::get<PolarRecord>(record));
    // A refusal stops the mode before createNewFile is called, so no file is made.
    if (const auto* refused = std::get_if<PolarFileRefusal>(&made))
        return failedWith(output, entry->model,
                          refusedPolarFileMessage(path.filename().string(), *refused));
    const std::string& bytes = std::get<std::string>(made);
    // The file is named on the output as soon as it is made.
    const auto named = [&] {
        output.write(command.gliderOutput + "\n");
        output.flush();
    };
    // A returned failure is reported with the folder through failedWith, whose status the mode
    // returns.
    if (const auto failure = createNewFile(folder, path.filename().string(), bytes, named))
        return failedWith(output, entry->model, newFileFailureMessage(*failure, folder));
    return kAllWell;
}

}  // namespace polar
