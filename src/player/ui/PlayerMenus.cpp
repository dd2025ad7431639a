/*
 * Builds the three pop-up menus as children of the main window and stores each action it adds in a
 * table indexed by Item, so PlayerUi can fetch any action by its item and connect it. The
 * catalogue menu nests a submenu for the moves within the list. The two arrow menus hold one item
 * each. Each of the seventeen items is added once, so no table slot stays null after construction.
 */
#include "player/ui/PlayerMenus.h"

#include "player/PlayerTexts.h"

#include <QMenu>

namespace kaede {

namespace texts = playerTexts;

PlayerMenus::PlayerMenus(QWidget *window)
    : QObject(window), m_catalogue(new QMenu(texts::catalogueMenuTitle(), window)),
      m_arrowUp(new QMenu(texts::arrowUpMenuTitle(), window)),
      m_arrowDown(new QMenu(texts::arrowDownMenuTitle(), window))
{
    // Each menu's object name is its own title text, so a menu is looked up by the same words it
    // shows.
    m_catalogue->setObjectName(texts::catalogueMenuTitle());
    m_arrowUp->setObjectName(texts::arrowUpMenuTitle());
    m_arrowDown->setObjectName(texts::arrowDownMenuTitle());

    add(m_catalogue, PlayItem, texts::playItem());
    add(m_catalogue, CopyFileNameItem, texts::copyFileNameItem());
    m_catalogue->addSeparator();
    // The submenu belongs to the catalogue menu, but its items still go into the same action table
    // as the top-level ones.
    QMenu *within = m_catalogue->addMenu(texts::moveWithinListMenu());
    add(within, OneUpItem, texts::oneUpItem());
    add(within, ToTopItem, texts::toTopItem());
    add(within, OneDownItem, texts::oneDownItem());
    add(within, ToBottomItem, texts::toBottomItem());
    add(within, SortByNameItem, texts::sortByNameItem());
    add(m_catalogue, MoveOrCopyItem, texts::moveOrCopyItem());
    m_catalogue->addSeparator();
    add(m_catalogue, GoogleItem, texts::googleItem());
    add(m_catalogue, NiconicoItem, texts::niconicoItem());
    add(m_catalogue, YoutubeItem, texts::youtubeItem());
    m_catalogue->addSeparator();
    add(m_catalogue, ShowFolderItem, texts::showFolderItem());
    add(m_catalogue, KeepSelectedItem, texts::keepSelectedItem());
    add(m_catalogue, DeleteItem, texts::deleteItem());
    m_catalogue->addSeparator();
    add(m_catalogue, SaveM3u8Item, texts::saveM3u8Item());

    // These reuse the catalogue's captions but are separate actions under their own items, so each
    // has to be connected on its own.
    add(m_arrowUp, ArrowUpToTopItem, texts::toTopItem());
    add(m_arrowDown, ArrowDownToBottomItem, texts::toBottomItem());
}

// Stores the new action under its item; adding an item a second time would leave only the later
// action reachable.
QAction *PlayerMenus::add(QMenu *menu, Item item, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    m_actions[item] = action;
    return action;
}

} // namespace kaede
