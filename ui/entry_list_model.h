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
    // `entries` must outlive the model and stay unchanged while it lives.
    EntryListModel(const std::vector<CatalogueEntry>& entries, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<CatalogueEntry>& entries_;
};

}  // namespace polar
