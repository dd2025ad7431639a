#pragma once

#include "folderview/FolderEntry.h"

#include <QList>
#include <QString>

namespace kaede {

// Reading and ordering a folder's own entries for the folder view, apart from any window: the
// reading runs on a worker thread, and the order is the one every mode shows.
namespace FolderListing {

enum Column { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, ColumnCount };

// The folder's entries without "." and "..", and without hidden ones, in the order the file
// system gives them; an unreadable or missing folder has none.
QList<FolderEntry> read(const QString &folder);

// The type of an entry as the details view names it: the description of its kind of file, or
// of a folder. Answers are kept per extension, from any thread.
QString typeOf(const FolderEntry &entry);

// Sorts by a column. Ascending puts folders before files and names in the order people read
// them (numbers by their value, case ignored); descending is the exact reverse. Entries that
// compare equal by size, type or date keep the name order.
void sort(QList<FolderEntry> &entries, int column, Qt::SortOrder order);

} // namespace FolderListing

} // namespace kaede
