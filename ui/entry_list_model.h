// The polar list's entries as the list box asks for them: each name becomes
// a display text only when it is shown, so a folder of a hundred thousand
// polars costs the start-up nothing here.
#pragma once

#include <QAbstractListModel>
#include <vector>

#include "library/catalogue.h"

namespace polar {

class EntryListModel : public QAbstractListModel {
public:
    // The model shares the entries, which must not change while it lives.
    EntryListModel(CatalogueEntries entries, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    CatalogueEntries entries_;
};

}  // namespace polar
