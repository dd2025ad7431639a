/*
 * The bookmark collection window wires a BookmarkCollectionEditor into the shared
 * CollectionWindow. It builds the search, list and bookmark menus, and turns pointer events on the
 * two lists and clicks on the labels into editor calls. Requests that open other dialogs come back
 * from the editor as signals: edit and rename are re-emitted through one-shot timers, and the
 * others are forwarded at once. The search history is owned here and lent to the editor.
 */
#include "collections/ui/BookmarkCollectionWindow.h"

#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/ListWidgetSync.h"
#include "widgets/ButtonLabel.h"

#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace kaede {

namespace texts = collectionsTexts;
using SelectionMoves::Move;

namespace {

CollectionWindow::Names bookmarkWindowNames()
{
    return {QStringLiteral("Fブックマーク集"), texts::bookmarkWindowCaption(),
            QStringLiteral("Cb1"), texts::toSongsLabel(), texts::bookmarkWindowLayoutFile()};
}

} // namespace

// m_editor is handed m_history, so m_history must be built first, which holds as long as it is
// declared before m_editor.
BookmarkCollectionWindow::BookmarkCollectionWindow(Collections &collections, QWidget *mainWindow)
    : CollectionWindow(bookmarkWindowNames(), collections.settings(), mainWindow),
      m_collections(collections), m_mainWindow(mainWindow),
      m_history(collections.settings(), texts::bookmarkSearchHistoryFile()),
      m_editor({collections.bookmarkCollection(), collections.registrationSwitch(), m_history,
                collections.bookmarkSearchPosition(), collections.bookmarkSortDirection(),
                collections.services()})
{
    // buildMenus runs before connectLabels, whose right-click handler pops up m_searchMenu.
    attachEditor(m_editor);
    buildMenus();
    connectEditor();
    connectLabels();
    // Single-shot with an interval of 1: the request is re-emitted from the event loop after the
    // editor's call has returned, not from inside that call.
    for (QTimer *timer : {&m_editListTimer, &m_renameTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(1);
    }
    connect(&m_editListTimer, &QTimer::timeout, this,
            [this] { Q_EMIT editListRequested(m_editList); });
    connect(&m_renameTimer, &QTimer::timeout, this,
            [this] { Q_EMIT renameEntryRequested(m_editList, m_renameEntry); });
}

BookmarkCollectionWindow::~BookmarkCollectionWindow() = default;

// --- Menus

void BookmarkCollectionWindow::buildMenus()
{
    // The lambdas hold a reference to m_editor; the menus are children of this window and are
    // destroyed with it.
    BookmarkCollectionEditor &e = m_editor;
    m_searchMenu = new QMenu(texts::bookmarkSearchMenuCaption(), this);
    m_searchMenu->setObjectName(QStringLiteral("検索ボタン"));
    addItem(m_searchMenu, QStringLiteral("最初から検索"), texts::searchFromStartItem(),
            [this, &e] { e.searchFromStart(searchText()); });
    addItem(m_searchMenu, QStringLiteral("ブックマーク名を検索"), texts::bookmarkNameSearchItem(),
            [this, &e] { e.searchListName(searchText()); });
    m_searchMenu->addSeparator();
    addItem(m_searchMenu, QStringLiteral("検索履歴1個削除"), texts::deleteOneHistoryItem(),
            [this, &e] { e.removeHistoryEntry(searchText()); });
    addItem(m_searchMenu, QStringLiteral("検索履歴全部削除"), texts::deleteAllHistoryItem(),
            [&e] { e.removeAllHistory(); });

    m_listMenu = new QMenu(texts::bookmarkListMenuCaption(), this);
    // Identifiers in the list menu end in 1 and those in the bookmark menu end in 2, which keeps
    // items with the same text, such as edit or delete, apart.
    m_listMenu->setObjectName(QStringLiteral("リスト1"));
    addItem(m_listMenu, QStringLiteral("このブックマークに切り替える"), texts::switchToListItem(),
            [&e] { e.switchChosen(); });
    addItem(m_listMenu, QStringLiteral("編集1"), texts::editItem(), [&e] { e.editListChosen(); });
    addItem(m_listMenu, QStringLiteral("上へ1"), texts::upItem(),
            [&e] { e.moveLists(Move::UpOne); });
    addItem(m_listMenu, QStringLiteral("一番上へ1"), texts::toTopItem(),
            [&e] { e.moveLists(Move::ToTop); });
    addItem(m_listMenu, QStringLiteral("下へ1"), texts::downItem(),
            [&e] { e.moveLists(Move::DownOne); });
    addItem(m_listMenu, QStringLiteral("一番下へ1"), texts::toBottomItem(),
            [&e] { e.moveLists(Move::ToBottom); });
    addItem(m_listMenu, QStringLiteral("名前順に並べ替え1"), texts::bookmarkSortItem(),
            [&e] { e.sortLists(); });
    m_listMenu->addSeparator();
    addItem(m_listMenu, QStringLiteral("削除1"), texts::deleteItem(), [&e] { e.removeLists(); });

    m_entryMenu = new QMenu(texts::bookmarkEntryMenuCaption(), this);
    m_entryMenu->setObjectName(QStringLiteral("リスト2"));
    addItem(m_entryMenu, QStringLiteral("このサイトへ誘導"), texts::guideToSiteItem(),
            [&e] { e.guideToSiteChosen(); });
    addItem(m_entryMenu, QStringLiteral("デスクトップにコピー"), texts::desktopShortcutItem(),
            [&e] { e.desktopShortcutsChosen(); });
    addItem(m_entryMenu, QStringLiteral("編集2"), texts::editItem(), [&e] { e.editEntryChosen(); });
    addItem(m_entryMenu, QStringLiteral("上へ2"), texts::upItem(),
            [&e] { e.moveEntries(Move::UpOne); });
    addItem(m_entryMenu, QStringLiteral("一番上へ2"), texts::toTopItem(),
            [&e] { e.moveEntries(Move::ToTop); });
    addItem(m_entryMenu, QStringLiteral("下へ2"), texts::downItem(),
            [&e] { e.moveEntries(Move::DownOne); });
    addItem(m_entryMenu, QStringLiteral("一番下へ2"), texts::toBottomItem(),
            [&e] { e.moveEntries(Move::ToBottom); });
    addItem(m_entryMenu, QStringLiteral("名前順に並べ替え2"), texts::bookmarkSortItem(),
            [&e] { e.sortEntries(); });
    addItem(m_entryMenu, QStringLiteral("移動コピー"), texts::bookmarkMoveOrCopyItem(),
            [&e] { e.moveOrCopyChosen(); });
    m_entryMenu->addSeparator();
    addItem(m_entryMenu, QStringLiteral("削除2"), texts::deleteItem(), [&e] { e.removeEntries(); });
}

// --- The lists and the labels

void BookmarkCollectionWindow::connectLabels()
{
    BookmarkCollectionEditor &e = m_editor;
    connect(searchLabel(), &ButtonLabel::released, this,
            [this, &e] { e.searchChosen(searchText()); });
    connect(searchLabel(), &ButtonLabel::rightReleased, this,
            [this] { m_searchMenu->popup(QCursor::pos()); });
    connect(switchLabel(), &ButtonLabel::released, this, [this] {
        // The switch request is emitted before this window closes.
        Q_EMIT songCollectionRequested();
        close();
    });
}

void BookmarkCollectionWindow::connectEditor()
{
    BookmarkCollectionEditor &e = m_editor;
    // Forwarded signal to signal, unchanged.
    connect(&e, &BookmarkCollectionEditor::siteRequested, this,
            &BookmarkCollectionWindow::siteRequested);
    connect(&e, &BookmarkCollectionEditor::editListRequested, this, [this](int list) {
        m_editList = list;
        m_editListTimer.start();
    });
    connect(&e, &BookmarkCollectionEditor::renameEntryRequested, this, [this](int list, int entry) {
        m_editList = list;
        m_renameEntry = entry;
        m_renameTimer.start();
    });
    connect(&e, &BookmarkCollectionEditor::newListRequested, this,
            &BookmarkCollectionWindow::newListRequested);
    connect(&e, &BookmarkCollectionEditor::moveOrCopyRequested, this,
            &BookmarkCollectionWindow::moveOrCopyRequested);
}

// --- Events

// A press on a name shows its list; a left release there (or on a bookmark) is where the search
// goes on from. Right releases open the menus while something is selected.
bool BookmarkCollectionWindow::listPointerEvent(QObject *watched, QEvent *event)
{
    // eventFilter passes only press and release events on the viewports, so the mouse cast below
    // holds.
    const bool onNames = watched == namesList()->viewport();
    QListWidget *list = onNames ? namesList() : itemsList();
    auto *mouse = static_cast<QMouseEvent *>(event);
    // row is -1 when the pointer is not over an item.
    const int row = list->indexAt(mouse->position().toPoint()).row();
    if (ListWidgetSync::isRightButton(event)) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const bool offered = onNames ? m_editor.offersListMenu() : m_editor.offersEntryMenu();
            if (offered)
                (onNames ? m_listMenu : m_entryMenu)->popup(mouse->globalPosition().toPoint());
        }
        // Right presses and releases are consumed, so the list does not handle them; the menu
        // opens on the release, and only when the editor offers it.
        return true;
    }
    // Events from other buttons go on to the list unhandled.
    if (mouse->button() != Qt::LeftButton)
        return false;
    // On a press the editor hears first, before the list handles the event; a press on empty space
    // is not reported.
    if (event->type() == QEvent::MouseButtonPress && row >= 0) {
        if (onNames)
            m_editor.listClicked(row);
        else
            m_editor.entryClicked(row);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // By the release the list has handled the press, so currentRow is the row it made current,
        // or -1 when there is none.
        const int current = list->currentRow();
        if (onNames)
            m_editor.listReleased(current);
        else
            m_editor.entryReleased(current);
    }
    // Left events are not consumed, so the list still selects and scrolls as usual.
    return false;
}

bool BookmarkCollectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool onLists = watched == namesList()->viewport() || watched == itemsList()->viewport();
    const bool pointer =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // Only presses and releases on either list viewport can be taken here; everything else, and
    // whatever listPointerEvent does not consume, goes to the base filter.
    if (onLists && pointer && listPointerEvent(watched, event))
        return true;
    return CollectionWindow::eventFilter(watched, event);
}

} // namespace kaede
