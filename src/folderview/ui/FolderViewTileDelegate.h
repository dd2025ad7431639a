#pragma once

#include "folderview/ui/FolderViewCellDelegate.h"

namespace kaede {

// A tile of the folder view: a large icon with the name beside it and, under the name, the type
// and (for a file) the size, in the paler colour of secondary text.
class FolderViewTileDelegate : public FolderViewCellDelegate {
    Q_OBJECT
public:
    using FolderViewCellDelegate::FolderViewCellDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The type and size line of a row: the texts of the model's size and type columns.
    static QString detailLine(const QModelIndex &index);
};

} // namespace kaede
