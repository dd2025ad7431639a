#pragma once

#include "collections/SongCollectionEditor.h"
#include "collections/ui/CollectionWindow.h"
#include "settings/SearchHistory.h"

#include <QTimer>

class QMenu;

namespace kaede {

class Collections;

// "F過去リスト", the song collection window: the saved lists on the left, the songs of the shown
// list on the right. Its rules live in the editor; the window shows what the editor says, passes
// the user's clicks on, carries the pop-up menus and opens the name and move dialogs.
class SongCollectionWindow : public CollectionWindow {
    Q_OBJECT
public:
    SongCollectionWindow(Collections &collections, QWidget *mainWindow);
    ~SongCollectionWindow() override;

    SongCollectionEditor &editor() { return m_editor; }
    QMenu *searchMenu() const { return m_searchMenu; }
    QMenu *songMenu() const { return m_songMenu; }
    QMenu *listMenu() const { return m_listMenu; }

Q_SIGNALS:
    void songListPaneRequested();
    // "栞集を出す": the bookmark window is to open once this one has closed.
    void bookmarkCollectionRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void connectLists();
    void connectLabels();
    void connectEditor();
    void openMoveDialog();
    void openNameDialog(int editedList);

    Collections &m_collections;
    QWidget *m_mainWindow;
    SearchHistory m_history;
    SongCollectionEditor m_editor;
    QMenu *m_searchMenu = nullptr;
    QMenu *m_songMenu = nullptr;
    QMenu *m_listMenu = nullptr;
    // Timer2: the move dialog opens after the menu that asked for it has closed.
    QTimer m_openMoveDialog;
    SongMoveRequest m_moveRequest;
};

} // namespace kaede
