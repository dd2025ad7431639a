#pragma once

#include "folderview/FolderSearchHistory.h"
#include "folderview/ViewRule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kaede {

class Beeper;
class FolderViewTable;
class NameSortDirection;
class Prompter;
class SettingsFolder;

// The rules of the folder display settings window over the table itself: every change is written
// at once. Selections are row indexes; the edits return the rows to select afterwards (the
// selection unchanged when they were refused with a beep).
class FolderViewTableEditor {
public:
    struct Context {
        FolderViewTable &table;
        SettingsFolder &settings;
        Beeper &beeper;
        Prompter &prompter;
        // Shared with the program's other name sorts.
        NameSortDirection &sortDirection;
    };

    // What adding did, so that the window knows which fields to reset.
    struct AddResult {
        enum Outcome { Refused, WrongMode, Added } outcome = Refused;
        // The rules that were there already and that the new lines named.
        QList<int> selection;
    };

    explicit FolderViewTableEditor(const Context &context);

    const QList<ViewRule> &rules() const;
    // One line per rule: key, four spaces, mode name.
    QStringList lines() const;

    // "追加する": the keys of `keyLines` (one a line) with the mode `mode`.
    AddResult add(const QString &keyLines, const QString &mode);
    // "変更" may open the change dialog: exactly one row selected and it is the focused one.
    bool mayChange(const QList<int> &selection, int focused);
    // The change dialog's OK: true when the mode was changed; a wrong name shows a message.
    bool changeMode(int row, const QString &mode);

    QList<int> moveUp(const QList<int> &selection);
    QList<int> moveDown(const QList<int> &selection);
    QList<int> moveToTop(const QList<int> &selection);
    QList<int> moveToBottom(const QList<int> &selection);
    QList<int> removeSelected(const QList<int> &selection);
    // Alternates ascending and descending with the shared direction; nothing stays selected.
    QList<int> sortByName(const QList<int> &selection);
    void resetToDefaults();

    // The next rule from the search position whose key holds `text`; a beep and the search
    // position back at the top when there is none.
    std::optional<int> search(const QString &text);
    void resetSearchPosition() { m_searchPosition = 0; }
    int searchPosition() const { return m_searchPosition; }

    FolderSearchHistory &history() { return m_history; }

private:
    QList<int> refused(const QList<int> &selection);
    QList<int> applyOrder(const QList<int> &order, const QList<int> &selected);
    QList<int> rowsOf(const QList<int> &selection) const;

    FolderViewTable &m_table;
    Beeper &m_beeper;
    Prompter &m_prompter;
    NameSortDirection &m_sortDirection;
    FolderSearchHistory m_history;
    int m_searchPosition = 0;
};

} // namespace kaede
