/*
 * Drives the player's widgets with simulated mouse presses, clicks, double clicks, drops and
 * timers, then checks the result in the Player model, the fake media device and the fake services.
 * Each test builds a Fixture that wires a Player to a fake device and fake services, builds the
 * song list pane and two more button rows inside one shown window, and fills the list with paths
 * from song(). Controls are found by object name, so the tests also fix the names the UI must give
 * its widgets. Dialog tests queue their clicks on a zero-delay timer because the dialog call
 * blocks in its own event loop until it is answered.
 */
#include "player/FakeMediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "player/ui/PlayerButtonsRow.h"
#include "player/ui/PlayerMenus.h"
#include "player/ui/PlayerUi.h"
#include "player/ui/ProgressBar.h"
#include "player/ui/ResumeDialog.h"
#include "player/ui/SongListBox.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace kaede;
namespace texts = kaede::playerTexts;

namespace {

// Maps a row to a fixed path by letter: row 0 gives /m/A.mp3 and row 2 gives /m/C.mp3, so the
// tests can compare list texts and started songs against these letters.
QString song(int row)
{
    return QString("/m/%1.mp3").arg(QChar('A' + row));
}

// Members are built in declaration order, so the folder exists before SettingsFolder reads its
// path, and device exists before player takes ownership of it through unique_ptr.
struct Fixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.path(), dir.path()};
    LastRunFile::Values options;
    test::FakeServices services;
    test::FakeMediaDevice *device = new test::FakeMediaDevice;
    // Player owns the device, so the raw device pointer kept by the fixture is valid only while
    // player lives.
    Player player{settings, options, services.services, std::unique_ptr<MediaDevice>(device)};
    QWidget window;
    QWidget *songPane = new QWidget(&window);
    QWidget *browserPane = new QWidget(&window);
    QWidget *settingsPane = new QWidget(&window);
    // The UI is declared last so that player, services and window all exist when it is
    // constructed.
    PlayerUi ui{player, services.pointer, &window};

    // Row 0 of buttons is not created here, yet the name test finds rows 0 to 2. The window must
    // be exposed before any test clicks, so item rectangles map to visible pixels.
    explicit Fixture(int count = 4)
    {
        ui.buildSongListPane(songPane);
        ui.createButtonsRow(1, browserPane);
        // Row 2 is moved 40 pixels down so it does not start at the same origin as the settings
        // progress bar created next in the same pane.
        ui.createButtonsRow(2, settingsPane)->move(0, 40);
        ui.createSettingsProgressBar(settingsPane);
        songPane->setGeometry(0, 0, 420, 300);
        browserPane->setGeometry(0, 300, 420, 100);
        settingsPane->setGeometry(0, 400, 420, 100);
        window.resize(420, 500);
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(song(i));
        player.songList().setPaths(paths);
        // refresh is what pushes the model's rows into the list widget; the tests call it again
        // after each model change they want shown.
        player.songList().refresh();
        window.show();
        // On failure QVERIFY records it and returns from the constructor early, leaving the test
        // to fail on its first check.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Searches all descendants of the window by object name; returns null when the name is missing
    // or the object has another type.
    template <typename T> T *find(const QString &name) { return window.findChild<T *>(name); }
    SongListBox *list() { return find<SongListBox>("List1"); }
    ButtonLabel *button(PlayerButtonsRow::Button b, int row = 0)
    {
        // Button names are controlName(b), an underscore and the row index, so row 2 uses the
        // suffix _2.
        return find<ButtonLabel>(QString("%1_%2").arg(PlayerButtonsRow::controlName(b)).arg(row));
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // The rectangle is in viewport coordinates, so the click goes to the viewport, not the
        // list widget itself.
        const QRect rect = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // The events a real double click brings: press, release, double click, release.
    static void doubleClick(QWidget *widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
};

// Offers text only, URLs only, or both: an empty argument leaves that format out of the mime data.
// The mime data lives on the stack, so the target must not keep it after the events return.
void dropOn(QWidget *target, const QList<QUrl> &urls, const QString &text = {})
{
    QMimeData mime;
    if (!urls.isEmpty())
        mime.setUrls(urls);
    if (!text.isEmpty())
        mime.setText(text);
    const QPointF at(5, 5);
    // The enter event is sent first because a widget normally handles a drop only after it has
    // accepted the drag enter.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

} // namespace

class TestPlayerWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the object names of the title label, both progress bars, rows 0 to 2 with each of
    // their buttons, and the three menus. The Down text in row 1 ends in CR LF, while the one in
    // row 2 does not.
    void everyControlHasItsName()
    {
        Fixture f;
        QVERIFY(f.list());
        QVERIFY(f.find<QLabel>("曲名ラベル"));
        QCOMPARE(f.find<ProgressBar>("Picture1")->lineName(), QString("Line2"));
        QCOMPARE(f.find<ProgressBar>("Picture2")->lineName(), QString("Line3"));
        for (int row = 0; row < 3; ++row) {
            QVERIFY(f.find<PlayerButtonsRow>(QString("Picture3_%1").arg(row)));
            for (int b = 0; b < PlayerButtonsRow::ButtonCount; ++b)
                QVERIFY2(f.button(PlayerButtonsRow::Button(b), row),
                         qPrintable(PlayerButtonsRow::controlName(PlayerButtonsRow::Button(b))));
        }
        QCOMPARE(f.button(PlayerButtonsRow::Play)->text(), texts::playButton());
        QCOMPARE(f.button(PlayerButtonsRow::Down, 1)->text(), texts::downButton() + "\r\n");
        QCOMPARE(f.button(PlayerButtonsRow::Down, 2)->text(), texts::downButton());
        QVERIFY(f.find<QMenu>(texts::catalogueMenuTitle()));
        QVERIFY(f.find<QMenu>(texts::arrowUpMenuTitle()));
        QVERIFY(f.find<QMenu>(texts::arrowDownMenuTitle()));
    }

    void theListShowsTheModelAndReportsTheUser()
    {
        Fixture f;
        // showFolderNames is set after the fixture has filled the list, so the refresh below is
        // what renders the folder name, the separator and the base name: row 1 shows m, the
        // separator, then B.
        f.options.showFolderNames = true;
        f.player.songList().setCurrentPath(song(2));
        f.player.songList().refresh();
        QCOMPARE(f.list()->count(), 4);
        QCOMPARE(f.list()->item(1)->text(), "m" + texts::rowSeparator() + "B");
        QCOMPARE(f.list()->currentRow(), 2);
        QVERIFY(f.list()->selectedItems().isEmpty()); // the focus row is not a selection

        // A plain click followed by a Control click adds to the selection, so the model reports
        // rows 1 and 3, and the focus follows the last click.
        f.clickRow(1);
        f.clickRow(3, Qt::ControlModifier);
        QCOMPARE(f.player.songList().selectedRows(), (QList<int>{1, 3}));
        QCOMPARE(f.player.songList().focusRow(), 3);

        // A selection set on the model is mirrored back into the widget.
        f.player.songList().select({0, 1, 2});
        QCOMPARE(f.list()->selectedItems().size(), 3);
        QVERIFY(f.list()->item(2)->isSelected());
    }

    // With 8 rows, one click on Up moves row 7 to 6. A double click on Up in row 2 then moves it
    // four more rows, from 6 to 2, without a beep.
    void theArrowsMoveRowsAndADoubleClickMovesFourTimes()
    {
        Fixture f(8);
        f.clickRow(7);
        QTest::mouseClick(f.button(PlayerButtonsRow::Up), Qt::LeftButton);
        QCOMPARE(f.player.songList().pathAt(6), song(7));
        Fixture::doubleClick(f.button(PlayerButtonsRow::Up, 2));
        QCOMPARE(f.player.songList().pathAt(2), song(7));
        QCOMPARE(f.list()->item(2)->text(), f.player.songList().rowText(2));
        QVERIFY(f.list()->item(2)->isSelected());
        QCOMPARE(f.services.beeper.count, 0);
    }

    // A press enlarges the button font and the release restores it. The sizes depend on the
    // button: 19 and 11 for Play in row 0, 18 and 14 for WhereNow in row 1.
    void pressedLooks()
    {
        Fixture f;
        ButtonLabel *play = f.button(PlayerButtonsRow::Play);
        QTest::mousePress(play, Qt::LeftButton);
        QCOMPARE(play->font().pointSizeF(), 19.0);
        QTest::mouseRelease(play, Qt::LeftButton);
        QCOMPARE(play->font().pointSizeF(), 11.0);
        ButtonLabel *whereNow = f.button(PlayerButtonsRow::WhereNow, 1);
        QTest::mousePress(whereNow, Qt::LeftButton);
        QCOMPARE(whereNow->font().pointSizeF(), 18.0);
        QTest::mouseRelease(whereNow, Qt::LeftButton);
        QCOMPARE(whereNow->font().pointSizeF(), 14.0);
    }

    // Buttons act on the press, not the release: the press alone starts song A. The double click
    // on Next in row 2 carries two presses but must start only one more song, B. After Stop, the
    // title label still shows B, the last current song.
    void playerButtonsActOnPressAndOncePerDoubleClick()
    {
        Fixture f;
        QTest::mousePress(f.button(PlayerButtonsRow::Play, 1), Qt::LeftButton);
        QCOMPARE(f.player.controller().state(), PlayerState::Playing);
        QCOMPARE(f.device->started, QStringList{song(0)});
        QTest::mouseRelease(f.button(PlayerButtonsRow::Play, 1), Qt::LeftButton);
        Fixture::doubleClick(f.button(PlayerButtonsRow::Next, 2));
        QCOMPARE(f.device->started, (QStringList{song(0), song(1)}));
        QTest::mousePress(f.button(PlayerButtonsRow::Pause), Qt::LeftButton);
        QCOMPARE(f.player.controller().state(), PlayerState::Paused);
        QTest::mousePress(f.button(PlayerButtonsRow::Stop), Qt::LeftButton);
        QCOMPARE(f.player.controller().state(), PlayerState::Stopped);
        QCOMPARE(f.find<QLabel>("曲名ラベル")->text(), QString("B"));
    }

    // A double click on row 2 starts /m/C.mp3 exactly once.
    void doubleClickOnARowPlaysIt()
    {
        Fixture f;
        const QRect rect = f.list()->visualItemRect(f.list()->item(2));
        Fixture::doubleClick(f.list()->viewport(), rect.center());
        QCOMPARE(f.device->started, QStringList{song(2)});
    }

    // The path holds markup characters. The title must show the base name without its extension,
    // as plain text, so nothing in it is read as HTML.
    void aSongNamedLikeMarkupIsShownAsWritten()
    {
        Fixture f(0);
        f.player.songList().setPaths({"/m/<i>bold &amp; big.mp3"});
        f.player.controller().makeCurrent();
        auto *label = f.find<QLabel>("曲名ラベル");
        QCOMPARE(label->text(), QString("<i>bold &amp; big"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Song A is given 200000 ms and the bar is resized to 5655 twips, so a click at half its width
    // targets 100000 ms. takeCommands is called once before the click to discard the commands sent
    // when playback started, leaving only the two that the click produces.
    void aClickOnTheBarSeeksThere()
    {
        Fixture f;
        f.device->lengthsMs[song(0)] = 200000;
        QTest::mousePress(f.button(PlayerButtonsRow::Play), Qt::LeftButton);
        ProgressBar *bar = f.find<ProgressBar>("Picture1");
        bar->resize(Twips::toPixels(5655), bar->height());
        QApplication::processEvents();
        f.device->takeCommands();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
        const QStringList commands = f.device->takeCommands();
        QCOMPARE(commands.size(), 2);
        QVERIFY2(commands.at(0).endsWith(texts::seekToSuffix() + "100000"),
                 qPrintable(commands.at(0)));
        // Once the device reports the new position, a poll must move the bar's line past 0. The
        // settings bar's line end must equal the value the controller computes for that bar.
        f.device->setPositionMs(song(0), 100000);
        f.player.controller().poll();
        QVERIFY(bar->lineEnd() > 0);
        QCOMPARE(f.find<ProgressBar>("Picture2")->lineEnd(),
                 f.player.controller().lineEnd(PlaybackController::SettingsBar));
    }

    // A drop with only text, or with only a non-local URL, leaves all four songs in place. A local
    // file that exists replaces the whole list with that single path. The file is created empty,
    // so the test relies only on its existence.
    void filesDroppedOnTheListReplaceIt()
    {
        Fixture f;
        QTemporaryDir music;
        const QString one = music.filePath("one.mp3");
        QFile file(one);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        dropOn(f.list()->viewport(), {}, "just text");
        QCOMPARE(f.player.songList().count(), 4);
        dropOn(f.list()->viewport(), {QUrl("https://example.org/x.mp3")});
        QCOMPARE(f.player.songList().count(), 4);
        dropOn(f.list()->viewport(), {QUrl::fromLocalFile(one)});
        QCOMPARE(f.player.songList().paths(), QStringList{one});
        QCOMPARE(f.list()->count(), 1);
    }

    // A right press on an arrow button opens its menu only when a row is selected. With row 1
    // selected, the Down menu's bottom item moves B to the last row, index 3. The menu is closed
    // before the action is triggered so no popup stays open.
    void theArrowMenusOpenOnlyWithASelection()
    {
        Fixture f;
        QTest::mousePress(f.button(PlayerButtonsRow::Up), Qt::RightButton);
        QVERIFY(!f.ui.menus()->arrowUp()->isVisible());
        f.clickRow(1);
        QTest::mousePress(f.button(PlayerButtonsRow::Down), Qt::RightButton);
        QVERIFY(f.ui.menus()->arrowDown()->isVisible());
        f.ui.menus()->arrowDown()->close();
        f.ui.menus()->action(PlayerMenus::ArrowDownToBottomItem)->trigger();
        QCOMPARE(f.player.songList().pathAt(3), song(1));
    }

    // A right press on row 0 opens the catalogue menu but keeps the selection at row 2. The menu's
    // actions therefore act on song C: copy puts C on the fake clipboard, and play starts
    // /m/C.mp3.
    void theCatalogueMenu()
    {
        Fixture f;
        f.clickRow(2);
        QTest::mousePress(f.list()->viewport(), Qt::RightButton, {},
                          f.list()->visualItemRect(f.list()->item(0)).center());
        QVERIFY(f.ui.menus()->catalogue()->isVisible());
        QCOMPARE(f.player.songList().selectedRows(),
                 QList<int>{2}); // a right press selects nothing
        f.ui.menus()->catalogue()->close();
        f.ui.menus()->action(PlayerMenus::CopyFileNameItem)->trigger();
        QCOMPARE(f.services.clipboard.content, QString("C"));
        f.ui.menus()->action(PlayerMenus::PlayItem)->trigger();
        QCOMPARE(f.device->started, QStringList{song(2)});

        // In colour mode a right press asks for the colour menu of the element's base slot.
        ColourMode colourMode(&f.window);
        colourMode.setOn(true);
        QSignalSpy colour(&colourMode, &ColourMode::colourMenuRequested);
        QTest::mousePress(f.list()->viewport(), Qt::RightButton);
        QTest::mousePress(f.button(PlayerButtonsRow::Up), Qt::RightButton);
        QTest::mouseRelease(f.button(PlayerButtonsRow::Up), Qt::RightButton);
        QTest::mousePress(f.find<ProgressBar>("Picture2"), Qt::RightButton);
        QTest::mousePress(f.button(PlayerButtonsRow::Play, 2), Qt::RightButton);
        QTest::mousePress(f.find<PlayerButtonsRow>("Picture3_1"), Qt::RightButton);
        QList<int> slots;
        // Each request's first argument is the slot. The list must hold exactly one request per
        // press, in the order sent, so the release on Up adds none.
        for (const QList<QVariant> &request : colour)
            slots.append(request.at(0).toInt());
        QCOMPARE(slots, (QList<int>{82, 25, 22, 29, 24}));
        // In colour mode, right presses open neither the catalogue menu nor the arrow menu.
        QVERIFY(!f.ui.menus()->catalogue()->isVisible());
        QVERIFY(!f.ui.menus()->arrowUp()->isVisible());
    }

    // Each row gives the button to press, whether the answer comes only on the release, and the
    // expected answer. Yes answers on the press, while No and Cancel answer on the release. An
    // empty label closes the dialog with reject, which must also give Yes.
    void theResumeQuestion_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("release");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes on the press") << "Label3" << false << int(ResumeAnswer::Yes);
        QTest::newRow("No on the release") << "Label2" << true << int(ResumeAnswer::No);
        QTest::newRow("cancel on the release") << "Label4" << true << int(ResumeAnswer::Cancel);
        QTest::newRow("the close box") << "" << false << int(ResumeAnswer::Yes);
    }
    void theResumeQuestion()
    {
        QFETCH(QString, label);
        QFETCH(bool, release);
        QFETCH(int, answer);
        Fixture f;
        ResumeDialog dialog(&f.window, f.services.pointer);
        bool closedOnPress = false;
        // The zero-delay timer fires inside the event loop that askResumeAtExit runs, so the
        // presses reach a dialog that is already shown.
        QTimer::singleShot(0, &dialog, [&] {
            QCOMPARE(dialog.windowTitle(), texts::resumeDialogTitle());
            if (label.isEmpty()) {
                dialog.reject();
                return;
            }
            auto *button = dialog.findChild<ButtonLabel *>(label);
            QTest::mousePress(button, Qt::LeftButton);
            // Recorded right after the press: Yes must already have closed the dialog, while No
            // and Cancel must not have.
            closedOnPress = !dialog.isVisible();
            if (release && dialog.isVisible())
                QTest::mouseRelease(button, Qt::LeftButton);
        });
        QCOMPARE(int(dialog.askResumeAtExit()), answer);
        QCOMPARE(closedOnPress, !release && !label.isEmpty());
        // Showing the dialog must move the pointer exactly once in every row, including the row
        // that closes it by reject.
        QCOMPARE(f.services.pointer.moves.size(), 1);
    }

    void thePointerGoesOntoYes()
    {
        // A window at left 705, top 465 twips, 12750 x 8565 outside and 12630 x 8070 inside.
        const QPoint target =
            ResumeDialog::yesPointerTarget(QRect(705, 465, 12750, 8565), QSize(12630, 8070), 15);
        // yesPointerTarget is static, so this test needs no fixture or shown window.
        QCOMPARE(target, QPoint(368, 237));
    }

    // With the resume question on and a song playing, the Cancel button on the Form2 dialog must
    // make decideAtExit return Cancelled. The player must then be stopped.
    void cancellingTheQuestionKeepsTheProgramRunning()
    {
        Fixture f;
        f.options.resumeAtStart = false;
        f.options.askResumeAtExit = true;
        QTest::mousePress(f.button(PlayerButtonsRow::Play), Qt::LeftButton);
        QTimer::singleShot(0, &f.window, [&] {
            auto *dialog = f.window.findChild<ResumeDialog *>("Form2");
            QVERIFY(dialog);
            auto *cancel = dialog->findChild<ButtonLabel *>("Label4");
            QTest::mousePress(cancel, Qt::LeftButton);
            QTest::mouseRelease(cancel, Qt::LeftButton);
        });
        QCOMPARE(f.ui.decideAtExit(), ExitDecision::Cancelled);
        QCOMPARE(f.player.controller().state(), PlayerState::Stopped);
    }
};

// QTEST_MAIN supplies main with a QApplication, which the tests need because they show widgets.
QTEST_MAIN(TestPlayerWidgets)
#include "tst_playerwidgets.moc"
