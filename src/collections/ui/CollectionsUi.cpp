#include "collections/ui/CollectionsUi.h"

#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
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
    const std::pair<QTimer *, void (CollectionsUi::*)()> timers[] = {
        {&m_openSongCollection, &CollectionsUi::openSongCollection},
        {&m_openSaveDialog, &CollectionsUi::openSaveSongList},
        {&m_openMoveDialog, &CollectionsUi::openMoveFromSongList}};
    for (const auto &[timer, open] : timers) {
        timer->setSingleShot(true);
        timer->setInterval(1);
        // The collection is read at start-up on a worker thread; a window asked for before it is
        // there opens as soon as it is.
        connect(timer, &QTimer::timeout, this, [this, open] {
            m_collections.whenLoaded(this, [this, open] { (this->*open)(); });
        });
    }
    connect(m_tabMenu, &CollectionTabMenu::chosen, this, &CollectionsUi::onTabMenuChosen);
}

CollectionsUi::~CollectionsUi() = default;

SongCollectionWindow *CollectionsUi::songWindow() const
{
    return m_songWindow;
}

void CollectionsUi::openSongCollection()
{
    if (m_songWindow) {
        m_songWindow->raise();
        m_songWindow->activateWindow();
        return;
    }
    m_collections.tabCaption().setSongCollection();
    m_songWindow = new SongCollectionWindow(m_collections, m_mainWindow);
    connect(m_songWindow, &SongCollectionWindow::songListPaneRequested, this,
            &CollectionsUi::songListPaneRequested);
    connect(m_songWindow, &SongCollectionWindow::fontSettingsRequested, this,
            &CollectionsUi::listFontRequested);
    m_songWindow->open();
}

void CollectionsUi::openSaveSongList()
{
    const CurrentSongList &songs = m_collections.songList();
    const auto form = SongListNameForm::forRegister(
        m_collections.songCollection(), m_collections.services().prompter, songs.paths(),
        songs.selectedPath(), QDateTime::currentDateTime());
    auto *dialog = new SongListNameDialog(form, m_mainWindow);
    dialog->showModallyAt(m_mainWindow);
}

void CollectionsUi::openMoveFromSongListLater(const QStringList &paths, const QStringList &names)
{
    m_moveRequest = {};
    m_moveRequest.source = SongMoveRequest::Source::SongList;
    m_moveRequest.sourceName = collectionsTexts::songListSourceName();
    m_moveRequest.paths = paths;
    m_moveRequest.names = names;
    m_openMoveDialog.start();
}

void CollectionsUi::openMoveFromSongList()
{
    auto *dialog = new SongMoveDialog(m_collections, m_moveRequest, m_mainWindow, m_mainWindow);
    dialog->showModally();
}

void CollectionsUi::popupTabMenu(const QPoint &globalPosition)
{
    m_tabMenu->popup(globalPosition, m_collections.hasPreviousSongList(), false);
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
    case CollectionTabMenu::RestorePreviousBookmarks:
    case CollectionTabMenu::FirstBookmarkList:
    case CollectionTabMenu::ItemCount:
        break;
    }
}

} // namespace kaede
