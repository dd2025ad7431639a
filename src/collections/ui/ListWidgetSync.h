#pragma once

#include <QList>
#include <QStringList>

class QEvent;
class QListWidget;

namespace kaede {

// How the collection windows keep a list box in step with their editor: what the program shows or
// selects is applied without the list box reporting it back as a user's change.
namespace ListWidgetSync {

QList<int> selectedRows(const QListWidget *list);
// Replaces the rows; nothing selected, no current row.
void fill(QListWidget *list, const QStringList &texts);
// Exactly these rows selected, `focus` the current row (-1: none), shown on screen.
void select(QListWidget *list, const QList<int> &rows, int focus);
bool isRightButton(const QEvent *event);

} // namespace ListWidgetSync

} // namespace kaede
