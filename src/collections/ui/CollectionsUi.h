#pragma once

#include "collections/SongMoveForm.h"
#include "collections/ui/CollectionTabMenu.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kaede {

class Collections;
class SongCollectionWindow;

// The collections' windows in the main window: the song collection window, the song list's save
// dialog and move dialog, and the collection tab's menu. Windows open after the click or the menu
// that asked for them has finished, at the main window's corner, modal.
class CollectionsUi : public QObject {
    Q_OBJECT
public:
    CollectionsUi(Collections &collections, QWidget *mainWindow);
    ~CollectionsUi() override;

    CollectionTabMenu &tabMenu() { return *m_tabMenu; }
    // The song collection window while it is open, else null.
    SongCollectionWindow *songWindow() const;

    // "曲リスト集" (Timer5).
    void openSongCollectionLater() { m_openSongCollection.start(); }
    // "現在の曲リストを保存": the save dialog for the current song list.
    void openSaveSongListLater() { m_openSaveDialog.start(); }
    // "移動 or コピー" of the song list (Tm3): its selected songs into a saved list.
    void openMoveFromSongListLater(const QStringList &paths, const QStringList &names);
    // The collection tab's menu, with its restore items enabled as there is something to restore.
    void popupTabMenu(const QPoint &globalPosition);

Q_SIGNALS:
    // A saved list became the current song list: the song list pane is to be seen.
    void songListPaneRequested();
    // "フォント設定" of a collection window.
    void listFontRequested();

private:
    void openSongCollection();
    void openSaveSongList();
    void openMoveFromSongList();
    void onTabMenuChosen(CollectionTabMenu::Item item);

    Collections &m_collections;
    QWidget *m_mainWindow;
    CollectionTabMenu *m_tabMenu;
    QPointer<SongCollectionWindow> m_songWindow;
    QTimer m_openSongCollection; // Timer5
    QTimer m_openSaveDialog;
    QTimer m_openMoveDialog; // Tm3
    SongMoveRequest m_moveRequest;
};

} // namespace kaede
