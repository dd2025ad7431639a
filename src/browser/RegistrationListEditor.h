#pragma once

#include "browser/RegistrationEntry.h"
#include "platform/NameSortDirection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kaede {

class Beeper;
class RegistrationList;

// The rules of the window that edits the registration list entry by entry. It works on the list
// itself, not a copy: every change is saved at once. Selections are ascending row indexes; each
// operation returns the rows to select afterwards (unchanged when it was refused with a beep).
class RegistrationListEditor {
public:
    // The first name sort of a new editor is ascending; each further one reverses the direction.
    RegistrationListEditor(RegistrationList &list, Beeper &beeper);

    RegistrationList &list() { return m_list; }
    // One line per entry: its name, or its address while full paths are shown.
    QStringList lines(bool fullPath) const;
    QString countText() const;
    // The entry menu opens only for a selection whose focused line is not empty.
    bool offersMenu(const QList<int> &selection, int focused, bool fullPath) const;

    QList<int> moveUp(const QList<int> &selection);
    QList<int> moveDown(const QList<int> &selection);
    QList<int> moveToTop(const QList<int> &selection);
    QList<int> moveToBottom(const QList<int> &selection);
    QList<int> removeSelected(const QList<int> &selection);
    QList<int> removeAll();
    QList<int> sortByName();
    void rename(int index, const QString &name);

    // The address to go to; refused with a beep when more than one entry is selected.
    std::optional<QString> siteToVisit(const QList<int> &selection, int focused);
    // The selected entries in list order, up to the first one without a name.
    QList<RegistrationEntry> shortcutEntries(const QList<int> &selection) const;
    // The selected entries for a bookmark list; refused with a beep when nothing is selected.
    std::optional<QList<RegistrationEntry>> entriesForBookmarks(const QList<int> &selection);
    // The names of the entries, each followed by CR LF, as the bookmark dialog lists them.
    static QString namesText(const QList<RegistrationEntry> &entries);

    static QString sortKey(const QString &name, int index);

    // The row that has the focus after an operation went from `selectionBefore` (focus on
    // `focusBefore`) to `selectionAfter` in a list of `count` entries: a moved entry keeps it,
    // otherwise the row where the first selected entry was (after a delete, the one that
    // followed). -1 only for an empty list.
    static int focusAfter(const QList<int> &selectionBefore, int focusBefore,
                          const QList<int> &selectionAfter, int count);

private:
    QList<int> refused(const QList<int> &selection);
    bool movable(const QList<int> &selection) const;
    QList<int> applyOrder(const QList<int> &order, const QList<int> &selected);

    RegistrationList &m_list;
    Beeper &m_beeper;
    NameSortDirection m_sortDirection;
};

} // namespace kaede
