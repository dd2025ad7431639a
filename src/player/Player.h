#pragma once

#include "platform/Clock.h"
#include "platform/NameSortDirection.h"
#include "player/PreviousSongList.h"
#include "player/Resume.h"
#include "settings/LastRunFile.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace kaede {

class DropIntake;
class MediaCommands;
class MediaDevice;
class PlaybackController;
class ResumeAsker;
class SettingsFolder;
class SongList;
struct Services;

// The player as the main window sees it: the song list, the playback controller, resume and the
// drop intake over one media device, created together and wired to each other. The last-run values
// are the live options (play modes, folder names, drop-to-play, resume boxes) that the main window
// keeps in step with its check boxes; the player reads them when it acts and writes the resume
// lines (flag, index, position) into them at exit.
class Player : public QObject {
    Q_OBJECT
public:
    // `clock` drives the playback poll.
    Player(SettingsFolder &settings, LastRunFile::Values &values, Services &services,
           std::unique_ptr<MediaDevice> device, Clock &clock = Clock::system(),
           QObject *parent = nullptr);
    ~Player() override;

    SongList &songList() { return *m_songs; }
    PlaybackController &controller() { return *m_controller; }
    DropIntake &dropIntake() { return *m_drops; }
    Resume &resume() { return *m_resume; }
    MediaCommands &media() { return *m_media; }
    MediaDevice &device() { return *m_device; }
    PreviousSongList &previousSongList() { return m_previousSongList; }
    NameSortDirection &nameSortDirection() { return m_sortDirection; }

    // Start-up: after "前回.txt" has been applied, read "リスト.txt"; the current index and the
    // position come from the last-run values.
    void loadSongList();
    // Start-up, later: play the saved song from the saved position when the last exit said so.
    void resumeAtStartUp();
    // Closing the main window; see Resume::decideAtExit.
    ExitDecision decideAtExit(ResumeAsker &asker);
    // The tray menu's exit and the exit timer.
    void decideAtExitWithoutAsking();

    void dropOnList(const QStringList &paths);
    void dropOnAddLabel(const QStringList &paths);
    void dropOnReplaceLabel(const QStringList &paths);

    // "m3u8で保存" of the list's menu. Whether there is anything to save: an empty list beeps.
    bool checkSongsToSave();
    // Writes the song list as an .m3u8 playlist at `path`, atomically; a failure is reported and
    // the old file, if any, is kept.
    bool saveAsPlaylist(const QString &path);

    // The main window's check box "曲リストにフォルダ名をつける" changed (not during start-up).
    void folderNamesOptionChanged();
    // "曲リストの初期化" of the reset menu.
    void clearSongList();

Q_SIGNALS:
    // What a drop hands to the browser's registration list (see DropIntake).
    void registrationListAboutToChange();
    void registrationFilesDropped(const QStringList &files, bool replace);

private:
    LastRunFile::Values &m_values;
    Services &m_services;
    std::unique_ptr<MediaDevice> m_device;
    std::unique_ptr<MediaCommands> m_media;
    NameSortDirection m_sortDirection;
    PreviousSongList m_previousSongList;
    SongList *m_songs;
    PlaybackController *m_controller;
    std::unique_ptr<Resume> m_resume;
    DropIntake *m_drops;
};

} // namespace kaede
