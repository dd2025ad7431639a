/*
 * Applies the move or copy dialog to the collection. copy checks the chosen destination and
 * appends the paths with appendSongs, and move calls copy first. Only when the copy succeeds does
 * move take the songs out of the player's song list or out of the saved list they came from.
 */
#include "collections/SongMoveForm.h"

#include "collections/CollectionsTexts.h"
#include "collections/CurrentSongList.h"
#include "collections/SongCollection.h"
#include "platform/Services.h"

namespace kaede {

namespace texts = collectionsTexts;

SongMoveForm::SongMoveForm(SongCollection &collection, CurrentSongList &songList,
                           Prompter &prompter, const SongMoveRequest &request)
    : m_collection(collection), m_songList(songList), m_prompter(prompter), m_request(request)
{
}

QString SongMoveForm::songsText() const
{
    QString text;
    for (const QString &name : m_request.names)
        text += name + QStringLiteral("\r\n");
    return text;
}

QStringList SongMoveForm::destinations() const
{
    return m_collection.names();
}

bool SongMoveForm::copy()
{
    if (m_destination < 0 || m_destination >= m_collection.count()) {
        m_prompter.message(texts::noDestination());
        return false;
    }
    // Compared by name, not by index, so any list that shares the source's name is refused.
    if (m_collection.name(m_destination) == m_request.sourceName) {
        m_prompter.message(texts::sameSourceAndDestination());
        return false;
    }
    switch (m_collection.appendSongs(m_destination, m_request.paths)) {
    case SongCollection::AppendResult::Appended:
        return true;
    case SongCollection::AppendResult::TooManySongs:
        m_prompter.message(texts::destinationListFull());
        return false;
    case SongCollection::AppendResult::Unreadable:
        m_prompter.message(texts::unreadableListUnchangeable());
        return false;
    }
    // Reached only for a value outside the three results handled above.
    return false;
}

bool SongMoveForm::move()
{
    if (!copy())
        return false;
    // For the song list the current selection is removed; request.positions belong to the
    // saved-list mode only.
    if (m_request.source == SongMoveRequest::Source::SongList)
        m_songList.removeSelected();
    else
        m_collection.removeSongs(m_request.sourceList, m_request.positions);
    return true;
}

} // namespace kaede
