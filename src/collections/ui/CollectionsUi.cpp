/*
 * Opens the collection windows and their dialogs over the main window. Each opening runs from a
 * one-millisecond single-shot timer, so a window asked for from a click or a menu opens only after
 * that event has returned. Each timer's handler waits for the song or bookmark collection to be
 * loaded before opening anything. Move requests are stored in m_moveRequest or
 * m_bookmarkMoveRequest first and read when the timer fires, so the last request made before then
 * is the one shown. The song and bookmark windows are held in QPointers and exist at most once
 * each, and dialogs started while the bookmark window is open also report their results to its
 * editor.
 */
#include "collections/ui/CollectionsUi.h"

#include "collections/BookmarkNameForm.h"
#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/BookmarkCollectionWindow.h"
#include "collections/ui/BookmarkMoveDialog.h"
#include "collections/ui/BookmarkNameDialog.h"
#include "collections/ui/SongCollectionWindow.h"
#include "collections/ui/SongListNameDialog.h"
#include "collections/ui/SongMoveDialog.h"
#include "platform/Services.h"

#include <QDateTime>

namespace kaede {

CollectionsUi::CollectionsUi(Collections &collections, QWidget *mainWindow)
    : QObject(mainWindow), m_collections(collections), m_mainWindow(mainWindow),
      m_tabMenu(new CollectionTabMenu(mainWindow))
{
    // Each timer is paired with the opener it runs, so one loop can set up all three the same way
    // through a member-function pointer.
    const std::pair<QTimer *, void (CollectionsUi::*)()> timers[] = {
        {&m_openSongCollection, &CollectionsUi::openSongCollection},
        {&m_openSaveDialog, &CollectionsUi::openSaveSongList},
        {&m_openMoveDialog, &CollectionsUi::openMoveFromSongList}};
    for (const auto &[timer, open] : timers) {
        timer->setSingleShot(true);
        // With a 1 ms single-shot timer the opener runs from the event loop after the current
        // event. A second start before it fires restarts the timer rather than queueing a second
        // opening.
        timer->setInterval(1);
        // The collection is read at start-up on a worker thread; a window asked for before it is
        // there opens as soon as it is.
        connect(timer, &QTimer::timeout, this, [this, open] {
            // Once whenLoaded runs the callback, the stored member pointer calls the opener; for
            // example, m_openSongCollection ends in openSongCollection.
            m_collections.whenLoaded(this, [this, open] { (this->*open)(); });
        });
    }
    // The bookmark openers wait on whenBookmarksLoaded instead, since each of them reads the
    // bookmark collection.
    const std::pair<QTimer *, void (CollectionsUi::*)()> bookmarkTimers[] = {
        {&m_openBookmarkCollection, &CollectionsUi::openBookmarkCollection},
        {&m_openSaveRegistrations, &CollectionsUi::openSaveRegistrationList},
        {&m_openBookmarkMove, &CollectionsUi::openBookmarkMove}};
    for (const auto &[timer, open] : bookmarkTimers) {
        timer->setSingleShot(true);
        timer->setInterval(1);
        connect(timer, &QTimer::timeout, this, [this, open] {
            m_collections.whenBookmarksLoaded(this, [this, open] { (this->*open)(); });
        });
    }
    // A choice from the tab menu arrives here as a CollectionTabMenu::Item and is dispatched in
    // onTabMenuChosen.
    connect(m_tabMenu, &CollectionTabMenu::chosen, this, &CollectionsUi::onTabMenuChosen);
    m_tabMenu->setBookmarkItemsAvailable(true);
}

CollectionsUi::~CollectionsUi() = default;

SongCollectionWindow *CollectionsUi::songWindow() const
{
    return m_songWindow;
}

BookmarkCollectionWindow *CollectionsUi::bookmarkWindow() const
{
    return m_bookmarkWindow;
}

void CollectionsUi::openSongCollection()
{
    // There is only one song collection window. m_songWindow is a QPointer, so it reads null once
    // that window object is destroyed and the next call builds a new window; while the window
    // exists, a repeated request only brings it to the front.
    if (m_songWindow) {
        m_songWindow->raise();
        m_songWindow->activateWindow();
        return;
    }
    m_collections.tabCaption().setSongCollection();
    // The window is parented to the main window. Its request for the bookmark window goes through
    // openBookmarkCollectionLater rather than straight to the opener, so the song window's own
    // handler, which then closes it, finishes first.
    m_songWindow = new SongCollectionWindow(m_collections, m_mainWindow);
    connect(m_songWindow, &SongCollectionWindow::songListPaneRequested, this,
            &CollectionsUi::songListPaneRequested);
    connect(m_songWindow, &SongCollectionWindow::bookmarkCollectionRequested, this,
            &CollectionsUi::openBookmarkCollectionLater);
    connect(m_songWindow, &CollectionWindow::fontSettingsRequested, this,
            &CollectionsUi::listFontRequested);
    m_songWindow->open();
}

void CollectionsUi::openSaveSongList()
{
    // The save form is built from the current song list's paths, its selected path and the current
    // time, then handed to the dialog.
    const CurrentSongList &songs = m_collections.songList();
    const auto form = SongListNameForm::forRegister(
        m_collections.songCollection(), m_collections.services().prompter, songs.paths(),
        songs.selectedPath(), QDateTime::currentDateTime());
    auto *dialog = new SongListNameDialog(form, m_mainWindow);
    dialog->showModallyAt(m_mainWindow);
}

void CollectionsUi::openMoveFromSongListLater(const QStringList &paths, const QStringList &names)
{
    // The request is cleared first so that no field of an earlier request carries into this one.
    // openMoveFromSongList reads it when the timer fires.
    m_moveRequest = {};
    m_moveRequest.source = SongMoveRequest::Source::SongList;
    m_moveRequest.sourceName = collectionsTexts::songListSourceName();
    m_moveRequest.paths = paths;
    m_moveRequest.names = names;
    m_openMoveDialog.start();
}

void CollectionsUi::openMoveFromSongList()
{
    // This reads m_moveRequest as it stands when the timer fires; a later
    // openMoveFromSongListLater made before then replaces it.
    auto *dialog = new SongMoveDialog(m_collections, m_moveRequest, m_mainWindow, m_mainWindow);
    dialog->showModally();
}

void CollectionsUi::popupTabMenu(const QPoint &globalPosition)
{
    // The two flags enable the restore items only when there is a previous song list or a previous
    // registration list to go back to.
    m_tabMenu->popup(globalPosition, m_collections.hasPreviousSongList(),
                     m_collections.hasPreviousRegistrationList());
}

void CollectionsUi::onTabMenuChosen(CollectionTabMenu::Item item)
{
    switch (item) {
    case CollectionTabMenu::OpenSongCollection:
        openSongCollectionLater();
        break;
    case CollectionTabMenu::RestorePreviousSongList:
        m_collections.restorePreviousSongList();
        break;
    case CollectionTabMenu::FirstSongList:
        m_collections.makeFirstListCurrent();
        break;
    case CollectionTabMenu::OpenBookmarkCollection:
        openBookmarkCollectionLater();
        break;
    case CollectionTabMenu::RestorePreviousBookmarks:
        m_collections.restorePreviousRegistrationList();
        break;
    case CollectionTabMenu::FirstBookmarkList:
        m_collections.makeFirstBookmarkListCurrent();
        break;
    // ItemCount is not a menu choice; this case only keeps the switch covering every enumerator.
    case CollectionTabMenu::ItemCount:
        break;
    }
}

// --- The bookmark collection

void CollectionsUi::openBookmarkCollection()
{
    // As with the song window, an open bookmark window is raised instead of being built a second
    // time.
    if (m_bookmarkWindow) {
        m_bookmarkWindow->raise();
        m_bookmarkWindow->activateWindow();
        return;
    }
    m_collections.tabCaption().setBookmarkCollection();
    m_bookmarkWindow = new BookmarkCollectionWindow(m_collections, m_mainWindow);
    // The lambdas below capture this pointer and the references. Each is connected with `window`
    // as its context object, so Qt drops the connection when the window is destroyed.
    BookmarkCollectionWindow *window = m_bookmarkWindow;
    BookmarkCollectionEditor &editor = window->editor();
    BookmarkCollection &collection = m_collections.bookmarkCollection();
    Services &services = m_collections.services();
    connect(window, &BookmarkCollectionWindow::siteRequested, this, &CollectionsUi::siteRequested);
    connect(window, &CollectionWindow::fontSettingsRequested, this,
            &CollectionsUi::listFontRequested);
    connect(window, &BookmarkCollectionWindow::songCollectionRequested, this,
            &CollectionsUi::openSongCollectionLater);
    connect(window, &BookmarkCollectionWindow::editListRequested, window,
            [this, window, &editor, &collection, &services](int list) {
                auto *dialog = new BookmarkNameDialog(
                    BookmarkNameForm::forEdit(collection, services, list), window);
                connect(dialog, &QDialog::accepted, window,
                        [&editor, list] { editor.listEdited(list); });
                dialog->showModallyAt(m_mainWindow);
            });
    connect(window, &BookmarkCollectionWindow::renameEntryRequested, window,
            [this, window, &editor, &collection, &services](int list, int entry) {
                auto *dialog = new BookmarkNameDialog(
                    BookmarkNameForm::forRename(collection, services, list, entry), window);
                connect(dialog, &QDialog::accepted, window,
                        [&editor, list, entry] { editor.entryRenamed(list, entry); });
                dialog->showModallyAt(m_mainWindow);
            });
    connect(window, &BookmarkCollectionWindow::newListRequested, window,
            [this, window, &editor, &collection, &services] {
                auto *dialog = new BookmarkNameDialog(
                    BookmarkNameForm::forNewList(collection, services), window);
                connect(dialog, &QDialog::accepted, window, [&editor] { editor.listInserted(); });
                dialog->showModallyAt(m_mainWindow);
            });
    // Move and copy go through the same stored request and timer as the registration-list and
    // add-page requests. `this` is the context here because openBookmarkMove reads the member, not
    // the window.
    connect(window, &BookmarkCollectionWindow::moveOrCopyRequested, this,
            [this](const BookmarkMoveRequest &request) {
                m_bookmarkMoveRequest = request;
                m_openBookmarkMove.start();
            });
    window->open();
}

void CollectionsUi::openSaveRegistrationList()
{
    // Going through openBookmarkNameDialog means an open bookmark window learns of the newly saved
    // list.
    openBookmarkNameDialog(BookmarkNameForm::forRegistrations(
                               m_collections.bookmarkCollection(), m_collections.services(),
                               m_collections.registrationSwitch().registrationEntries()),
                           m_mainWindow);
}

void CollectionsUi::openSaveLinks(const QList<BookmarkEntry> &links, QWidget *over)
{
    // This runs only once the bookmarks are loaded. `over` is held in a QPointer, so if that
    // widget is gone by then, the dialog is parented to the main window instead.
    m_collections.whenBookmarksLoaded(this, [this, links, over = QPointer<QWidget>(over)] {
        openBookmarkNameDialog(BookmarkNameForm::forLinks(m_collections.bookmarkCollection(),
                                                          m_collections.services(), links),
                               over ? over.data() : m_mainWindow);
    });
}

void CollectionsUi::openBookmarkNameDialog(const BookmarkNameForm &form, QWidget *parent)
{
    auto *dialog = new BookmarkNameDialog(form, parent);
    // A list added while the bookmark window is open shows there at once.
    if (m_bookmarkWindow) {
        BookmarkCollectionEditor &editor = m_bookmarkWindow->editor();
        connect(dialog, &QDialog::accepted, m_bookmarkWindow, [&editor] { editor.listInserted(); });
    }
    // Whatever its parent, the dialog is shown at the main window's corner.
    dialog->showModallyAt(m_mainWindow);
}

void CollectionsUi::openMoveFromRegistrationListLater(const QList<BookmarkEntry> &entries)
{
    // The request is cleared first so no field of an earlier request carries over. Unlike the
    // add-page request, this one also sets a source name.
    m_bookmarkMoveRequest = {};
    m_bookmarkMoveRequest.source = BookmarkMoveRequest::Source::RegistrationList;
    m_bookmarkMoveRequest.sourceName = collectionsTexts::registrationListSourceName();
    m_bookmarkMoveRequest.entries = entries;
    m_openBookmarkMove.start();
}

void CollectionsUi::openAddPageLater(const BookmarkEntry &page)
{
    m_bookmarkMoveRequest = {};
    m_bookmarkMoveRequest.source = BookmarkMoveRequest::Source::AddPage;
    // The single page is the request's only entry, and no source name is set.
    m_bookmarkMoveRequest.entries = {page};
    m_openBookmarkMove.start();
}

void CollectionsUi::openBookmarkMove()
{
    // The request belongs to this dialog alone: the next one starts from its own.
    const BookmarkMoveRequest request = std::exchange(m_bookmarkMoveRequest, {});
    // The dialog sits over the bookmark window while it is open, else over the main window; the
    // main window is also passed on separately.
    QWidget *parent = m_bookmarkWindow ? static_cast<QWidget *>(m_bookmarkWindow) : m_mainWindow;
    auto *dialog =
        new BookmarkMoveDialog(m_collections, request, m_removeRegistrations, m_mainWindow, parent);
    // Only an open bookmark window's editor is told of a transfer, along with the dialog's `moved`
    // flag.
    if (m_bookmarkWindow) {
        BookmarkCollectionEditor &editor = m_bookmarkWindow->editor();
        connect(dialog, &BookmarkMoveDialog::transferred, m_bookmarkWindow,
                [&editor](const BookmarkMoveRequest &done, bool moved) {
                    editor.entriesMovedOrCopied(done, moved);
                });
    }
    dialog->showModally();
}

} // namespace kaede
