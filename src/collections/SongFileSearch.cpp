/*
 * Searches the song collection for a song whose file name holds a text, and spreads the work over
 * turns of the event loop. request queues a command. begin turns the command and the saved State
 * into a start position, and scanFrom sets the cursor (m_list, m_song, m_songsRead). slice walks
 * the cursor, re-arming the zero-interval timer until it hits a match (matched) or the end
 * (nothingMore). Both end in finish, which updates State, emits finished and starts the next
 * waiting command, so commands run one after another; State keeps the last position and text
 * between commands.
 */
#include "collections/SongFileSearch.h"

#include "collections/SongCollection.h"
#include "platform/PathNames.h"
#include "platform/Services.h"

#include <QFileInfo>

namespace kaede {

namespace {
// Long enough to get through a good part of a large collection, short enough that the window
// never feels stuck.
constexpr qint64 kSliceMs = 8;
} // namespace

SongFileSearch::SongFileSearch(const SongCollection &collection, Beeper &beeper, QObject *parent)
    : QObject(parent), m_collection(collection), m_beeper(beeper)
{
    // Single-shot with interval 0: each later slice is queued behind the events already waiting,
    // which is what lets the window answer between slices.
    m_sliceTimer.setSingleShot(true);
    m_sliceTimer.setInterval(0);
    connect(&m_sliceTimer, &QTimer::timeout, this, &SongFileSearch::slice);
}

// previousText and exhausted are kept, so Next with the same text after reopening still beeps at
// once if the last search ran out.
void SongFileSearch::resetForWindow()
{
    m_state.found = false;
    m_state.list = -1;
    m_state.song = -1;
}

void SongFileSearch::cancel()
{
    // No finished signal goes out for the dropped search; stopping the timer ends it, since slice
    // only runs from the timer or from scanFrom.
    m_waiting.clear();
    m_sliceTimer.stop();
    m_running = false;
    m_songs.clear();
}

bool SongFileSearch::songMatches(const QString &path, const QString &text)
{
    // The cheap name test comes first, so the file system is only asked about songs whose name
    // already matches.
    return PathNames::fileNameOf(path).contains(text) && QFileInfo::exists(path);
}

std::optional<int> SongFileSearch::findListName(const QString &text)
{
    // The same text continues after the last found list, and a new text starts at 0. Example: "ab"
    // was last found in list 2, so asking "ab" again starts at 3; a list of -1 gives 0.
    const int start = text != m_state.previousText ? 0 : m_state.list + 1;
    const QStringList &names = m_collection.names();
    for (int list = std::max(0, start); list < names.size(); ++list) {
        if (names.at(list).contains(text)) {
            m_state.list = list;
            m_state.previousText = text;
            return list;
        }
    }
    // Without a match the state is left as it was, so another call with the same text beeps again.
    m_beeper.beep();
    return std::nullopt;
}

void SongFileSearch::request(Command command, const QString &text)
{
    m_waiting.append({command, text});
    // While a search runs, the command only waits; finish starts it later.
    if (!m_running)
        startNext();
}

void SongFileSearch::startNext()
{
    if (m_waiting.isEmpty())
        return;
    begin(m_waiting.takeFirst());
}

void SongFileSearch::begin(const Request &request)
{
    m_current = request;
    const bool newText = request.text != m_state.previousText;
    switch (request.command) {
    case Command::Enter:
        if (newText) {
            m_state.list = 0;
            m_state.song = -1;
            m_state.found = false;
        }
        // Example: Enter twice with the same text. The first Enter has no match yet and scans from
        // the start; finish then sets found, so the second Enter continues one song past the last
        // position.
        m_fromStart = !m_state.found;
        break;
    case Command::FromStart:
        m_fromStart = true;
        break;
    case Command::Next:
        if (newText) {
            // A new text is a new search: what the old one ran out of does not count.
            m_state.list = 0;
            m_state.song = -1;
            m_state.exhausted = false;
        }
        m_fromStart = false;
        break;
    }

    if (m_fromStart) {
        m_state.list = 0;
        m_state.song = -1;
        m_state.found = false;
        m_state.exhausted = false;
        scanFrom(0, 0);
        return;
    }
    // A search that already ran out beeps without scanning; only a new text or FromStart clears
    // exhausted.
    if (m_state.exhausted) {
        m_beeper.beep();
        finish(false);
        return;
    }
    const int list = std::max(0, m_state.list);
    // After a match the search resumes one song past it; otherwise it starts at the first song of
    // the saved list.
    scanFrom(list, m_state.found ? m_state.song + 1 : 0);
}

void SongFileSearch::scanFrom(int list, int song)
{
    m_running = true;
    m_list = list;
    m_song = std::max(0, song);
    // Forces slice to read the songs of the first list before testing them.
    m_songsRead = false;
    slice();
}

void SongFileSearch::slice()
{
    QElapsedTimer clock;
    clock.start();
    const QString &text = m_current.text;
    while (m_list < m_collection.count()) {
        if (!m_songsRead) {
            // The line holds the song paths, so a line without the text has no matching song, and
            // its songs are never read.
            if (!m_collection.line(m_list).contains(text)) {
                ++m_list;
                m_song = 0;
                // The clock is checked after each list or song, so a slice ends soon after 8 ms
                // rather than exactly at it.
                if (clock.elapsed() >= kSliceMs)
                    break;
                continue;
            }
            m_songs = m_collection.songs(m_list);
            m_songsRead = true;
        }
        for (; m_song < m_songs.size(); ++m_song) {
            if (songMatches(m_songs.at(m_song), text)) {
                matched(m_list, m_song);
                return;
            }
            if (clock.elapsed() >= kSliceMs) {
                // The return skips the loop's own increment, so the tested song is counted here
                // and the next slice starts with the one after it; m_songsRead stays true, so the
                // list is not read again.
                ++m_song;
                m_sliceTimer.start();
                return;
            }
        }
        ++m_list;
        m_song = 0;
        m_songsRead = false;
        if (clock.elapsed() >= kSliceMs)
            break;
    }
    // Reached when the time check left the loop with lists still to go.
    if (m_list < m_collection.count()) {
        m_sliceTimer.start();
        return;
    }
    nothingMore();
}

void SongFileSearch::matched(int list, int song)
{
    m_state.list = list;
    m_state.song = song;
    m_state.found = true;
    finish(true);
}

void SongFileSearch::nothingMore()
{
    m_beeper.beep();
    // Only a continuing search marks itself exhausted; a search from the start that finds nothing
    // can simply be run again.
    if (!m_fromStart) {
        m_state.exhausted = true;
        m_state.found = false;
    }
    // show stays true here, unlike the exhausted path in begin, which finishes with false.
    finish(true);
}

void SongFileSearch::finish(bool show)
{
    m_running = false;
    m_songs.clear();
    // After any Enter, found is set even when nothing was found, so the next Enter with the same
    // text continues instead of restarting.
    if (m_current.command == Command::Enter)
        m_state.found = true;
    const Outcome outcome{m_current.text, m_state.list, m_state.song, show};
    // A command that only beeped leaves previousText unchanged.
    if (show)
        m_state.previousText = m_current.text;
    Q_EMIT finished(outcome);
    // The state is final before the signal goes out, and the next waiting command starts only
    // after the signal call returns.
    startNext();
}

} // namespace kaede
