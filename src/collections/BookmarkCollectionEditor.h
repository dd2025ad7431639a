#pragma once

#include "collections/BookmarkListRecord.h"
#include "collections/CollectionEditor.h"

#include <QList>
#include <QStringList>

namespace kaede {

class BookmarkCollection;
class NameSortDirection;
class RegistrationListSwitch;
class SearchHistory;
struct Services;

// Where the search of bookmark titles goes on: it outlives the window, so a search can go on
// where it stopped when the window is opened again.
struct BookmarkSearchPosition {
    int list = 0;
    int entry = 0;
    bool found = false;
};

// Bookmarks on their way into a bookmark list: from the list shown in the bookmark window, from
// the browser's registration list, or the page being registered.
struct BookmarkMoveRequest {
    enum class Source { BookmarkList, RegistrationList, AddPage };
    Source source = Source::BookmarkList;
    // The bookmark list they come from and their positions in it (bookmark-list mode only).
    int sourceList = -1;
    QList<int> positions;
    // The list's name, "登録リスト", or nothing for a page.
    QString sourceName;
    QList<BookmarkEntry> entries;
};

// The rules of the bookmark collection window "Fブックマーク集", one instance per opening: on top
// of the shared list side, the bookmarks of the shown list, the guards of every command, making a
// list the registration list, and the search of titles and names.
class BookmarkCollectionEditor : public CollectionEditor {
    Q_OBJECT
public:
    struct Context {
        BookmarkCollection &collection;
        RegistrationListSwitch &registrations;
        SearchHistory &history;
        BookmarkSearchPosition &searchPosition;
        NameSortDirection &sortDirection;
        Services &services;
    };

    explicit BookmarkCollectionEditor(const Context &context, QObject *parent = nullptr);

    const QList<BookmarkEntry> &shownEntries() const { return m_entries; }
    int lastEntry() const { return m_lastItem; }
    const QList<int> &selectedEntries() const { return selectedItems(); }
    int entryFocus() const { return itemFocus(); }

    // --- What the user did in the list boxes.
    void listClicked(int row) override;
    // A left button released on a name or on a bookmark: the search goes on from there.
    void listReleased(int row);
    void setEntrySelection(QList<int> rows) { setItemSelection(std::move(rows)); }
    void setEntryFocus(int row) { setItemFocus(row); }
    void entryClicked(int row) { itemClicked(row); }
    void itemClicked(int row) override;
    void entryReleased(int row);

    // --- Making the shown list the registration list.
    void okPressed() override;
    void listDoubleClicked() override;
    void switchChosen();

    // --- Bookmarks of the shown list.
    void guideToSiteChosen();
    void desktopShortcutsChosen();
    void editEntryChosen();
    void moveOrCopyChosen();
    void moveEntries(SelectionMoves::Move move);
    void sortEntries();
    void removeEntries();

    // --- Lists.
    void editListChosen();
    void sortLists();

    // --- After the dialogs changed the collection.
    void entryRenamed(int list, int entry);
    void entriesMovedOrCopied(const BookmarkMoveRequest &request, bool moved);

    // --- Search.
    // The label "検索": the text goes to the history, then the search goes on.
    void searchChosen(const QString &text);
    void searchFromStart(const QString &text);
    void searchListName(const QString &text);

    bool offersListMenu() const { return !selectedLists().isEmpty(); }
    bool offersEntryMenu() const { return !selectedEntries().isEmpty(); }

Q_SIGNALS:
    // "このサイトへ誘導": the browser pane goes there.
    void siteRequested(const QString &address);
    void editListRequested(int list);
    void renameEntryRequested(int list, int entry);
    void moveOrCopyRequested(const kaede::BookmarkMoveRequest &request);

protected:
    QStringList loadItems(int list) override;
    bool moveItemsStep(SelectionMoves::Move move) override;

private:
    void showChangedList();
    void makeCurrent(bool keepPrevious, bool saveLayout);
    void search(const QString &text);
    void showFound(int list, int entry);
    void resetSearch();

    BookmarkCollection &m_collection;
    RegistrationListSwitch &m_registrations;
    BookmarkSearchPosition &m_position;

    QList<BookmarkEntry> m_entries;
};

} // namespace kaede
