/*
 * Shows the song list model in a multi-selection list and passes the user's changes back to it.
 * Model signals drive showRows, showSelection and showFocusRow, and Qt's selection and current-row
 * signals drive reportSelection and reportFocusRow. The show methods set m_showing while they
 * change the view, so the report methods drop the signals those changes raise and the model never
 * gets its own state echoed back. Mouse presses and file drops become signals for the owner.
 */
#include "player/ui/SongListBox.h"

#include "platform/DroppedPaths.h"
#include "player/SongList.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelection>
#include <QMouseEvent>

namespace kaede {

SongListBox::SongListBox(SongList &songs, QWidget *parent) : QListWidget(parent), m_songs(songs)
{
    setObjectName(QStringLiteral("List1"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setAcceptDrops(true);
    // Drops land on the viewport, so it has to accept them as well as the list itself.
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setContextMenuPolicy(Qt::PreventContextMenu);

    connect(&songs, &SongList::rowsReset, this, &SongListBox::showRows);
    connect(&songs, &SongList::selectionSet, this, &SongListBox::showSelection);
    connect(&songs, &SongList::focusRowSet, this, &SongListBox::showFocusRow);
    connect(this, &QListWidget::itemSelectionChanged, this, &SongListBox::reportSelection);
    connect(this, &QListWidget::currentRowChanged, this, &SongListBox::reportFocusRow);
    // Fills the view once from the model's current rows and focus row; later fills come through
    // rowsReset.
    showRows(songs.rowTexts(), songs.focusRow());
}

void SongListBox::showRows(const QStringList &rowTexts, int focusRow)
{
    m_showing = true;
    // Updates stay off while every row is cleared and added again, so the list repaints once at
    // the end.
    setUpdatesEnabled(false);
    clear();
    addItems(rowTexts);
    // A focus row outside the new rows, such as -1 or count(), sets no current item and does not
    // scroll.
    if (focusRow >= 0 && focusRow < count()) {
        // NoUpdate moves the current item without selecting or deselecting anything.
        selectionModel()->setCurrentIndex(model()->index(focusRow, 0),
                                          QItemSelectionModel::NoUpdate);
        scrollToItem(item(focusRow));
    }
    setUpdatesEnabled(true);
    m_showing = false;
}

void SongListBox::showSelection(const QList<int> &rows)
{
    // Runs of neighbouring rows become one range each, so selecting a thousand rows stays cheap.
    QItemSelection selection;
    // Example: rows 2, 3, 4, 7 give two ranges, 2–4 and 7–7. Runs form only when the rows rise in
    // steps of one; otherwise each row becomes its own range.
    for (int i = 0; i < rows.size();) {
        int last = i;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        selection.select(model()->index(rows.at(i), 0), model()->index(rows.at(last), 0));
        i = last + 1;
    }
    m_showing = true;
    // ClearAndSelect replaces the whole selection, so rows the model no longer selects are
    // dropped.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_showing = false;
}

void SongListBox::showFocusRow(int row)
{
    m_showing = true;
    if (row >= 0 && row < count()) {
        selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
        scrollToItem(item(row));
    }
    m_showing = false;
}

void SongListBox::reportSelection()
{
    if (m_showing)
        return;
    QList<int> rows;
    // An empty selection is reported as an empty list.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    m_songs.setSelectionFromView(rows);
}

void SongListBox::reportFocusRow(int row)
{
    if (!m_showing)
        m_songs.setFocusRow(row);
}

void SongListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // Returns without calling the base handler, so a right press changes neither the selection
        // nor the current row.
        Q_EMIT rightPressed(event->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(event);
}

void SongListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // Emitted after the base handler, so listeners see the selection that the release produced.
    Q_EMIT mouseReleased();
}

void SongListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks with any other button are swallowed entirely, including the base handling.
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseDoubleClickEvent(event);
    Q_EMIT leftDoubleClicked();
}

void SongListBox::dragEnterEvent(QDragEnterEvent *event)
{
    // Only drags that carry files get the drop cursor; anything else is refused both on entering
    // and while moving.
    if (DroppedPaths::carriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SongListBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (DroppedPaths::carriesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SongListBox::dropEvent(QDropEvent *event)
{
    const QStringList paths = DroppedPaths::fromMimeData(event->mimeData());
    // A drop that yields no paths is refused and emits nothing.
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT filesDropped(paths);
}

} // namespace kaede
