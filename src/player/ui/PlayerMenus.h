#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace kaede {

// The pop-up menus of the song list: `目録` (right click on the list), `矢印上` and `矢印下` (right
// click on the arrow labels). They belong to the main window; PlayerUi connects their items.
class PlayerMenus : public QObject {
    Q_OBJECT
public:
    enum Item {
        PlayItem,
        CopyFileNameItem,
        OneUpItem,
        ToTopItem,
        OneDownItem,
        ToBottomItem,
        SortByNameItem,
        MoveOrCopyItem,
        GoogleItem,
        NiconicoItem,
        YoutubeItem,
        ShowFolderItem,
        KeepSelectedItem,
        DeleteItem,
        SaveM3u8Item,
        ArrowUpToTopItem,
        ArrowDownToBottomItem,
        ItemCount
    };

    explicit PlayerMenus(QWidget *window);

    QMenu *catalogue() const { return m_catalogue; }
    QMenu *arrowUp() const { return m_arrowUp; }
    QMenu *arrowDown() const { return m_arrowDown; }
    QAction *action(Item item) const { return m_actions[item]; }

private:
    QAction *add(QMenu *menu, Item item, const QString &caption);

    QMenu *m_catalogue;
    QMenu *m_arrowUp;
    QMenu *m_arrowDown;
    QAction *m_actions[ItemCount] = {};
};

} // namespace kaede
