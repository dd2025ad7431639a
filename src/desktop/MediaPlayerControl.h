#pragma once

#include "desktop/PlayerSnapshot.h"

#include <QStringList>

namespace kaede {

// The player and the main window as the desktop's media controls drive them; the composition
// implements it over the player, the window and the tray's paths.
class MediaPlayerControl {
public:
    virtual ~MediaPlayerControl() = default;

    virtual PlayerSnapshot snapshot() const = 0;
    // Where the song is now, in seconds; 0 when stopped. Read from the player each time.
    virtual double positionSeconds() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void playPause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    // Within the current song; a paused song plays on from there.
    virtual void seekTo(double seconds) = 0;
    // A click on a play-mode box of the main window.
    virtual void choosePlayMode(PlayMode mode, bool checked) = 0;
    // As if the files were dropped on the song list.
    virtual void openFiles(const QStringList &paths) = 0;
    // The main window comes to the front; from the notification area as its "開く" brings it.
    virtual void raise() = 0;
    // The program ends as the notification area's "終了" ends it.
    virtual void quit() = 0;
};

} // namespace kaede
