#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kaede {

class CurrentSongList;
class Prompter;
class SongCollection;

// Songs on their way to another saved list: from a saved list shown in the collection window, or
// from the player's song list.
struct SongMoveRequest {
    enum class Source { SavedList, SongList };
    Source source = Source::SavedList;
    // The saved list they come from and their positions in it (saved-list mode only).
    int sourceList = -1;
    QList<int> positions;
    // The saved list's name, or "曲リスト" for the song list.
    QString sourceName;
    QStringList paths;
    QStringList names;
};

// The rules of the dialog "Fリストの移動": copy or move the songs into the chosen list. A copy is
// refused with a message when no list is chosen, when the chosen list has the source's name, or
// when the chosen list has no room; a move takes the songs out of their source only after the
// copy was made.
class SongMoveForm {
public:
    SongMoveForm(SongCollection &collection, CurrentSongList &songList, Prompter &prompter,
                 const SongMoveRequest &request);

    const SongMoveRequest &request() const { return m_request; }
    // The songs' names, each followed by CR LF.
    QString songsText() const;
    QStringList destinations() const;
    int destination() const { return m_destination; }
    void setDestination(int list) { m_destination = list; }

    // True when the songs were added to the destination (and the file written).
    bool copy();
    bool move();

private:
    SongCollection &m_collection;
    CurrentSongList &m_songList;
    Prompter &m_prompter;
    SongMoveRequest m_request;
    int m_destination = -1;
};

} // namespace kaede
