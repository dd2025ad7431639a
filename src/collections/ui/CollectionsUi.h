#pragma once

#include "collections/BookmarkMoveForm.h"
#include "collections/SongMoveForm.h"
#include "collections/ui/CollectionTabMenu.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kaede {

class BookmarkCollectionWindow;
class BookmarkNameForm;
class Collections;
class SongCollectionWindow;

// The collections' windows in the main window: the song collection window, the song list's save
// dialog and move dialog, the bookmark collection window with its name and move dialogs, and the
// collection tab's menu. Windows open after the click or the menu that asked for them has
// finished, at the main window's corner, modal.
class CollectionsUi : public QObject {
    Q_OBJECT
public:
    CollectionsUi(Collections &collections, QWidget *mainWindow);
    ~CollectionsUi() override;

    CollectionTabMenu &tabMenu() { return *m_tabMenu; }
    // The song collection window while it is open, else null.
    SongCollectionWindow *songWindow() const;
    BookmarkCollectionWindow *bookmarkWindow() const;

    // "曲リスト集" (Timer5).
    void openSongCollectionLater() { m_openSongCollection.start(); }
    // "現在の曲リストを保存": the save dialog for the current song list.
    void openSaveSongListLater() { m_openSaveDialog.start(); }
    // "移動 or コピー" of the song list (Tm3): its selected songs into a saved list.
    void openMoveFromSongListLater(const QStringList &paths, const QStringList &names);
    // The collection tab's menu, with its restore items enabled as there is something to restore.
    void popupTabMenu(const QPoint &globalPosition);

    // "栞リスト集呼出" (Tm9).
    void openBookmarkCollectionLater() { m_openBookmarkCollection.start(); }
    // "ブラウザ登録リストを保存" (Tm8): the registration list saved as a new bookmark list.
    void openSaveRegistrationListLater() { m_openSaveRegistrations.start(); }
    // 保存 of the link collection window: its links saved as a new bookmark list.
    void openSaveLinks(const QList<BookmarkEntry> &links, QWidget *over);
    // "栞リスト集へ移動" of the registration list window: its selected entries into a bookmark
    // list; a move takes them out through `removeRegistrations`.
    void openMoveFromRegistrationListLater(const QList<BookmarkEntry> &entries);
    void setRegistrationRemover(BookmarkMoveForm::RegistrationRemover remover)
    {
        m_removeRegistrations = std::move(remover);
    }
    // The register dialog's "栞リスト集へ登録": the page into a bookmark list.
    void openAddPageLater(const BookmarkEntry &page);

Q_SIGNALS:
    // A saved list became the current song list: the song list pane is to be seen.
    void songListPaneRequested();
    // "フォント設定" of a collection window.
    void listFontRequested();
    // "このサイトへ誘導": the browser pane is to be seen and go there.
    void siteRequested(const QString &address);

private:
    void openSongCollection();
    void openSaveSongList();
    void openMoveFromSongList();
    void onTabMenuChosen(CollectionTabMenu::Item item);
    void openBookmarkCollection();
    void openSaveRegistrationList();
    void openBookmarkMove();
    void openBookmarkNameDialog(const BookmarkNameForm &form, QWidget *parent);

    Collections &m_collections;
    QWidget *m_mainWindow;
    CollectionTabMenu *m_tabMenu;
    QPointer<SongCollectionWindow> m_songWindow;
    QTimer m_openSongCollection; // Timer5
    QTimer m_openSaveDialog;
    QTimer m_openMoveDialog; // Tm3
    SongMoveRequest m_moveRequest;
    QPointer<BookmarkCollectionWindow> m_bookmarkWindow;
    QTimer m_openBookmarkCollection; // Tm9
    QTimer m_openSaveRegistrations;  // Tm8
    QTimer m_openBookmarkMove;       // Tm1 of the move dialog
    BookmarkMoveRequest m_bookmarkMoveRequest;
    BookmarkMoveForm::RegistrationRemover m_removeRegistrations;
};

} // namespace kaede
