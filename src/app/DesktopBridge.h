#pragma once

#include "desktop/MediaPlayerControl.h"
#include "desktop/SavedListSource.h"

namespace kaede {

class Program;

// The desktop's media controls over the program: the player's commands and state, the play-mode
// boxes of the main window, the notification area's "開く" and "終了", and the saved song lists.
class DesktopBridge final : public MediaPlayerControl, public SavedListSource {
public:
    explicit DesktopBridge(Program &program) : m_program(program) {}

    PlayerSnapshot snapshot() const override;
    double positionSeconds() const override;
    void play() override;
    void pause() override;
    void playPause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void seekTo(double seconds) override;
    void choosePlayMode(PlayMode mode, bool checked) override;
    void openFiles(const QStringList &paths) override;
    void raise() override;
    void quit() override;

    QStringList savedListNames() const override;
    void activateSavedList(int list) override;

private:
    Program &m_program;
};

} // namespace kaede
