#pragma once

#include <QStyledItemDelegate>

namespace kaede {

// A tile of the folder view: a large icon with the name beside it and, under the name, the type
// and (for a file) the size, in the paler colour of secondary text.
class FolderViewTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The type and size line of a row: the texts of the model's size and type columns.
    static QString detailLine(const QModelIndex &index);
};

} // namespace kaede
