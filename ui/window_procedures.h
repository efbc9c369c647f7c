// What the main window does, on the texts of its fields and the shared
// state, without any widget: start-up, the polar list, the commands and the
// help panel. The window copies its widgets in and out around each call.
//
// Every command takes its numbers, file bytes and stop from the core (the
// same functions the command line calls), applies them to the fields,
// writes the files in the window's order, draws, and then tells the user
// what went wrong, if anything, in one message.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculation_procedures.h"
#include "diagram/drawing_surface.h"
#include "library/catalogue.h"
#include "library/polar_file.h"
#include "polar_state.h"
#include "window_fields.h"

namespace polar {

inline constexpr const char* kHelpFile = "polarhelp.txt";
// A longer help file shows this much of its start.
inline constexpr std::size_t kHelpFileLimit = 1024 * 1024;
// The most of "pol.lst" that is read: its pairs fill a few hundred bytes.
inline constexpr std::size_t kSpeedSinkListLimit = 64 * 1024;
// The window's word for a picked polar file that cannot be opened.
inline constexpr const char* kFileNotFound = "File not found !";

// How the procedures show the user a short message; the window shows a
// modal message box.
class UserMessages {
public:
    virtual ~UserMessages() = default;
    virtual void showMessage(const std::string& latin1Text) = 0;
};

class WindowProcedures {
public:
    // Gives the help text shown when the folder has no help file; asked only then.
    using HelpSource = std::function<std::string()>;

    WindowProcedures(DrawingSurface& chart, UserMessages& messages, std::filesystem::path directory,
                     char decimalSeparator);

    void setBuiltInHelp(HelpSource builtInHelp) { builtInHelp_ = std::move(builtInHelp); }

    WindowFields& fields() { return fields_; }
    const PolarState& state() const { return state_; }
    // The entries of the polar list, and the one selected. Start-up leaves
    // them in the order of the folder but for the selected one, which stands
    // at its place in the list's order; until they are put in order
    // (orderEntries), only that one may be shown.
    const CatalogueEntries& entries() const { return entries_; }
    std::optional<int> selectedEntry() const { return selectedEntry_; }
    bool entriesOrdered() const { return entriesOrdered_; }
    // Puts the entries in the list's order, or takes `ordered`, the same
    // entries put in that order elsewhere (on another thread, say).
    void orderEntries();
    void orderEntries(CatalogueEntries ordered);
    bool clearEnabled() const { return clearEnabled_; }
    bool helpVisible() const { return helpVisible_; }
    // The folder the window works in.
    const std::filesystem::path& directory() const { return directory_; }
    // Adds the polar file `fileName` of the folder (made there since the
    // folder was listed) to the list in its order, keeping the entry
    // selected; nothing when the list has it already.
    void addEntry(const std::string& fileName);
    // The locale's decimal separator, which table texts use.
    char decimalSeparator() const { return decimalSeparator_; }

    void Form_Load();
    void Einlesen();
    // Picks the entry at `index` of the list in its order (put in order first
    // if need be).
    void SuchErgebnis_Click(int index);
    void Command1_Click();  // Set a, b, c
    void Command2_Click();  // Set Vx / Wx
    void Command3_Click();  // Clear Polar (s)
    void Command4_Click();  // Set Wing Loading
    void Command5_Click();  // Help
    void Text5_Click();     // a click on the help panel hides it

private:
    // The commands' work; each handler runs one and then tells the user.
    void pick(int index);
    void setCoefficients();
    void setPoints();
    void setWingLoading();

    CalcContext context() const { return {directory_, decimalSeparator_}; }
    // Berechnung and Berechnung1, each noting the flight of the list it
    // wrote for the curve that is drawn from it.
    RunResult showFit(const FitOutcome& outcome);
    RunResult showEntry(const EntryOutcome& outcome);
    void noteListed(const RunResult& result,
                    const std::optional<std::array<double, 3>>& pointSpeeds, double ownLoading);
    void afterRun(const RunResult& result);
    void plot();
    void note(std::optional<FileFailure> failure);
    void tellUser();

    DrawingSurface& chart_;
    UserMessages& messages_;
    std::filesystem::path directory_;
    char decimalSeparator_;
    HelpSource builtInHelp_;

    WindowFields fields_;
    PolarState state_;
    CatalogueEntries entries_;
    bool entriesOrdered_ = true;
    std::optional<int> selectedEntry_;
    bool clearEnabled_ = true;
    bool helpVisible_ = false;
    std::vector<std::string> problems_;  // of the command under way, in the order they arose
};

}  // namespace polar
