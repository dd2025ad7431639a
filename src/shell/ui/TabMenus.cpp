/*
 * Builds the five tab pop-up menus and connects every item to a signal of this object, so the
 * menus only report what was chosen. The menus are created with the given widget as their parent,
 * not this object. The search menu's items are made in a loop, and each one emits its own index.
 * Object names let the menus and the two kept actions be found by name.
 */
#include "shell/ui/TabMenus.h"

#include "shell/ShellTexts.h"

#include <QMenu>

namespace kaede {

TabMenus::TabMenus(QWidget *parent)
    : QObject(parent), m_songListTab(new QMenu(shellTexts::songListTabMenuCaption(), parent)),
      m_browserTab(new QMenu(shellTexts::browserTabMenuCaption(), parent)),
      m_searchTab(new QMenu(shellTexts::searchTabMenuCaption(), parent)),
      m_settingsTab(new QMenu(shellTexts::settingsTabMenuCaption(), parent)),
      m_allPanesTab(new QMenu(shellTexts::allPanesTabMenuCaption(), parent))
{
    m_songListTab->setObjectName(QStringLiteral("リストタブ"));
    m_songListTab->addAction(shellTexts::saveSongListItem(), this, &TabMenus::saveSongListChosen);
    m_songListTab->addAction(shellTexts::openSongCollectionItem(), this,
                             &TabMenus::openSongCollectionChosen);
    m_songListTab->addAction(shellTexts::clearSongListItem(), this, &TabMenus::clearSongListChosen);

    m_browserTab->setObjectName(QStringLiteral("ウエブ検索"));
    // Kept in a member so the owner can reach this item, and the bookmark collection item, through
    // the accessors.
    m_saveRegistrationList = m_browserTab->addAction(shellTexts::saveRegistrationListItem(), this,
                                                     &TabMenus::saveRegistrationListChosen);
    m_saveRegistrationList->setObjectName(QStringLiteral("ブラウザ登録リストを保存"));
    m_bookmarkCollection = m_browserTab->addAction(shellTexts::bookmarkCollectionItem(), this,
                                                   &TabMenus::bookmarkCollectionChosen);
    m_bookmarkCollection->setObjectName(QStringLiteral("栞リスト集呼出"));
    m_browserTab->addAction(shellTexts::editRegistrationListItem(), this,
                            &TabMenus::editRegistrationListChosen);
    m_browserTab->addAction(shellTexts::resetRegistrationListItem(), this,
                            &TabMenus::resetRegistrationListChosen);
    m_browserTab->addAction(shellTexts::pageSourceSettingsItem(), this,
                            &TabMenus::pageSourceSettingsChosen);

    m_searchTab->setObjectName(QStringLiteral("検索ボタン"));
    const QStringList proposals = shellTexts::searchProposalItems();
    // Indexed by the same i as proposals, so searchProposalItems must give at most these five
    // texts; the order matches the proposal numbers, e.g. "検索履歴を表示" is item 1.
    const QStringList names{QStringLiteral("選択中のリストを表示"),
                            QStringLiteral("検索履歴を表示"),
                            QStringLiteral("クリップボードを表示"),
                            QStringLiteral("ブラウザのタイトルを表示"), QStringLiteral("なし")};
    for (int i = 0; i < proposals.size(); ++i) {
        // Captures i by value, so the third item emits searchProposalChosen(2) whenever it is
        // chosen.
        QAction *item = m_searchTab->addAction(proposals.at(i), this,
                                               [this, i] { Q_EMIT searchProposalChosen(i); });
        item->setObjectName(names.at(i));
    }

    m_settingsTab->setObjectName(QStringLiteral("設定ボタン"));
    m_settingsTab->addAction(shellTexts::timerSettingsItem(), this, &TabMenus::timerSettingsChosen);

    m_allPanesTab->setObjectName(QStringLiteral("全部"));
    m_allPanesTab->addAction(shellTexts::songListOnlyMaximizedItem(), this,
                             &TabMenus::songListOnlyMaximizedChosen);
    m_allPanesTab->addAction(shellTexts::browserOnlyMaximizedItem(), this,
                             &TabMenus::browserOnlyMaximizedChosen);
}

} // namespace kaede
