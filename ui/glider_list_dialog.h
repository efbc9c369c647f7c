// "Glider List…": the entries of the glider list in a table sorted by model
// that sorts by any column, narrowed by a search field as --gliders TEXT
// narrows the listing; Down and Up in the field move through the rows. Enter or a double click
// writes the polar file of the entry chosen into the working folder and hands its name on, for the
// window to pick it as a click on its list entry does.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "library/glider_check.h"
#include "library/glider_list.h"

class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace polar {

inline constexpr const char* kGliderList = "Glider List\u2026";

// Gives the chart's menu and the polar list's the entry "Glider List…" with
// its key, Ctrl+G, which works anywhere in the window.
void addGliderListEntry(QWidget* chart, QWidget* list, const std::function<void()>& open);

class GliderListDialog : public QDialog {
public:
    // Called with the name of the polar file written (or found with the same
    // bytes) in the folder.
    using Picked = std::function<void(const std::filesystem::path& fileName)>;

    GliderListDialog(std::vector<GliderEntry> entries, std::filesystem::path folder, Picked picked,
                     QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The entries that match `text`, in the order the header shows, the
    // first one current.
    void showMatching(const QString& text);
    // Columns as wide as their cells, the model's at most kWidestModelColumn
    // (a longer name elided), and the dialog as wide as they are.
    void fitColumns();
    void moveCurrentRow(int step);
    // Writes the polar file of the entry in the table's current row: named
    // after its model ("/" made "-"), or "NAME (2).pol" and on when a
    // different file has the name; an entry without a polar file says why.
    void writeCurrent();

    std::vector<GliderEntry> entries_;
    GliderListNorms norms_;  // of every entry, whatever the search shows
    std::filesystem::path folder_;
    Picked picked_;
    QLineEdit* search_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace polar
