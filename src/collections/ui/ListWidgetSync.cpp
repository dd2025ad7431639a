/*
 * Helpers that let the collection windows read and set a QListWidget's rows and selection. fill
 * and select run under a QSignalBlocker, so the program's own changes do not come back through the
 * widget's signals as if the user had made them. isRightButton lets event filters pick out
 * right-button presses, releases and double clicks.
 */
#include "collections/ui/ListWidgetSync.h"

#include <QItemSelection>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

namespace kaede::ListWidgetSync {

QList<int> selectedRows(const QListWidget *list)
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    // selectedIndexes follows no fixed row order, so the rows are sorted; rows picked as 5 then 2
    // come back as [2, 5].
    std::sort(rows.begin(), rows.end());
    return rows;
}

void fill(QListWidget *list, const QStringList &texts)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(texts);
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void select(QListWidget *list, const QList<int> &rows, int focus)
{
    const QSignalBlocker blocker(list);
    QItemSelection selection;
    QAbstractItemModel *model = list->model();
    for (int row : rows) {
        // Rows out of range are skipped. With rows [1, 7] on a three-row list, only row 1 is
        // selected.
        if (row >= 0 && row < list->count())
            selection.select(model->index(row, 0), model->index(row, 0));
    }
    QItemSelectionModel *selectionModel = list->selectionModel();
    const QModelIndex current =
        focus >= 0 && focus < list->count() ? model->index(focus, 0) : QModelIndex();
    // Current is set with NoUpdate so that setting it leaves the selection alone; ClearAndSelect
    // then replaces the whole selection. A focus of -1 or beyond count gives no current row and no
    // scrolling.
    selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current.isValid())
        list->scrollTo(current);
}

bool isRightButton(const QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    return static_cast<const QMouseEvent *>(event)->button() == Qt::RightButton;
}

} // namespace kaede::ListWidgetSync
