#pragma once

#include <QStyledItemDelegate>

namespace kaede {

// Draws a folder view's item as the style does, in a cell of the size the mode gives. The list
// view takes every item's size from its first one; measured, that one would be as small as its
// name while its icon or preview is still on its way.
class FolderViewCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setCellSize(const QSize &size) { m_cell = size; }
    QSize cellSize() const { return m_cell; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize m_cell;
};

} // namespace kaede
