#pragma once

#include "collections/BookmarkCollectionEditor.h"
#include "collections/ui/CollectionWindow.h"
#include "settings/SearchHistory.h"

#include <QTimer>

class QMenu;

namespace kaede {

class Collections;

// "Fブックマーク集", the bookmark collection window: the bookmark lists on the left, the titles
// of the shown list on the right. Its rules live in the editor; the window shows what the editor
// says, passes the user's clicks on, carries the pop-up menus and asks for the dialogs.
class BookmarkCollectionWindow : public CollectionWindow {
    Q_OBJECT
public:
    BookmarkCollectionWindow(Collections &collections, QWidget *mainWindow);
    ~BookmarkCollectionWindow() override;

    BookmarkCollectionEditor &editor() { return m_editor; }
    QMenu *searchMenu() const { return m_searchMenu; }
    QMenu *listMenu() const { return m_listMenu; }
    QMenu *entryMenu() const { return m_entryMenu; }

Q_SIGNALS:
    void siteRequested(const QString &address);
    // "曲リスト集": the song collection window is to open once this one has closed.
    void songCollectionRequested();
    // The dialogs, which the collections' windows open after the menu has closed.
    void editListRequested(int list);
    void renameEntryRequested(int list, int entry);
    void newListRequested();
    void moveOrCopyRequested(const kaede::BookmarkMoveRequest &request);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void connectLabels();
    void connectEditor();
    bool listPointerEvent(QObject *watched, QEvent *event);

    Collections &m_collections;
    QWidget *m_mainWindow;
    SearchHistory m_history;
    BookmarkCollectionEditor m_editor;
    QMenu *m_searchMenu = nullptr;
    QMenu *m_listMenu = nullptr;
    QMenu *m_entryMenu = nullptr;
    // Tm1 and Tm2: the edit dialogs open after the menu that asked for them has closed.
    QTimer m_editListTimer;
    QTimer m_renameTimer;
    int m_editList = -1;
    int m_renameEntry = -1;
};

} // namespace kaede
