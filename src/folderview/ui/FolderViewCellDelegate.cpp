/*
 * Sizes every item to the cell set for the mode, or as the style measures it when no cell is set.
 */
#include "folderview/ui/FolderViewCellDelegate.h"

namespace kaede {

QSize FolderViewCellDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    return m_cell.isValid() ? m_cell : QStyledItemDelegate::sizeHint(option, index);
}

} // namespace kaede
