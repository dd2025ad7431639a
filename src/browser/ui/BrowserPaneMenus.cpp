/*
 * Builds the pane's four pop-up menus once, in the constructor. Each menu and item gets an object
 * name and a caption and is kept in a public field, where the pane connects it. Afterwards
 * prepareFolderMenu and fillHistoryMenu only show, hide and relabel this fixed set of actions and
 * never add or remove one, so the pointers the pane holds stay valid. Captions that come from
 * pages go through menuText so that an ampersand shows as itself.
 */
#include "browser/ui/BrowserPaneMenus.h"

#include "browser/PageHistory.h"
#include "browser/PaneTexts.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace kaede {

namespace {

QMenu *makeMenu(QWidget *owner, const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(name);
    return menu;
}

QAction *makeItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

QAction *makeSeparator(QMenu *menu, const QString &name)
{
    QAction *item = menu->addSeparator();
    item->setObjectName(name);
    item->setText(browserTexts::pane::separatorCaption());
    return item;
}

// Titles come from pages; an "&" in them is text, not a keyboard shortcut.
QString menuText(const QString &caption)
{
    QString text = caption;
    // The copy is needed because the caption is const. For example, "Tom & Jerry" becomes "Tom &&
    // Jerry", which the menu draws with one ampersand and no shortcut.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

BrowserPaneMenus::BrowserPaneMenus(QWidget *owner) : QObject(owner)
{
    buildFolderMenu(owner);
    buildAddMenu(owner);
    buildHistoryMenus(owner);
    buildHomeTextMenu(owner);
}

void BrowserPaneMenus::buildFolderMenu(QWidget *owner)
{
    using namespace browserTexts::pane;
    folder = makeMenu(owner, QStringLiteral("フォルダ"), folderMenuCaption());
    home = makeItem(folder, QStringLiteral("ホーム"), homeItem());
    refresh = makeItem(folder, QStringLiteral("更新"), refreshItem());
    stop = makeItem(folder, QStringLiteral("中止"), stopItem());
    clipboardUrl =
        makeItem(folder, QStringLiteral("クリップボードのurlへ移動"), clipboardUrlItem());
    oneLevelUp = makeItem(folder, QStringLiteral("一つ上の階層へ移動"), oneLevelUpItem());
    separator3 = makeSeparator(folder, QStringLiteral("横3"));
    // One item for each shortcut slot, named Hbm_0, Hbm_1 and so on. They start with a placeholder
    // caption, and prepareFolderMenu gives them their real text.
    for (int i = 0; i < BrowserPaneBookmarks::kMaxShortcuts; ++i)
        bookmarks.append(makeItem(folder, QStringLiteral("Hbm_%1").arg(i), bookmarkItemCaption()));
    separator4 = makeSeparator(folder, QStringLiteral("横4"));
    patrol = makeItem(folder, QStringLiteral("巡回する"), patrolItem());
    // Bookmarks and patrol show only when there is something behind them.
    prepareFolderMenu({});
}

void BrowserPaneMenus::buildAddMenu(QWidget *owner)
{
    using namespace browserTexts::pane;
    add = makeMenu(owner, QStringLiteral("追加"), addMenuCaption());
    copyUrl = makeItem(add, QStringLiteral("URLをコピー"), copyUrlItem());
    desktopShortcut = makeItem(add, QStringLiteral("デスクトップにショートカットを作成追加"),
                               desktopShortcutItem());
}

void BrowserPaneMenus::buildHistoryMenus(QWidget *owner)
{
    using namespace browserTexts::pane;
    forward = makeMenu(owner, QStringLiteral("進む"), forwardMenuCaption());
    back = makeMenu(owner, QStringLiteral("戻る"), backMenuCaption());
    // The two menus are built in the same loop, so they have equal lengths and index j matches in
    // both.
    for (int j = 0; j < PageHistory::kMenuItems; ++j) {
        forwardItems.append(
            makeItem(forward, QStringLiteral("すすみ_%1").arg(j), forwardItemCaption()));
        backItems.append(makeItem(back, QStringLiteral("もどり_%1").arg(j), backItemCaption()));
    }
}

void BrowserPaneMenus::buildHomeTextMenu(QWidget *owner)
{
    using namespace browserTexts::pane;
    homeText = makeMenu(owner, QStringLiteral("ホームテキスト"), homeTextMenuCaption());
    setCurrentPageAsHome = makeItem(homeText, QStringLiteral("現在のページをホームに設定"),
                                    setCurrentPageAsHomeItem());
    defaultHome =
        makeItem(homeText, QStringLiteral("ホームのアドレスをデフォルトに戻す"), defaultHomeItem());
}

void BrowserPaneMenus::prepareFolderMenu(const BrowserPaneController::FolderMenuState &state)
{
    // The two separators frame the bookmark block, so with no bookmark both hide and patrol
    // follows the upper items directly.
    const bool anyBookmark = !state.bookmarks.isEmpty();
    separator3->setVisible(anyBookmark);
    separator4->setVisible(anyBookmark);
    // Only the pre-built items are used, so bookmarks beyond their count are not shown. For
    // example, with 3 bookmarks, items 0 to 2 show the names and the rest hide. A hidden item
    // keeps its old text.
    for (int i = 0; i < bookmarks.size(); ++i) {
        const bool shown = i < state.bookmarks.size();
        bookmarks[i]->setVisible(shown);
        if (shown)
            bookmarks[i]->setText(menuText(state.bookmarks[i].name));
    }
    patrol->setVisible(state.patrolVisible);
    oneLevelUp->setVisible(state.oneLevelUpVisible);
    oneLevelUp->setEnabled(state.oneLevelUpEnabled);
}

void BrowserPaneMenus::fillHistoryMenu(const QList<QAction *> &items, const QStringList &captions)
{
    for (int j = 0; j < items.size(); ++j) {
        const bool shown = j < captions.size();
        // Item 0 stays visible even with no captions, so the menu never pops up empty; in that
        // case it keeps its earlier text. For example, with 2 captions items 0 and 1 are labelled
        // and all later items hide.
        items[j]->setVisible(shown || j == 0);
        if (shown)
            items[j]->setText(menuText(captions[j]));
    }
}

} // namespace kaede
