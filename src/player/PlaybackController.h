#pragma once

#include "platform/Clock.h"
#include "player/RandomSource.h"
#include "settings/LastRunFile.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

namespace kaede {

class Beeper;
class MediaCommands;
class SongList;

enum class PlayerState { Playing, Paused, Stopped };

// Plays the songs of the song list one after another: the player state, the current song with its
// length and position, the commands of the player buttons, the list and the tray menu, and the
// choice of the next song when one ends, by the play mode (normal, repeat one, repeat all, random)
// over the whole list or, when several rows are selected, over the selected rows only.
//
// A 100 ms poll (`Timer1`, running exactly while a song plays) reads the position, moves the two
// progress lines and notices the end of a song. The mode flags, the folder-name option and the
// drop-to-play option are read from the last-run values, which the main window keeps in step with
// its check boxes.
//
// A song that cannot be played (missing file, not audio) counts as a song that has ended, so the
// mode moves on; once every song the mode could choose has failed since the last song that did
// play, the player stops and beeps instead of trying them again and again.
class PlaybackController : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 100;
    // The progress bars: `Picture1` in the song-list pane and `Picture2` in the settings pane.
    enum Bar { SongListBar = 0, SettingsBar = 1 };
    static constexpr double kSongListBarWidth = 5655; // twips
    static constexpr double kSettingsBarWidth = 2415;
    // The line of a bar leaves this much of the bar's width unused at its end.
    static constexpr double kBarMargin = 135;
    // End points that make both lines vanish once a song has ended.
    static constexpr double kEndedLineEnds[2] = {-100, -200};

    PlaybackController(MediaCommands &media, SongList &songs, const LastRunFile::Values &options,
                       Beeper &beeper, Clock &clock = Clock::system(), QObject *parent = nullptr);

    PlayerState state() const { return m_state; }
    static QString stateName(PlayerState state);
    // Seconds, rounded to one decimal when the song became current.
    double length() const { return m_length; }
    // Seconds, as the poll last read it; kept over stop and pause.
    double position() const { return m_position; }
    void restorePosition(double seconds) { m_position = seconds; }
    bool isPolling() const { return m_pollTimer->isActive(); }
    double lineEnd(Bar bar) const { return m_lineEnds[bar]; }
    double barWidth(Bar bar) const { return m_barWidths[bar]; }
    void setBarWidth(Bar bar, double twips) { m_barWidths[bar] = twips; }
    bool isWhereNowOn() const { return m_whereNowOn; }

    // --- Elementary operations; each also sets the tray menu's play caption.
    // Makes the current index's song current, then opens and plays it.
    void play();
    void pause();
    void resume();
    void stop();
    // The song at the current index becomes the current song: its length is read and its name
    // shown. Nothing happens while the list is empty.
    void makeCurrent();
    // Plays a file that need not be in the list (the preview of the collection window); the
    // current index, length and labels stay. When it ends, the list goes on from the current index.
    void playFile(const QString &path);
    // Jumps within the current song and keeps playing.
    void seekTo(double seconds);

    // --- Commands of the main window and of the tray menu.
    void playButton();
    void playMenuItem();
    void doubleClickRow();
    void pauseButton();
    void stopButton();
    void next();
    void previous();
    void whereNow();
    void mouseReleasedOnList();
    // A left click at `x` twips on a progress bar.
    void seekByClick(Bar bar, double x);
    void trayPlayToggle();
    // When the song that plays ends, stop instead of going on (the exit timer's wait for the end
    // of the song); the song is then resumed from its beginning. Taken back by false.
    void setStopAfterSong(bool stop) { m_stopAfterSong = stop; }
    bool stopsAfterSong() const { return m_stopAfterSong; }
    // Thousandths of the full volume, for this song and the ones after it.
    void setVolume(int perMille);
    // "曲リストの初期化": stop and empty the list.
    void clearSongList();
    // The folder-name option changed: new row texts and labels, same selection.
    void folderNamesOptionChanged();

public Q_SLOTS:
    void poll();

Q_SIGNALS:
    void stateChanged(kaede::PlayerState state);
    void trayPlayCaptionChanged(const QString &caption);
    // The song label shows `songName`, the sample label of the settings pane `sampleText`.
    void currentSongShown(const QString &songName, const QString &sampleText);
    // End points of the lines of `Picture1` and `Picture2`, in twips.
    void progressLinesChanged(double songListBarEnd, double settingsBarEnd);
    // The current song jumped to this place (seconds).
    void positionJumped(double seconds);

private:
    void setState(PlayerState state);
    void resumeOrRestart();
    void playRow(int row);
    void setLineEnds(double songListBarEnd, double settingsBarEnd);
    void moveLines();
    void songEnded(bool unplayable);
    bool everyChoiceUnplayable() const;
    void applyWholeListRules();
    void applySelectionRules();
    bool normalPlay() const;
    int positionInSelection() const;
    void forgetUnplayable() { m_unplayable.clear(); }

    MediaCommands &m_media;
    SongList &m_songs;
    const LastRunFile::Values &m_options;
    Beeper &m_beeper;
    std::unique_ptr<Ticker> m_pollTimer;
    RandomSource m_random;

    PlayerState m_state = PlayerState::Stopped;
    double m_length = 0;
    double m_position = 0;
    double m_lineEnds[2] = {0, 0};
    double m_barWidths[2] = {kSongListBarWidth, kSettingsBarWidth};
    bool m_whereNowOn = false;
    bool m_stopAfterSong = false;
    QList<int> m_selectionBeforeWhereNow;
    // Songs that failed to play since the last song that did.
    QSet<QString> m_unplayable;
};

} // namespace kaede
