/*
 * Runs the player's state machine. Elementary operations send commands for the song list's current
 * path through MediaCommands, then call setState. setState runs the poll only while playing and
 * tells the tray and window. Command handlers choose between resuming, restarting and playing
 * another row, based on the selection, the focus row and the current index. Each tick, poll reads
 * the position and the mode. A mode that is not playing ends the song, and songEnded picks the
 * next one by the whole-list or selection rules. m_unplayable gathers paths that failed since the
 * last success, so a list of broken files stops instead of looping.
 */
#include "player/PlaybackController.h"

#include "platform/Services.h"
#include "player/MediaCommands.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "player/SongPath.h"

#include <cmath>

namespace kaede {

namespace {

double roundToOneDecimal(double seconds)
{
    // 183.46 s gives round(1834.6) = 1835, that is 183.5 s.
    return std::round(seconds * 10.0) / 10.0;
}

} // namespace

PlaybackController::PlaybackController(MediaCommands &media, SongList &songs,
                                       const LastRunFile::Values &options, Beeper &beeper,
                                       Clock &clock, QObject *parent)
    : QObject(parent), m_media(media), m_songs(songs), m_options(options), m_beeper(beeper),
      m_pollTimer(clock.createTicker())
{
    m_pollTimer->setObjectName(QStringLiteral("Timer1"));
    connect(m_pollTimer.get(), &Ticker::timeout, this, &PlaybackController::poll);
}

QString PlaybackController::stateName(PlayerState state)
{
    switch (state) {
    case PlayerState::Playing:
        return playerTexts::statePlaying();
    case PlayerState::Paused:
        return playerTexts::statePaused();
    case PlayerState::Stopped:
        break;
    }
    return playerTexts::stateStopped();
}

void PlaybackController::setState(PlayerState state)
{
    // Every move into Paused or Stopped halts the timer, so no position is read while nothing
    // plays.
    const bool playing = state == PlayerState::Playing;
    if (playing)
        m_pollTimer->start(kPollIntervalMs);
    else
        m_pollTimer->stop();
    Q_EMIT trayPlayCaptionChanged(playing ? playerTexts::trayPauseCaption()
                                          : playerTexts::trayPlayCaption());
    // The timer and the tray caption are refreshed on every call; only stateChanged waits for an
    // actual change.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

// --- Elementary operations

void PlaybackController::makeCurrent()
{
    if (m_songs.isEmpty())
        return;
    const QString path = m_songs.pathAt(m_songs.currentIndex());
    m_songs.setCurrentPath(path);
    // An empty path, from an index past the end, gives length 0 without asking the device. length
    // closes the song after asking, so play calls this before openAndPlay.
    m_length = path.isEmpty() ? 0 : roundToOneDecimal(m_media.length(path));
    Q_EMIT currentSongShown(SongPath::baseName(path),
                            SongPath::sampleText(path, m_options.showFolderNames));
}

void PlaybackController::play()
{
    makeCurrent();
    const QString path = m_songs.currentPath();
    // An index past the end of the list (or an empty list) leaves nothing to play: stay stopped
    // rather than "playing" silence.
    if (m_songs.isEmpty() || path.isEmpty()) {
        stop();
        return;
    }
    m_media.openAndPlay(path);
    setState(PlayerState::Playing);
}

void PlaybackController::pause()
{
    m_media.pause(m_songs.currentPath());
    setState(PlayerState::Paused);
}

void PlaybackController::resume()
{
    m_media.resume(m_songs.currentPath());
    setState(PlayerState::Playing);
}

void PlaybackController::stop()
{
    // Closes whatever path is current, including a file started by playFile, because that path
    // became the current path.
    m_media.close(m_songs.currentPath());
    setState(PlayerState::Stopped);
}

void PlaybackController::playFile(const QString &path)
{
    // stop must close the old current path before it is replaced; in the other order the old song
    // would stay open and keep playing.
    stop();
    m_songs.setCurrentPath(path);
    m_media.openAndPlay(path);
    setState(PlayerState::Playing);
}

void PlaybackController::setVolume(int perMille)
{
    m_media.setVolume(m_songs.currentPath(), perMille);
}

void PlaybackController::seekTo(double seconds)
{
    m_media.seekAndPlay(m_songs.currentPath(), seconds);
    Q_EMIT positionJumped(seconds);
}

void PlaybackController::resumeOrRestart()
{
    // Only a paused song continues where it was; a playing or stopped one restarts the current
    // index's song from its beginning.
    if (m_state == PlayerState::Paused) {
        resume();
        return;
    }
    stop();
    play();
}

void PlaybackController::playRow(int row)
{
    // The old song is closed first; play then makes the new row's song current and reads its
    // length.
    stop();
    m_songs.setCurrentIndex(row);
    play();
}

// --- Commands

void PlaybackController::playButton()
{
    if (m_songs.isEmpty()) {
        stop();
        return;
    }
    playMenuItem();
    // With several rows selected, playMenuItem leaves the selection as it is, and so must this
    // method.
    if (m_songs.selectedCount() > 1)
        return;
    // After an edit the current index may point past the end: start again from the top.
    if (m_songs.currentIndex() >= m_songs.count()) {
        m_songs.setCurrentIndex(0);
        play();
    }
    m_songs.selectOnly(m_songs.currentIndex());
}

void PlaybackController::playMenuItem()
{
    forgetUnplayable();
    const QList<int> selected = m_songs.selectedRows();
    // With several rows selected, playback starts at the first selected row unless the current
    // song is among them; then the current song resumes or restarts.
    if (selected.size() > 1) {
        if (positionInSelection() < 0)
            playRow(selected.first());
        else
            resumeOrRestart();
        return;
    }
    // A single selected row that is not current is played; no selection, or the current row
    // selected, resumes or restarts.
    if (selected.size() == 1 && selected.first() != m_songs.currentIndex())
        playRow(selected.first());
    else
        resumeOrRestart();
    m_songs.selectOnly(m_songs.currentIndex());
}

void PlaybackController::doubleClickRow()
{
    forgetUnplayable();
    if (m_songs.isEmpty() || !m_songs.hasFocusRow()) {
        m_beeper.beep();
        return;
    }
    const int row = m_songs.focusRow();
    if (row != m_songs.currentIndex())
        playRow(row);
    else
        resumeOrRestart();
}

void PlaybackController::pauseButton()
{
    if (m_state == PlayerState::Playing)
        pause();
}

void PlaybackController::stopButton()
{
    stop();
    // Unlike plain stop, the button also pulls both progress lines back to 0.
    setLineEnds(0, 0);
}

void PlaybackController::next()
{
    if (m_songs.isEmpty())
        return;
    forgetUnplayable();
    stop();
    const QList<int> selected = m_songs.selectedRows();
    if (selected.size() <= 1) {
        const int following = m_songs.currentIndex() + 1;
        // With 5 songs and index 4, following is 5, which is not below 5, so playback wraps to
        // index 0.
        m_songs.setCurrentIndex(following < m_songs.count() ? following : 0);
        m_songs.selectOnly(m_songs.currentIndex());
    } else {
        const int position = positionInSelection();
        // A current song outside the selection (position -1), or at its last entry, wraps to the
        // first selected row.
        const int following = position >= 0 && position + 1 < selected.size() ? position + 1 : 0;
        m_songs.setCurrentIndex(selected.at(following));
    }
    play(); // makes the new index's song current first
}

void PlaybackController::previous()
{
    // A list of 0 or 1 songs has no previous song to go to.
    if (m_songs.count() <= 1)
        return;
    forgetUnplayable();
    stop();
    const QList<int> selected = m_songs.selectedRows();
    if (selected.size() <= 1) {
        const int current = m_songs.currentIndex();
        const int last = m_songs.count() - 1;
        // With 5 songs: index 3 gives 2; index 0 gives 4; index 5, one past the end, gives 4;
        // index 7 also gives 4.
        m_songs.setCurrentIndex(current <= 0 || current > last + 1 ? last : current - 1);
        m_songs.selectOnly(m_songs.currentIndex());
    } else {
        const int position = positionInSelection();
        // A current song outside the selection (-1) keeps 0, the first selected row; the first
        // entry wraps to the last.
        int before = 0;
        if (position == 0)
            before = static_cast<int>(selected.size()) - 1;
        else if (position > 0)
            before = position - 1;
        m_songs.setCurrentIndex(selected.at(before));
    }
    play(); // makes the new index's song current first
}

void PlaybackController::whereNow()
{
    // A second call restores the selection saved by the first. mouseReleasedOnList drops the
    // toggle without restoring it.
    if (m_whereNowOn) {
        m_whereNowOn = false;
        m_songs.select(m_selectionBeforeWhereNow);
        return;
    }
    m_whereNowOn = true;
    m_selectionBeforeWhereNow = m_songs.selectedRows();
    if (m_songs.isEmpty() || m_songs.currentPath().isEmpty())
        return;
    // Showing the last row first makes the list scroll up to the current song, which then sits at
    // the top of the list box.
    m_songs.setFocusRowAndShow(m_songs.count() - 1);
    // indexOf finds the first row holding the current path, so with duplicates the earliest is
    // shown. A path missing from the list beeps and leaves nothing selected.
    const int row = static_cast<int>(m_songs.paths().indexOf(m_songs.currentPath()));
    m_songs.clearSelection();
    if (row < 0) {
        m_beeper.beep();
        return;
    }
    m_songs.selectOnly(row);
    m_songs.setFocusRowAndShow(row);
}

void PlaybackController::mouseReleasedOnList()
{
    m_whereNowOn = false;
}

void PlaybackController::seekByClick(Bar bar, double x)
{
    // Resuming sets the state to Playing and starts the poll. seekAndPlay alone sends play without
    // changing the state.
    if (m_state == PlayerState::Paused)
        resume();
    const double width = m_barWidths[bar];
    if (width <= 0)
        return;
    // Length 200 s and a click at 2827.5 on a 5655-wide bar seek to round(100) = 100 s; the target
    // is always whole seconds.
    seekTo(std::round(m_length * x / width));
}

void PlaybackController::trayPlayToggle()
{
    if (m_state == PlayerState::Playing) {
        pause();
        return;
    }
    if (m_state == PlayerState::Paused) {
        resume();
        return;
    }
    // From Stopped, earlier failures are forgotten and the current index's song plays.
    forgetUnplayable();
    play();
}

void PlaybackController::clearSongList()
{
    stop();
    m_songs.clearAll();
    // The sample text puts the folder placeholder, the separator and the song placeholder
    // together, in the same shape as a real sample.
    Q_EMIT currentSongShown(playerTexts::songLabelPlaceholder(),
                            playerTexts::folderLabelPlaceholder() + playerTexts::sampleSeparator() +
                                playerTexts::songLabelPlaceholder());
}

void PlaybackController::folderNamesOptionChanged()
{
    m_songs.refreshKeepingSelection();
    const QString path = m_songs.currentPath();
    if (!path.isEmpty())
        Q_EMIT currentSongShown(SongPath::baseName(path),
                                SongPath::sampleText(path, m_options.showFolderNames));
}

// --- The poll and the end of a song

void PlaybackController::setLineEnds(double songListBarEnd, double settingsBarEnd)
{
    m_lineEnds[SongListBar] = songListBarEnd;
    m_lineEnds[SettingsBar] = settingsBarEnd;
    Q_EMIT progressLinesChanged(songListBarEnd, settingsBarEnd);
}

void PlaybackController::moveLines()
{
    // One second more than the length, so that a length of 0 never divides by zero.
    const double scale = m_position / static_cast<double>(std::lround(m_length + 1));
    // Position 30 s and length 59.6 s give lround(60.6) = 61 and scale 30/61 ≈ 0.49, so the
    // song-list line ends near 0.49 × 5520 ≈ 2715 twips.
    setLineEnds(scale * (m_barWidths[SongListBar] - kBarMargin),
                scale * (m_barWidths[SettingsBar] - kBarMargin));
}

void PlaybackController::poll()
{
    const QString path = m_songs.currentPath();
    m_position = m_media.position(path);
    moveLines();
    const QString mode = m_media.mode(path);
    // Any reply other than the playing, ended or empty mode leaves the song alone.
    if (mode == playerTexts::playingMode()) {
        // A song that plays clears the failure set, so failures count only since the last success.
        forgetUnplayable();
        return;
    }
    if (mode == playerTexts::endedMode())
        songEnded(false);
    else if (mode.isEmpty())
        songEnded(true);
}

void PlaybackController::songEnded(bool unplayable)
{
    // The request is used up once. The position is reset to 0, so a later resume starts the song
    // from its beginning.
    if (m_stopAfterSong) {
        m_stopAfterSong = false;
        stop();
        m_position = 0;
        setLineEnds(0, 0);
        return;
    }
    if (unplayable) {
        m_unplayable.insert(m_songs.currentPath());
        // Once every song the mode could pick has failed, the player stops and beeps instead of
        // trying them in turn forever.
        if (everyChoiceUnplayable()) {
            forgetUnplayable();
            stop();
            setLineEnds(0, 0);
            m_beeper.beep();
            return;
        }
    } else {
        forgetUnplayable();
    }
    // Negative end points hide both lines until the next poll of the next song moves them again.
    setLineEnds(kEndedLineEnds[SongListBar], kEndedLineEnds[SettingsBar]);
    if (m_songs.isEmpty()) {
        stop();
        setLineEnds(0, 0);
        return;
    }
    // No selection or one selected row follows the whole list; two or more selected rows restrict
    // the choice to them.
    if (m_songs.selectedCount() <= 1)
        applyWholeListRules();
    else
        applySelectionRules();
}

bool PlaybackController::everyChoiceUnplayable() const
{
    // With repeat one as the only active mode, the failed song itself is the only choice, so one
    // failure is enough.
    const bool onlyRepeatOne =
        m_options.repeatOne && !m_options.repeatAll && !m_options.random && !normalPlay();
    if (onlyRepeatOne || m_songs.isEmpty())
        return true;
    if (m_songs.selectedCount() > 1) {
        for (int row : m_songs.selectedRows())
            if (!m_unplayable.contains(m_songs.pathAt(row)))
                return false;
        return true;
    }
    for (const QString &path : m_songs.paths())
        if (!m_unplayable.contains(path))
            return false;
    return true;
}

bool PlaybackController::normalPlay() const
{
    // With no mode ticked at all (a hand-edited settings file) the group's fallback, normal play,
    // applies; otherwise the list would never move on and the poll would run on for nothing.
    return m_options.normalPlay ||
           (!m_options.repeatOne && !m_options.repeatAll && !m_options.random);
}

int PlaybackController::positionInSelection() const
{
    const QList<int> &selected = m_songs.selectedRows();
    // Compares paths, not row numbers, so duplicate paths match the first selected row that holds
    // the current path.
    const QString current = m_songs.currentPath();
    for (int i = 0; i < selected.size(); ++i)
        if (m_songs.pathAt(selected.at(i)) == current)
            return i;
    return -1;
}

// The four tests run in this order, each when its box is ticked. Only one box is ticked once the
// user has touched the group, but a settings file may tick two; then each of them acts in turn.
void PlaybackController::applyWholeListRules()
{
    const int count = m_songs.count();
    if (m_options.repeatOne) {
        stop();
        play();
    }
    if (m_options.repeatAll) {
        const int following = m_songs.currentIndex() + 1;
        // At the last of 5 rows, following is 5, so playback wraps to row 0.
        playRow(following < count ? following : 0);
    }
    if (normalPlay()) {
        stop();
        const int following = m_songs.currentIndex() + 1;
        // At the last row, normal play stays stopped and only moves the index to 0, so the next
        // play starts at the top.
        if (following < count)
            playRow(following);
        else
            m_songs.setCurrentIndex(0);
    }
    if (m_options.random)
        playRow(static_cast<int>(count * m_random.next()));
    m_songs.selectOnly(m_songs.currentIndex());
}

void PlaybackController::applySelectionRules()
{
    const QList<int> selected = m_songs.selectedRows();
    const int count = static_cast<int>(selected.size());
    if (m_options.repeatOne) {
        stop();
        play();
    }
    if (m_options.repeatAll) {
        const int following = positionInSelection() + 1;
        playRow(selected.at(following < count ? following : 0));
    }
    if (normalPlay()) {
        stop();
        // Not in the selection counts as before its first entry.
        const int following = positionInSelection() + 1;
        if (following < count)
            playRow(selected.at(following));
        else
            m_songs.setCurrentIndex(selected.first());
    }
    if (m_options.random)
        playRow(selected.at(static_cast<int>(count * m_random.next())));
}

} // namespace kaede
