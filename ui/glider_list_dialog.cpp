/*
 * Lists glider entries in a searchable, sortable table and writes the chosen entry's polar file
 * into a folder. The constructor builds the search field, the table over a QStandardItemModel and
 * a status line. Each change of the search text makes showMatching rebuild every row from
 * entries_. Enter or a double-click runs writeCurrent, which maps the current row back to its
 * entry, turns it into polar file bytes and places them in folder_. It reports each outcome in the
 * status line and hands the written path to picked_.
 */
#include "glider_list_dialog.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <variant>

#include "copy_menus.h"
#include "core/figure_text.h"
#include "library/glider_check.h"
#include "library/glider_polar.h"
#include "library/model_name.h"
#include "library/new_polar_file.h"
#include "library/plr_file.h"
#include "writable_place.h"

namespace polar {
namespace {

// The column of the entry's index in the list, hidden, and the role that
// sorts by value rather than by text.
constexpr int kSortRole = Qt::UserRole;
// Each row's first cell keeps its entry's index into entries_ under this role, so the row still
// finds its entry after sorting or filtering has moved it.
constexpr int kEntryRole = Qt::UserRole + 1;

// The sort role holds the case-folded text, so "asw" and "ASW" sort together rather than by letter
// case.
QStandardItem* textItem(const std::string& utf8) {
    auto* item = new QStandardItem(QString::fromStdString(utf8));
    item->setData(item->text().toCaseFolded(), kSortRole);
    item->setEditable(false);
    return item;
}

// The model's cell: elided where the column is narrower, whole in its tool tip.
QStandardItem* nameItem(const std::string& utf8) {
    QStandardItem* item = textItem(utf8);
    item->setToolTip(item->text());
    return item;
}

// The widest the model's column grows: the other columns and the model's
// then fit a screen 1280 pixels wide.
constexpr int kWidestModelColumn = 260;
constexpr int kWidestDialog = 1240;

// A number as --gliders shows it, sorting by its value; empty and sorting
// first when there is none.
QStandardItem* numberItem(const std::optional<double>& value, const std::string& text) {
    auto* item = new QStandardItem(value ? QString::fromStdString(text) : QString());
    item->setData(value ? *value : -1.0, kSortRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// A mass, area or handicap of the list, as the list writes it ("346.5", "10.5").
QStandardItem* listNumberItem(const std::optional<double>& value) {
    return numberItem(value, value ? plainNumberText(*value) : std::string());
}

// Reduces a missing point to a missing figure, so numberItem leaves that cell empty.
std::optional<double> speedOf(const std::optional<PolarPoint>& point) {
    return point ? std::optional<double>(point->speed) : std::nullopt;
}

std::optional<double> valueOf(const std::optional<PolarPoint>& point) {
    return point ? std::optional<double>(point->value) : std::nullopt;
}

}  // namespace

// The action that addMenuEntry makes for the chart is also added to the list widget, and with
// ActionsContextMenu a right-click on the list offers the same entry.
void addGliderListEntry(QWidget* chart, QWidget* list, const std::function<void()>& open) {
    QAction* action = addMenuEntry(chart, kGliderList, QKeySequence(Qt::CTRL | Qt::Key_G), open);
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// norms_ is built from entries_ after the move into the member, which needs entries_ declared
// before norms_ in the class.
GliderListDialog::GliderListDialog(std::vector<GliderEntry> entries, std::filesystem::path folder,
                                   Picked picked, QWidget* parent)
    : QDialog(parent),
      entries_(std::move(entries)),
      norms_(entries_),
      folder_(std::move(folder)),
      picked_(std::move(picked)) {
    setWindowTitle(QStringLiteral("Glider List"));
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(QStringLiteral("Name, model or maker"));
    search_->setAccessibleName(QStringLiteral("Search the glider list"));
    model_ = new QStandardItemModel(this);
    // model_->sort in showMatching orders rows by this role: case-folded text or numeric value,
    // not the shown text.
    model_->setSortRole(kSortRole);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("Model"), QStringLiteral("Class"), QStringLiteral("kg"),
         QStringLiteral("m²"), QStringLiteral("MTOW kg"), QStringLiteral("Best L/D"),
         QStringLiteral("at km/h"), QStringLiteral("Min sink m/s"), QStringLiteral("at km/h"),
         QStringLiteral("Handicap"), QStringLiteral("Note")});
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("entries"));
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setAccessibleName(QStringLiteral("Gliders"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(table_);
    layout->addWidget(status_);
    resize(900, 500);

    connect(search_, &QLineEdit::textChanged, this, &GliderListDialog::showMatching);
    connect(table_, &QTableView::doubleClicked, this, [this] { writeCurrent(); });
    // Sorted by model from the start; every listing after keeps the order
    // the header shows.
    table_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // The table is filled before fitColumns runs, because fitColumns sizes the columns to the
    // cells' contents.
    showMatching(QString());
    fitColumns();
    // Typing finds a glider at once.
    search_->setFocus();
}

// Column widths are summed after the model column is capped at 260. For example, columns totalling
// 1100 plus 40 pixels around give a dialog 1140 wide, while 1300 plus 40 is cut to 1240. The
// height stays 500.
void GliderListDialog::fitColumns() {
    table_->resizeColumnsToContents();
    QHeaderView* header = table_->horizontalHeader();
    header->resizeSection(0, std::min(header->sectionSize(0), kWidestModelColumn));
    int width = 0;
    for (int column = 0; column < model_->columnCount(); ++column)
        width += header->sectionSize(column);
    // The frame, the layout's margins and a vertical scroll bar.
    const int around = 2 * table_->frameWidth() + layout()->contentsMargins().left() +
                       layout()->contentsMargins().right() +
                       table_->verticalScrollBar()->sizeHint().width();
    resize(std::min(width + around, kWidestDialog), 500);
}

void GliderListDialog::moveCurrentRow(int step) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    // With no current row, row() is -1, so Down selects row 0 and Up clamps to row 0. The early
    // return above keeps clamp from getting an upper bound below its lower one.
    const int row = std::clamp(table_->currentIndex().row() + step, 0, rows - 1);
    table_->selectRow(row);
    table_->scrollTo(model_->index(row, 0));
}

void GliderListDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is handled here and not passed to QDialog, whose handling would press the default
    // button. The dialog stays open after writing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        writeCurrent();
        return;
    }
    // From the search field, Down and Up move through the rows found.
    if (search_->hasFocus() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        moveCurrentRow(event->key() == Qt::Key_Down ? 1 : -1);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Rebuilds the whole model on every change of the search text, rechecking each entry's figures and
// suspicions each time.
void GliderListDialog::showMatching(const QString& text) {
    const std::string wanted = text.toStdString();
    // Clearing the row count drops the rows but keeps the header labels.
    model_->setRowCount(0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const GliderEntry& entry = entries_[i];
        if (!entryMatches(entry, wanted)) continue;
        const PolarFigures figures = gliderFigures(entry);
        const std::vector<std::string> reasons = suspicions(entry, norms_);
        // A missing polar outranks suspicions, so an entry without a polar is noted "no polar"
        // even when reasons were found.
        const QString note = !entry.polar      ? QStringLiteral("no polar")
                             : reasons.empty() ? QString()
                                               : QStringLiteral("suspect");
        std::string why;
        // Reasons are joined with "; ", so {"a", "b"} becomes "a; b". With no reasons the tool tip
        // is empty.
        for (const std::string& reason : reasons) why += (why.empty() ? "" : "; ") + reason;
        // The figures' texts of the listing of --gliders.
        const PolarFigureCells cells = polarFigureCells(figures, '.', "");
        QList<QStandardItem*> row{nameItem(entry.model),
                                  textItem(entry.competitionClass),
                                  listNumberItem(entry.referenceMass),
                                  listNumberItem(entry.wingArea),
                                  listNumberItem(entry.mtow),
                                  numberItem(valueOf(figures.bestGlide), cells.glide),
                                  numberItem(speedOf(figures.bestGlide), cells.glideSpeed),
                                  numberItem(valueOf(figures.minSink), cells.sink),
                                  numberItem(speedOf(figures.minSink), cells.sinkSpeed),
                                  listNumberItem(entry.handicap),
                                  textItem(note.toStdString())};
        // Why the entry is suspect, where the note is read.
        row.back()->setToolTip(QString::fromStdString(why));
        row.front()->setData(static_cast<qulonglong>(i), kEntryRole);
        model_->appendRow(row);
    }
    // Appended rows arrive in entry order, so they are sorted again by the header's column and
    // direction. The section is -1 when no indicator is set, hence the check.
    const QHeaderView* header = table_->horizontalHeader();
    if (header->sortIndicatorSection() >= 0)
        model_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // The first row is selected so that Enter writes the top match at once.
    if (model_->rowCount() > 0) {
        table_->selectRow(0);
        table_->scrollToTop();
    }
}

void GliderListDialog::writeCurrent() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    // The entry is found through kEntryRole rather than the row number, because sorting and
    // filtering reorder the rows.
    const auto index = model_->item(current.row(), 0)->data(kEntryRole).toULongLong();
    const GliderEntry& entry = entries_[static_cast<std::size_t>(index)];
    const auto record = gliderPolarRecord(entry);
    // A string in the record is the reason the entry gives no polar, shown as "<model> <reason>.".
    if (const auto* none = std::get_if<std::string>(&record)) {
        status_->setText(QString::fromStdString(entry.model + " " + *none + "."));
        return;
    }
    const auto fileName = polarFileNameFor(entry.model);
    if (!fileName) {
        status_->setText(QString::fromStdString(entry.model + " makes no file name."));
        return;
    }
    // Never a polar file that the program would then refuse to read.
    const auto bytes = newPolarFileBytes(std::get<PolarRecord>(record));
    if (const auto* refused = std::get_if<PolarFileRefusal>(&bytes)) {
        status_->setText(
            QString::fromStdString(refusedPolarFileMessage(*fileName, *refused) + "."));
        return;
    }
    // Checked before placing, since afterwards the file would always be there.
    const bool there = holdsPolarBytes(folder_, *fileName, std::get<std::string>(bytes));
    const auto placed = placePolarBytes(*fileName, std::get<std::string>(bytes), folder_);
    if (const auto* why = std::get_if<CopyFailure>(&placed)) {
        status_->setText(QString::fromStdString(entry.model + ": " + why->reason + "."));
        return;
    }
    const std::filesystem::path& written = std::get<std::filesystem::path>(placed);
    // "already in the folder" is shown only when the folder held these bytes and placePolarBytes
    // returned the same name. Any other path returned is reported as written.
    status_->setText(QString::fromStdString(
        there && written == *fileName ? written.string() + " is already in the folder: picked."
                                      : "Wrote " + written.string() + "."));
    // picked_ may be empty. When set, it receives the path actually written, not the name asked
    // for.
    if (picked_) picked_(written);
}

}  // namespace polar
