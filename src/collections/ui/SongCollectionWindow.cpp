/*
 * Builds the song collection window on CollectionWindow. It owns a SongCollectionEditor, fed by
 * the collections, the song list and a search history file, and adds the search, song and list
 * menus, the list presses, the search and switch labels, and the name and move dialogs. User
 * actions call the editor, and the editor's signals come back here to open dialogs or are
 * forwarded out. The move dialog opens from a one-millisecond single-shot timer once the editor's
 * request has returned, and reads the request stored in m_moveRequest. Right clicks on the two
 * lists are caught in eventFilter and open the list and song menus instead of reaching the lists.
 */
#include "collections/ui/SongCollectionWindow.h"

#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/ListWidgetSync.h"
#include "collections/ui/SongListNameDialog.h"
#include "collections/ui/SongMoveDialog.h"
#include "platform/Services.h"
#include "widgets/ButtonLabel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace kaede {

namespace texts = collectionsTexts;
using Command = SongFileSearch::Command;
using SelectionMoves::Move;

namespace {

CollectionWindow::Names songWindowNames()
{
    // The values are in the order of Names: object name, caption, search box name, switch label
    // text and layout file.
    return {QStringLiteral("F過去リスト"), texts::songWindowCaption(), QStringLiteral("Combo1"),
            texts::toBookmarksLabel(), texts::songWindowLayoutFile()};
}

} // namespace

SongCollectionWindow::SongCollectionWindow(Collections &collections, QWidget *mainWindow)
    : CollectionWindow(songWindowNames(), collections.settings(), mainWindow),
      m_collections(collections), m_mainWindow(mainWindow),
      m_history(collections.settings(), texts::songSearchHistoryFile()),
      m_editor({collections.songCollection(), collections.songSearch(), m_history,
                collections.songList(), collections.nameSortDirection(), collections.services()})
{
    // attachEditor wires the shared controls first; the calls that follow add this window's own
    // menus, signals and labels.
    attachEditor(m_editor);
    buildMenus();
    connectEditor();
    connectLists();
    connectLabels();
    // The move dialog opens from the event loop after the editor's moveOrCopyRequested handler has
    // returned, not from inside it.
    m_openMoveDialog.setSingleShot(true);
    m_openMoveDialog.setInterval(1);
    connect(&m_openMoveDialog, &QTimer::timeout, this, &SongCollectionWindow::openMoveDialog);
}

SongCollectionWindow::~SongCollectionWindow() = default;

// --- Menus

void SongCollectionWindow::buildMenus()
{
    SongCollectionEditor &e = m_editor;
    m_searchMenu = new QMenu(texts::searchMenuCaption(), this);
    m_searchMenu->setObjectName(QStringLiteral("こんぼ"));
    // The search items read the search box's text when they are chosen, not when the menu is
    // built.
    addItem(m_searchMenu, QStringLiteral("最初から検索"), texts::searchFromStartItem(),
            [this, &e] { e.search(Command::FromStart, searchText()); });
    addItem(m_searchMenu, QStringLiteral("次を検索"), texts::searchNextItem(),
            [this, &e] { e.search(Command::Next, searchText()); });
    addItem(m_searchMenu, QStringLiteral("アルバム検索"), texts::searchListNameItem(),
            [this, &e] { e.searchListName(searchText()); });
    m_searchMenu->addSeparator();
    addItem(m_searchMenu, QStringLiteral("このリストを削除"), texts::deleteOneHistoryItem(),
            [this, &e] { e.removeHistoryEntry(searchText()); });
    addItem(m_searchMenu, QStringLiteral("履歴全部削除"), texts::deleteAllHistoryItem(),
            [&e] { e.removeAllHistory(); });

    m_songMenu = new QMenu(texts::songMenuCaption(), this);
    m_songMenu->setObjectName(QStringLiteral("メニュー2"));
    addItem(m_songMenu, QStringLiteral("この曲を曲リストへ追加"), texts::copyToSongListItem(),
            [&e] { e.copyToSongList(); });
    addItem(m_songMenu, QStringLiteral("再生"), texts::playItem(), [&e] { e.playChosen(); });
    addItem(m_songMenu, QStringLiteral("停止"), texts::stopItem(), [&e] { e.stopChosen(); });
    addItem(m_songMenu, QStringLiteral("上へ2"), texts::upItem(),
            [&e] { e.moveSongs(Move::UpOne); });
    addItem(m_songMenu, QStringLiteral("一番上へ2"), texts::toTopItem(),
            [&e] { e.moveSongs(Move::ToTop); });
    addItem(m_songMenu, QStringLiteral("下へ2"), texts::downItem(),
            [&e] { e.moveSongs(Move::DownOne); });
    addItem(m_songMenu, QStringLiteral("一番下へ2"), texts::toBottomItem(),
            [&e] { e.moveSongs(Move::ToBottom); });
    addItem(m_songMenu, QStringLiteral("ファイル名をコピー"), texts::copyFileNamesItem(),
            [&e] { e.copyFileNames(); });
    addItem(m_songMenu, QStringLiteral("名前順に並べ替える1"), texts::sortByNameItem(),
            [&e] { e.sortSongs(); });
    addItem(m_songMenu, QStringLiteral("移動orコピー"), texts::moveOrCopyItem(),
            [&e] { e.moveOrCopyChosen(); });
    m_songMenu->addSeparator();
    addItem(m_songMenu, QStringLiteral("ほんとに削除2"), texts::removeSongsItem(),
            [&e] { e.removeSongs(); });

    m_listMenu = new QMenu(texts::listMenuCaption(), this);
    m_listMenu->setObjectName(QStringLiteral("メニュー"));
    addItem(m_listMenu, QStringLiteral("復活"), texts::makeCurrentItem(),
            [&e] { e.makeCurrentChosen(); });
    addItem(m_listMenu, QStringLiteral("上へ"), texts::upItem(),
            [&e] { e.moveLists(Move::UpOne); });
    addItem(m_listMenu, QStringLiteral("一番上へ"), texts::toTopItem(),
            [&e] { e.moveLists(Move::ToTop); });
    addItem(m_listMenu, QStringLiteral("下へ"), texts::downItem(),
            [&e] { e.moveLists(Move::DownOne); });
    addItem(m_listMenu, QStringLiteral("一番下へ"), texts::toBottomItem(),
            [&e] { e.moveLists(Move::ToBottom); });
    addItem(m_listMenu, QStringLiteral("名前順に並べ替える2"), texts::sortByNameItem(),
            [&e] { e.sortLists(); });
    addItem(m_listMenu, QStringLiteral("編集"), texts::editItem(), [&e] { e.editChosen(); });
    m_listMenu->addSeparator();
    addItem(m_listMenu, QStringLiteral("削除"), texts::deleteItem(), [&e] { e.removeLists(); });
    // Deleting about half, or all, of the lists sits in a submenu whose only item does it, so
    // either one takes a second choice.
    QMenu *half = m_listMenu->addMenu(texts::deleteHalfMenu());
    half->setObjectName(QStringLiteral("半分削除"));
    addItem(half, QStringLiteral("半分くらい削除"), texts::deleteHalfItem(),
            [&e] { e.removeAboutHalf(); });
    QMenu *all = m_listMenu->addMenu(texts::deleteAllMenu());
    all->setObjectName(QStringLiteral("全部削除"));
    addItem(all, QStringLiteral("ほんとに全部削除"), texts::deleteAllItem(),
            [&e] { e.removeAll(); });
}

// --- The lists and the labels

// A press shows a list or picks a song even where the current row stays the same.
void SongCollectionWindow::connectLists()
{
    QListWidget *names = namesList();
    QListWidget *songs = itemsList();
    SongCollectionEditor &e = m_editor;
    connect(names, &QListWidget::itemPressed, this,
            [names, &e](QListWidgetItem *item) { e.listClicked(names->row(item)); });
    connect(songs, &QListWidget::itemPressed, this,
            [songs, &e](QListWidgetItem *item) { e.songClicked(songs->row(item)); });
    // A double click passes no row; the editor works from the song the earlier press already
    // chose.
    connect(songs, &QListWidget::itemDoubleClicked, this, [&e] { e.songDoubleClicked(); });
}

void SongCollectionWindow::connectLabels()
{
    SongCollectionEditor &e = m_editor;
    connect(searchLabel(), &ButtonLabel::released, this,
            [this, &e] { e.search(Command::Enter, searchText()); });
    connect(searchLabel(), &ButtonLabel::rightReleased, this, [this, &e] {
        // The search menu pops up only if the editor offers it for the current search text.
        if (e.offersSearchMenu(searchText()))
            m_searchMenu->popup(QCursor::pos());
    });
    connect(searchBox()->lineEdit(), &QLineEdit::returnPressed, this,
            [this, &e] { e.search(Command::Enter, searchText()); });
    connect(switchLabel(), &ButtonLabel::released, this, [this] {
        // The request is emitted before the window closes. CollectionsUi opens the bookmark window
        // from its timer, after this close.
        Q_EMIT bookmarkCollectionRequested();
        close();
    });
}

void SongCollectionWindow::connectEditor()
{
    SongCollectionEditor &e = m_editor;
    connect(&e, &SongCollectionEditor::songListPaneRequested, this,
            &SongCollectionWindow::songListPaneRequested);
    connect(&e, &SongCollectionEditor::moveOrCopyRequested, this,
            [this](const SongMoveRequest &request) {
                // The request is stored here, and openMoveDialog reads it when the timer fires; a
                // second request before then replaces the first.
                m_moveRequest = request;
                m_openMoveDialog.start();
            });
    connect(&e, &SongCollectionEditor::editRequested, this,
            [this](int list) { openNameDialog(list); });
    // An argument of -1 tells openNameDialog to build a new-list form rather than an edit form.
    connect(&e, &SongCollectionEditor::newListRequested, this, [this] { openNameDialog(-1); });
}

// --- Dialogs

void SongCollectionWindow::openMoveDialog()
{
    auto *dialog = new SongMoveDialog(m_collections, m_moveRequest, m_mainWindow, this);
    connect(dialog, &SongMoveDialog::songsMovedOrCopied, this,
            [this](const SongMoveRequest &request) { m_editor.songsMovedOrCopied(request); });
    dialog->showModally();
}

void SongCollectionWindow::openNameDialog(int editedList)
{
    SongCollection &collection = m_collections.songCollection();
    Prompter &prompter = m_collections.services().prompter;
    const bool editing = editedList >= 0;
    auto form = editing ? SongListNameForm::forEdit(collection, prompter, editedList)
                        : SongListNameForm::forNewList(collection, prompter);
    auto *dialog = new SongListNameDialog(form, this);
    // finished fires on both accept and cancel, so a new list is reported only if the count
    // changed. For example, 12 lists before and 13 after calls listInserted, while a cancel that
    // leaves 12 does nothing. An edit always calls listEdited.
    const int countBefore = collection.count();
    connect(dialog, &QDialog::finished, this, [this, editing, editedList, countBefore] {
        if (editing)
            m_editor.listEdited(editedList);
        else if (m_collections.songCollection().count() != countBefore)
            m_editor.listInserted();
    });
    dialog->showModallyAt(m_mainWindow);
}

// --- Events

bool SongCollectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool onNames = watched == namesList()->viewport();
    const bool onSongs = watched == itemsList()->viewport();
    if ((onNames || onSongs) && ListWidgetSync::isRightButton(event)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The names' menu opens on the press, the songs' menu on the release.
        if (onNames && event->type() == QEvent::MouseButtonPress && m_editor.offersListMenu())
            m_listMenu->popup(mouse->globalPosition().toPoint());
        if (onSongs && event->type() == QEvent::MouseButtonRelease && m_editor.offersSongMenu())
            m_songMenu->popup(mouse->globalPosition().toPoint());
        // Every right-button press, release and double click on either list's viewport is
        // swallowed, so right clicks never change the lists' selection.
        return true;
    }
    return CollectionWindow::eventFilter(watched, event);
}

void SongCollectionWindow::closeEvent(QCloseEvent *event)
{
    // The editor gets the search text before the base class handles the close.
    m_editor.closing(searchText());
    CollectionWindow::closeEvent(event);
}

} // namespace kaede
