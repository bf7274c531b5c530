// The rows of the search window's result list: a name column and a right-aligned size column.
// Rows stay where they were put; sortOnce orders them once, and later rows go to the end.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace rv {

struct ResultRow {
    QString text;      // the display name
    QString sizeText;  // the second text
    int entry = -1;    // the slot of the entry table the row stands for; names may repeat, slots do not
};

class ResultListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const ResultRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    const std::vector<ResultRow>& rows() const { return rows_; }

    void clear();
    void append(std::vector<ResultRow> rows);
    void removeRowAt(int index);
    // Column 0 by the row text, 1 by the size text; order 0 ascending, 1 descending. Stable.
    void sortOnce(int sortKey, int sortOrder);

private:
    std::vector<ResultRow> rows_;
};

}  // namespace rv
