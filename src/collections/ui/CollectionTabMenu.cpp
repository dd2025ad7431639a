/*
 * Builds the collection tab's pop-up menu once, with one action per Item, each emitting chosen
 * with its Item. m_actions indexes the actions by Item for the enabling below. The bookmark items
 * start disabled. popup sets both restore items again from its flags each time the menu opens.
 */
#include "collections/ui/CollectionTabMenu.h"

#include "collections/CollectionsTexts.h"

#include <QMenu>

namespace kaede {

namespace texts = collectionsTexts;

CollectionTabMenu::CollectionTabMenu(QWidget *parent)
    : QObject(parent), m_menu(new QMenu(texts::tabMenuCaption(), parent))
{
    m_menu->setObjectName(QStringLiteral("リスト集"));
    // The table order is the menu order. Every Item below ItemCount appears once, so each
    // m_actions slot is filled before setBookmarkItemsAvailable reads it.
    const struct {
        Item item;
        const char16_t *objectName;
        QString text;
    } items[] = {
        {OpenSongCollection, u"曲リスト集呼出", texts::openSongCollectionItem()},
        {OpenBookmarkCollection, u"栞リスト集呼出", texts::openBookmarkCollectionItem()},
        {RestorePreviousSongList, u"変更前の曲リスト呼出", texts::restorePreviousSongListItem()},
        {RestorePreviousBookmarks, u"変更前の栞リスト呼出", texts::restorePreviousBookmarksItem()},
        {FirstSongList, u"先頭の曲リストにする", texts::firstSongListItem()},
        {FirstBookmarkList, u"先頭の栞リストにする", texts::firstBookmarkListItem()},
    };
    for (const auto &each : items) {
        QAction *action = m_menu->addAction(each.text);
        action->setObjectName(QString::fromUtf16(each.objectName));
        // Copied out so the lambda captures the value rather than a reference into the loop.
        const Item item = each.item;
        connect(action, &QAction::triggered, this, [this, item] { Q_EMIT chosen(item); });
        m_actions[item] = action;
    }
    setBookmarkItemsAvailable(false);
}

void CollectionTabMenu::setBookmarkItemsAvailable(bool available)
{
    m_bookmarkItemsAvailable = available;
    // The three bookmark items; their enabled state is what setBookmarkItemsAvailable last set,
    // apart from RestorePreviousBookmarks, which popup sets again.
    for (Item item : {OpenBookmarkCollection, RestorePreviousBookmarks, FirstBookmarkList})
        m_actions[item]->setEnabled(available);
}

void CollectionTabMenu::popup(const QPoint &globalPosition, bool previousSongList,
                              bool previousBookmarks)
{
    m_actions[RestorePreviousSongList]->setEnabled(previousSongList);
    // Both conditions must hold: with available false, the item stays disabled even when
    // previousBookmarks is true.
    m_actions[RestorePreviousBookmarks]->setEnabled(m_bookmarkItemsAvailable && previousBookmarks);
    m_menu->popup(globalPosition);
}

} // namespace kaede
