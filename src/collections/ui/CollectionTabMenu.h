#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace kaede {

// "リスト集", the pop-up menu of the main window's collection tab, shared by the song and the
// bookmark collections. It lives for the whole run, so the tab has it while no collection window
// is open. The bookmark items stay disabled until the bookmark collection offers them.
class CollectionTabMenu : public QObject {
    Q_OBJECT
public:
    enum Item {
        OpenSongCollection,
        OpenBookmarkCollection,
        RestorePreviousSongList,
        RestorePreviousBookmarks,
        FirstSongList,
        FirstBookmarkList,
        ItemCount
    };

    explicit CollectionTabMenu(QWidget *parent);

    QMenu *menu() const { return m_menu; }
    QAction *action(Item item) const { return m_actions[item]; }
    void setBookmarkItemsAvailable(bool available);
    // The restore items are enabled only while there is something to restore.
    void popup(const QPoint &globalPosition, bool previousSongList, bool previousBookmarks);

Q_SIGNALS:
    void chosen(kaede::CollectionTabMenu::Item item);

private:
    QMenu *m_menu;
    QAction *m_actions[ItemCount] = {};
    bool m_bookmarkItemsAvailable = false;
};

} // namespace kaede
