// The polar list's entries as the list box asks for them: each name becomes
// a display text only when it is shown, so a folder of a hundred thousand
// polars costs the start-up nothing here.
#pragma once

#include <QAbstractListModel>
#include <functional>
#include <vector>

#include "library/catalogue.h"

namespace polar {

class EntryListModel : public QAbstractListModel {
public:
    // The model shares the entries, which must not change while it lives.
    EntryListModel(CatalogueEntries entries, QObject* parent);

    // From now on, until showOrdered, the entries are in the list's order
    // only at `shownRow` (-1: at none): asking for any other row first calls
    // `awaitOrder`, which hands the model the entries in order. The closed
    // list box shows only its current row, so the first frame needs no more;
    // opening the list, stepping through it, or a screen reader reading it
    // then waits for the order.
    void holdOrderFor(int shownRow, std::function<void()> awaitOrder);
    // The same entries in the list's order. The shown row holds the same
    // entry as before, and no other row has been shown: nothing changes on
    // the screen.
    void showOrdered(CatalogueEntries ordered);
    // Other entries, in the list's order (one added, say): the rows change.
    void showEntries(CatalogueEntries entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    CatalogueEntries entries_;
    int shownRow_ = -1;
    std::function<void()> awaitOrder_;  // empty once the entries are in order
};

}  // namespace polar
