#include "entry_list_model.h"

#include "diagram/latin1_text.h"

namespace polar {

EntryListModel::EntryListModel(CatalogueEntries entries, QObject* parent)
    : QAbstractListModel(parent), entries_(std::move(entries)) {}

void EntryListModel::holdOrderFor(int shownRow, std::function<void()> awaitOrder) {
    shownRow_ = shownRow;
    awaitOrder_ = std::move(awaitOrder);
}

void EntryListModel::showOrdered(CatalogueEntries ordered) {
    entries_ = std::move(ordered);
    awaitOrder_ = nullptr;
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    // The number of polar files is far below what an int holds.
    return parent.isValid() ? 0 : static_cast<int>(entries_->size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    if (awaitOrder_ && index.row() != shownRow_) {
        // A copy: the call hands over the ordered entries through showOrdered,
        // which lets go of the function.
        const std::function<void()> awaitOrder = awaitOrder_;
        awaitOrder();
    }
    return fromHeldText((*entries_)[static_cast<std::size_t>(index.row())].name);
}

}  // namespace polar
