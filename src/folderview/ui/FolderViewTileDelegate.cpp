/*
 * Paints one folder-view tile in two passes. First the style draws the item's frame and selection
 * background, with the text and icon taken out. Then the delegate paints the icon at the left of
 * an inset box and, beside it, two elided lines: the name, and the detail line built from the type
 * and size columns. The colours follow the selection and whether the window is active.
 */
#include "folderview/ui/FolderViewTileDelegate.h"

#include "folderview/FolderListing.h"

#include <QApplication>
#include <QPainter>

namespace kaede {

namespace {

constexpr int kGap = 6;

} // namespace

// The parts are joined by two spaces and an empty part is dropped. Type "MP3 file" with size "4
// MB" gives "MP3 file  4 MB"; an empty size gives the type alone, and an empty type gives the size
// alone.
QString FolderViewTileDelegate::detailLine(const QModelIndex &index)
{
    const QString type = index.siblingAtColumn(FolderListing::TypeColumn).data().toString();
    const QString size = index.siblingAtColumn(FolderListing::SizeColumn).data().toString();
    if (size.isEmpty())
        return type;
    return type.isEmpty() ? size : type + QStringLiteral("  ") + size;
}

void FolderViewTileDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The frame and the selection as the style draws them, without text or icon.
    const QString name = item.text;
    const QIcon icon = item.icon;
    // Clearing the text and icon of the copy keeps the style from painting the name and icon a
    // second time under the ones drawn below.
    item.text.clear();
    item.icon = QIcon();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // With kGap 6, a 200x60 cell gives a 188x54 box: 6 pixels off each side and 3 off the top and
    // bottom.
    const QRect box = option.rect.adjusted(kGap, kGap / 2, -kGap, -kGap / 2);
    const QSize iconSize = option.decorationSize;
    // The icon is centred vertically in the box: a 32-pixel icon in a 54-pixel box starts 11
    // pixels down.
    const QRect iconRect(box.left(), box.top() + (box.height() - iconSize.height()) / 2,
                         iconSize.width(), iconSize.height());
    const QIcon::Mode mode =
        option.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal;
    icon.paint(painter, iconRect, Qt::AlignCenter, mode);

    const QRect textRect(iconRect.right() + kGap, box.top(), box.right() - iconRect.right() - kGap,
                         box.height());
    const QFontMetrics metrics(option.font);
    const int lineHeight = metrics.height();
    // The two lines are centred as one block: a 54-pixel area with 17-pixel lines starts them 10
    // pixels down.
    const int top = textRect.top() + (textRect.height() - 2 * lineHeight) / 2;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    // Font and pen are restored afterwards so that nothing set here carries over to later
    // painting.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(textRect.left(), top, textRect.width(), lineHeight),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(name, Qt::ElideRight, textRect.width()));
    // On a selected tile both lines use the highlighted-text colour, so the detail line stays
    // readable on the highlight.
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText
                                                         : QPalette::PlaceholderText));
    painter->drawText(QRect(textRect.left(), top + lineHeight, textRect.width(), lineHeight),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(detailLine(index), Qt::ElideRight, textRect.width()));
    painter->restore();
}

} // namespace kaede
