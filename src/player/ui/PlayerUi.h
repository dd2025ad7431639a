#pragma once

#include "player/Resume.h"

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QMenu;
class QWidget;

namespace kaede {

class ButtonLabel;
class Player;
class PlayerButtonsRow;
class PlayerMenus;
class PointerPlacer;
class ProgressBar;
class SongListBox;

// The player's controls in the main window, built into the panes the main window gives and
// connected to the player: the song-list pane's content (`List1`, `曲名ラベル`, `Picture1`,
// `Picture3_0`), the other two rows of player buttons (`Picture3_1`, `Picture3_2`), the second
// progress bar (`Picture2`), the menus `目録`, `矢印上`, `矢印下`, and the exit question `Form2`.
class PlayerUi : public QObject {
    Q_OBJECT
public:
    PlayerUi(Player &player, PointerPlacer &pointer, QWidget *mainWindow);

    // Fills the song-list pane `Frame1(0)`.
    void buildSongListPane(QWidget *pane);
    // `Picture3_1` (browser pane) and `Picture3_2` (settings pane).
    PlayerButtonsRow *createButtonsRow(int index, QWidget *parent);
    // `Picture2` of the settings pane.
    ProgressBar *createSettingsProgressBar(QWidget *parent);

    // Closing the main window: decides about resume (asking with `Form2` when that box is
    // ticked) and stops playback. GoOnClosing: write "前回.txt" and close; Cancelled: keep running.
    ExitDecision decideAtExit();

    SongListBox *listBox() const { return m_listBox; }
    QLabel *songLabel() const { return m_songLabel; }
    ProgressBar *progressBar(int bar) const { return m_bars[bar]; }
    PlayerButtonsRow *buttonsRow(int index) const;
    PlayerMenus *menus() const { return m_menus; }

private:
    void connectMenus();
    void connectButtons(PlayerButtonsRow *row);
    void connectArrow(ButtonLabel *arrow, void (*move)(Player &), QMenu *menu);
    void connectBar(ProgressBar *bar, int which);
    void onListRightPressed(const QPoint &position);
    // "m3u8で保存": asks where, then writes.
    void saveAsPlaylist();
    void showLineEnds(double songListBarEnd, double settingsBarEnd);

    Player &m_player;
    PointerPlacer &m_pointer;
    QWidget *m_mainWindow;
    PlayerMenus *m_menus;
    SongListBox *m_listBox = nullptr;
    QLabel *m_songLabel = nullptr;
    ProgressBar *m_bars[2] = {};
    QList<PlayerButtonsRow *> m_rows;
    // Where the last playlist went, for the next save in this run.
    QString m_playlistFolder;
};

} // namespace kaede
