/*
 * Builds the player's controls into the panes the main window provides and wires them to the
 * Player's SongList and PlaybackController. Positions are kept in twips and turned into pixels as
 * each widget is built, and each widget gets a colour-scheme base slot. Menu actions are connected
 * once in the constructor; button rows and progress bars are connected as they are created. The
 * two bars sit in a two-slot array indexed by the controller's bar ids, and the slots that update
 * labels and bars skip widgets not built yet.
 */
#include "player/ui/PlayerUi.h"

#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "player/ui/PlayerButtonsRow.h"
#include "player/ui/PlayerMenus.h"
#include "player/ui/ProgressBar.h"
#include "player/ui/ResumeDialog.h"
#include "player/ui/SongListBox.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <memory>
#include <utility>

namespace kaede {

namespace {

// Where the controls of the song-list pane sit in the window's first layout (twips); the layout of
// the main window moves them on every resize.
const QRect kListBox(120, 240, 5595, 3240);
// The bar starts 40 twips below the list box, whose bottom edge is at 240 + 3240 = 3480.
const QRect kProgressBar1(120, 3520, 5595, ProgressBar::kHeight);
// The buttons row and the song label share one line: the row ends at 120 + 2775 = 2895, and the
// label starts to its right at 3060.
const QRect kButtonsRow0(120, 3760, PlayerButtonsRow::kWidth, PlayerButtonsRow::kHeight);
const QRect kSongLabel(3060, 3760, 2715, 300);

// Converts a twips rectangle field by field through Twips, giving the pixel geometry used for
// setGeometry.
QRect toPixels(const QRect &twips)
{
    return Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height());
}

// Base slots of the colour scheme.
constexpr int kButtonsRowSlot = 24;
// Slot of the list box itself, set in buildSongListPane.
constexpr int kListBoxSlot = 82;
// Indexed by the bar id passed to connectBar, so the order here has to follow the values of
// PlaybackController's SongListBar and SettingsBar.
constexpr int kBarSlots[2] = {96, 22}; // Picture1, Picture2

// Each button has its own slot, odd numbers from 25 to 39; WhereNow shares the fall-through with
// ButtonCount and gets 39.
int buttonSlot(PlayerButtonsRow::Button button)
{
    switch (button) {
    case PlayerButtonsRow::Up:
        return 25;
    case PlayerButtonsRow::Down:
        return 27;
    case PlayerButtonsRow::Play:
        return 29;
    case PlayerButtonsRow::Pause:
        return 31;
    case PlayerButtonsRow::Stop:
        return 33;
    case PlayerButtonsRow::Previous:
        return 35;
    case PlayerButtonsRow::Next:
        return 37;
    case PlayerButtonsRow::WhereNow:
    case PlayerButtonsRow::ButtonCount:
        break;
    }
    return 39;
}

// The one-step arrow moves, repeated by a double click.
void moveUp(Player &player)
{
    player.songList().moveUpOne();
}

// Plain functions rather than lambdas with captures, so connectArrow can take them as a function
// pointer and call them with the Player.
void moveDown(Player &player)
{
    player.songList().moveDownOne();
}

} // namespace

// m_menus is created in the initializer list, before connectMenus reads its actions.
PlayerUi::PlayerUi(Player &player, PointerPlacer &pointer, QWidget *mainWindow)
    : QObject(mainWindow), m_player(player), m_pointer(pointer), m_mainWindow(mainWindow),
      m_menus(new PlayerMenus(mainWindow))
{
    connectMenus();
    PlaybackController &controller = player.controller();
    connect(&controller, &PlaybackController::progressLinesChanged, this, &PlayerUi::showLineEnds);
    connect(&controller, &PlaybackController::currentSongShown, this,
            [this](const QString &songName, const QString &) {
                if (m_songLabel)
                    m_songLabel->setText(songName);
            });
}

void PlayerUi::buildSongListPane(QWidget *pane)
{
    // The list box reads and edits the SongList directly; only its mouse and drop signals are
    // routed below.
    m_listBox = new SongListBox(m_player.songList(), pane);
    m_listBox->setGeometry(toPixels(kListBox));
    ColourMode::setBaseSlot(m_listBox, kListBoxSlot);
    PlaybackController &controller = m_player.controller();
    // Dropped files go to the Player; double clicks and releases on the list go straight to the
    // controller.
    connect(m_listBox, &SongListBox::filesDropped, this,
            [this](const QStringList &paths) { m_player.dropOnList(paths); });
    connect(m_listBox, &SongListBox::leftDoubleClicked, &controller,
            &PlaybackController::doubleClickRow);
    connect(m_listBox, &SongListBox::mouseReleased, &controller,
            &PlaybackController::mouseReleasedOnList);
    connect(m_listBox, &SongListBox::rightPressed, this, &PlayerUi::onListRightPressed);

    // Shows the placeholder until the controller's currentSongShown replaces it.
    m_songLabel = new QLabel(playerTexts::songLabelPlaceholder(), pane);
    m_songLabel->setTextFormat(Qt::PlainText); // a file name, never markup
    m_songLabel->setObjectName(QStringLiteral("曲名ラベル"));
    m_songLabel->setGeometry(toPixels(kSongLabel));

    m_bars[PlaybackController::SongListBar] =
        new ProgressBar(QStringLiteral("Picture1"), QStringLiteral("Line2"), pane);
    m_bars[PlaybackController::SongListBar]->setGeometry(toPixels(kProgressBar1));
    // The bar is stored before connectBar runs, so showLineEnds can reach it from then on.
    connectBar(m_bars[PlaybackController::SongListBar], PlaybackController::SongListBar);

    // Row 0 goes through createButtonsRow, like rows 1 and 2, so it is recorded in m_rows and
    // connected the same way.
    PlayerButtonsRow *row = createButtonsRow(0, pane);
    row->setGeometry(toPixels(kButtonsRow0));
}

PlayerButtonsRow *PlayerUi::createButtonsRow(int index, QWidget *parent)
{
    auto *row = new PlayerButtonsRow(index, parent);
    m_rows.append(row);
    connectButtons(row);
    return row;
}

// Linear search by the row's own index, not by its position in m_rows; returns null for a row not
// created yet.
PlayerButtonsRow *PlayerUi::buttonsRow(int index) const
{
    for (PlayerButtonsRow *row : m_rows)
        if (row->index() == index)
            return row;
    return nullptr;
}

ProgressBar *PlayerUi::createSettingsProgressBar(QWidget *parent)
{
    // Sized from the controller's settings-bar width in twips. Its resize then reports that width
    // back through widthChanged.
    auto *bar = new ProgressBar(QStringLiteral("Picture2"), QStringLiteral("Line3"), parent);
    bar->resize(Twips::toPixels(static_cast<int>(PlaybackController::kSettingsBarWidth)),
                Twips::toPixels(ProgressBar::kHeight));
    m_bars[PlaybackController::SettingsBar] = bar;
    connectBar(bar, PlaybackController::SettingsBar);
    return bar;
}

ExitDecision PlayerUi::decideAtExit()
{
    // The dialog lives only on this stack frame, for the length of the Player's decision.
    ResumeDialog dialog(m_mainWindow, m_pointer);
    return m_player.decideAtExit(dialog);
}

// The lambdas capture the controller by reference and the bar id by value. The controller is the
// context object, so the connections end if it is destroyed. Setting the line end at once lets a
// bar created in the middle of a song show the current progress without waiting for the next
// change.
void PlayerUi::connectBar(ProgressBar *bar, int which)
{
    PlaybackController &controller = m_player.controller();
    const auto id = PlaybackController::Bar(which);
    connect(bar, &ProgressBar::clicked, &controller,
            [&controller, id](double x) { controller.seekByClick(id, x); });
    connect(bar, &ProgressBar::widthChanged, &controller,
            [&controller, id](double twips) { controller.setBarWidth(id, twips); });
    ColourMode::setBaseSlot(bar, kBarSlots[which]);
    bar->setLineEnd(controller.lineEnd(id));
}

// Called on every progressLinesChanged; a bar not yet created (null slot) is skipped.
void PlayerUi::showLineEnds(double songListBarEnd, double settingsBarEnd)
{
    if (m_bars[PlaybackController::SongListBar])
        m_bars[PlaybackController::SongListBar]->setLineEnd(songListBarEnd);
    if (m_bars[PlaybackController::SettingsBar])
        m_bars[PlaybackController::SettingsBar]->setLineEnd(settingsBarEnd);
}

void PlayerUi::connectButtons(PlayerButtonsRow *row)
{
    using B = PlayerButtonsRow;
    PlaybackController &controller = m_player.controller();
    // Pairs each press-driven button with the controller command it runs. Up and Down are not
    // here: they act on release and go through connectArrow.
    const std::pair<B::Button, void (PlaybackController::*)()> onPress[] = {
        {B::Play, &PlaybackController::playButton}, {B::Pause, &PlaybackController::pauseButton},
        {B::Stop, &PlaybackController::stopButton}, {B::Previous, &PlaybackController::previous},
        {B::Next, &PlaybackController::next},       {B::WhereNow, &PlaybackController::whereNow},
    };
    for (const auto &[button, command] : onPress) {
        ButtonLabel *label = row->button(button);
        // A double click reports a second press; these buttons act once per click.
        auto afterDoubleClick = std::make_shared<bool>(false);
        // One flag per label, shared by the two lambdas through shared_ptr, so it lives as long as
        // either connection.
        connect(label, &ButtonLabel::doubleClicked, this,
                [afterDoubleClick] { *afterDoubleClick = true; });
        connect(label, &ButtonLabel::pressed, this, [&controller, command, afterDoubleClick] {
            // std::exchange reads the flag and clears it in one step: the press that follows a
            // double click is skipped, and the next press acts again.
            if (std::exchange(*afterDoubleClick, false))
                return;
            (controller.*command)();
        });
    }
    // Both arrows act through the SongList's one-step moves; their right-press menus offer the
    // move to the top or the bottom.
    connectArrow(row->button(B::Up), &moveUp, m_menus->arrowUp());
    connectArrow(row->button(B::Down), &moveDown, m_menus->arrowDown());
    ColourMode::setBaseSlot(row, kButtonsRowSlot);
    // Each label gets its own colour slot on top of the row's slot 24.
    for (int b = 0; b < B::ButtonCount; ++b)
        ColourMode::setBaseSlot(row->button(B::Button(b)), buttonSlot(B::Button(b)));
}

void PlayerUi::connectArrow(ButtonLabel *arrow, void (*move)(Player &), QMenu *menu)
{
    // A click moves the selected rows one place; a double click adds three more moves, stopping
    // as soon as nothing is selected. The release that ends a double click is not a click.
    auto afterDoubleClick = std::make_shared<bool>(false);
    // The release acts, so a press that is dragged away still moves once.
    connect(arrow, &ButtonLabel::released, this, [this, move, afterDoubleClick] {
        if (std::exchange(*afterDoubleClick, false))
            return;
        move(m_player);
    });
    connect(arrow, &ButtonLabel::doubleClicked, this, [this, move, afterDoubleClick] {
        *afterDoubleClick = true;
        // With the first click's own move on release, a double click moves the selection up to
        // four places.
        for (int i = 0; i < 3; ++i) {
            move(m_player);
            if (m_player.songList().selectedRows().isEmpty())
                break;
        }
    });
    // The signal carries no position, so the menu opens at the cursor; with nothing selected, a
    // right press does nothing.
    connect(arrow, &ButtonLabel::rightPressed, this, [this, menu] {
        if (!m_player.songList().selectedRows().isEmpty())
            menu->popup(QCursor::pos());
    });
}

// popup takes global screen coordinates, so the position carried by SongListBox::rightPressed is
// used as one.
void PlayerUi::onListRightPressed(const QPoint &position)
{
    m_menus->catalogue()->popup(position);
}

void PlayerUi::saveAsPlaylist()
{
    // Player decides whether there is anything to save; when it says no, no dialog opens.
    if (!m_player.checkSongsToSave())
        return;
    // The first save of a run starts in the home folder; later saves start where the last one
    // went.
    if (m_playlistFolder.isEmpty())
        m_playlistFolder = QDir::homePath();
    QFileDialog dialog(m_mainWindow, playerTexts::playlistSaveTitle(),
                       QDir(m_playlistFolder).filePath(playerTexts::playlistDefaultName()),
                       playerTexts::playlistFilter());
    dialog.setObjectName(QStringLiteral("m3u8保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Other players know the file by its extension: a name typed without it gets it, and the
    // question about replacing a file asks about the file that will be written.
    dialog.setDefaultSuffix(playerTexts::playlistSuffix().mid(1));
    // Cancelling, or accepting with no file, leaves the remembered folder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_playlistFolder = QFileInfo(path).absolutePath();
    m_player.saveAsPlaylist(path);
}

void PlayerUi::connectMenus()
{
    using M = PlayerMenus;
    SongList &songs = m_player.songList();
    PlaybackController &controller = m_player.controller();
    // Generic over the receiver so the same helper serves the controller, the SongList and this
    // object. The receiver is the context object, so a connection ends when its receiver is
    // destroyed.
    auto on = [this](M::Item item, auto *receiver, auto slot) {
        connect(m_menus->action(item), &QAction::triggered, receiver, slot);
    };
    on(M::PlayItem, &controller, [&controller] { controller.playMenuItem(); });
    on(M::CopyFileNameItem, &songs, [&songs] { songs.copyFileName(); });
    on(M::OneUpItem, &songs, [&songs] { songs.moveUpOne(); });
    on(M::ToTopItem, &songs, [&songs] { songs.moveToTop(); });
    on(M::OneDownItem, &songs, [&songs] { songs.moveDownOne(); });
    on(M::ToBottomItem, &songs, [&songs] { songs.moveToBottom(); });
    on(M::SortByNameItem, &songs, [&songs] { songs.sortByName(); });
    on(M::MoveOrCopyItem, &songs, [&songs] { songs.requestMoveOrCopy(); });
    on(M::GoogleItem, &songs, [&songs] { songs.requestSongSearch(SongSearchSite::Google); });
    on(M::NiconicoItem, &songs, [&songs] { songs.requestSongSearch(SongSearchSite::Niconico); });
    on(M::YoutubeItem, &songs, [&songs] { songs.requestSongSearch(SongSearchSite::Youtube); });
    on(M::ShowFolderItem, &songs, [&songs] { songs.requestShowFolder(); });
    on(M::KeepSelectedItem, &songs, [&songs] { songs.keepSelectedOnly(); });
    on(M::DeleteItem, &songs, [&songs] { songs.deleteRows(); });
    on(M::SaveM3u8Item, this, [this] { saveAsPlaylist(); });
    // The arrow menus run the same moves as the catalogue's To Top and To Bottom items.
    on(M::ArrowUpToTopItem, &songs, [&songs] { songs.moveToTop(); });
    on(M::ArrowDownToBottomItem, &songs, [&songs] { songs.moveToBottom(); });
}

} // namespace kaede
