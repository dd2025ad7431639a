/*
 * Drives the tray's widgets: the icon and its menu, the timer dialog and the timer label, all
 * built by TrayUi over a Tray, an ExitTimer on a clock advanced by hand and a settings folder in a
 * temporary directory. Fixture owns these objects. The dialog is modal, so inDialog queues its
 * steps to run from inside the dialog's event loop and closes the dialog if the steps left it
 * open. Options chosen in the dialog go to TimerOptionsFile and are read back the next time it
 * opens.
 */
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "tray/ExitTimer.h"
#include "tray/TimerOptionsFile.h"
#include "tray/Tray.h"
#include "tray/TrayTexts.h"
#include "tray/ui/TrayIcon.h"
#include "tray/ui/TrayUi.h"
#include "widgets/ButtonLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kaede;

namespace {

// The tray's widgets over a main window stand-in and a timer on a clock moved by hand.
struct Fixture {
    // Members are initialised in declaration order, so dir exists before settings is built from
    // its path, and tray and timer come after fakes and clock.
    Fixture() : settings(dir.path(), dir.path())
    {
        mainWindow.resize(600, 400);
        mainWindow.show();
        ui = new TrayUi(tray, timer, settings, fakes.pointer, &mainWindow);
        // The timer label is placed on the main window; later tests read it through timerLabel.
        ui->createTimerLabel(&mainWindow);
    }

    // Opens the dialog and runs `steps` on it while it is up.
    void inDialog(const std::function<void(QDialog *)> &steps)
    {
        // openTimerDialog blocks in the dialog's own loop, so the steps are queued with a
        // zero-delay singleShot and run once that loop handles events; ran shows they did, since a
        // failing QVERIFY inside the lambda only returns from the lambda.
        bool ran = false;
        QTimer::singleShot(0, &mainWindow, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ran = true;
            steps(dialog);
            // A dialog already closed by its steps, through Label5 or Label4, is left alone;
            // otherwise close acts like the close box.
            if (dialog->isVisible())
                dialog->close();
        });
        ui->openTimerDialog();
        QVERIFY(ran);
    }

    QTemporaryDir dir;
    test::FakeServices fakes;
    test::ManualClock clock;
    SettingsFolder settings;
    QWidget mainWindow;
    Tray tray{fakes.prompter};
    ExitTimer timer{clock};
    TrayUi *ui = nullptr;
};

void release(QWidget *label)
{
    // The label gets a full press and release so it counts as clicked.
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
}

} // namespace

class TestTrayWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void iconAndMenu();
    void dialogStartsFromItsDesignValues();
    void dialogSetsTheTimer();
    void dialogCancelsTheTimer();
};

void TestTrayWidgets::iconAndMenu()
{
    Fixture f;
    TrayIcon *icon = f.ui->icon();
    QCOMPARE(icon->icon()->toolTip(), "Kaede");
    // The icon stays hidden until sendToTray succeeds.
    QVERIFY(!icon->icon()->isVisible());
    QMenu *menu = icon->menu();
    QCOMPARE(menu->objectName(), "mn1");
    QCOMPARE(menu->title(), trayTexts::menuCaption());
    QStringList names;
    QStringList captions;
    for (QAction *action : menu->actions()) {
        names.append(action->objectName());
        // Separators are recorded as "-"; the PlayPause item's text is empty until a caption is
        // set.
        captions.append(action->isSeparator() ? "-" : action->text());
    }
    QCOMPARE(names, (QStringList{"最大化", "リストを開く", "横棒4", "再生", "停止", "次の曲へ",
                                 "前の曲へ", "mnend"}));
    QCOMPARE(captions, (QStringList{trayTexts::maximizeItem(), trayTexts::openItem(), "-", "",
                                    trayTexts::stopItem(), trayTexts::nextItem(),
                                    trayTexts::previousItem(), trayTexts::endItem()}));

    f.tray.setPlayCaption("一時停止");
    // A caption set on Tray shows up on the menu action.
    QCOMPARE(icon->action(Tray::PlayPause)->text(), "一時停止");
    f.tray.setAvailable(true);
    QVERIFY(f.tray.sendToTray());
    QVERIFY(icon->icon()->isVisible());
    // Chosen after the menu has closed.
    icon->action(Tray::Open)->trigger();
    // Right after the trigger the icon is still visible; it disappears only once queued events
    // run, which QTRY_VERIFY waits for.
    QVERIFY(icon->icon()->isVisible());
    QTRY_VERIFY(!icon->icon()->isVisible());
}

void TestTrayWidgets::dialogStartsFromItsDesignValues()
{
    Fixture f;
    TimerOptionsFile::save(f.settings, {.finishSong = false, .fadeOut = true});
    // Round one ticks over to power off and sets 200 minutes; round two must again start from
    // Check1 ticked and 20 minutes.
    for (int round = 0; round < 2; ++round) {
        f.inDialog([&](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), "Form6");
            QCOMPARE(dialog->windowTitle(), trayTexts::dialogTitle());
            auto *check1 = dialog->findChild<QCheckBox *>("Check1");
            auto *check2 = dialog->findChild<QCheckBox *>("Check2");
            // The saved options have finishSong off and fadeOut on, so Check3 starts unticked and
            // Check4 ticked.
            QVERIFY(check1->isChecked() && !check2->isChecked());
            QCOMPARE(dialog->findChild<QLabel *>("Label2")->text(), "20");
            QCOMPARE(dialog->findChild<QScrollBar *>("HS1")->value(), 20);
            QVERIFY(!dialog->findChild<QCheckBox *>("Check3")->isChecked());
            QVERIFY(dialog->findChild<QCheckBox *>("Check4")->isChecked());
            QCOMPARE(dialog->findChild<QLabel *>("Label4")->toolTip(),
                     trayTexts::cancelButtonTip());
            // Whatever was set in the last round is gone.
            check1->click();
            dialog->findChild<QScrollBar *>("HS1")->setValue(200);
            release(dialog->findChild<QLabel *>("Label5"));
        });
        QCOMPARE(f.timer.action(), ExitTimer::Action::PowerOff);
        // 200 minutes start the timer at 200 * 60 = 12000 seconds.
        QCOMPARE(f.timer.remainingSeconds(), 200 * 60);
    }
    // The pointer went onto "ウインドウズを終了する".
    QCOMPARE(f.fakes.pointer.moves.size(), 2);
}

void TestTrayWidgets::dialogSetsTheTimer()
{
    Fixture f;
    f.inDialog([&](QDialog *dialog) {
        auto *check1 = dialog->findChild<QCheckBox *>("Check1");
        auto *check2 = dialog->findChild<QCheckBox *>("Check2");
        // Check1 and Check2 switch each other like the form's action boxes.
        check1->click();
        QVERIFY(!check1->isChecked() && check2->isChecked());
        check2->click();
        QVERIFY(check1->isChecked() && !check2->isChecked());
        auto *finish = dialog->findChild<QCheckBox *>("Check3");
        auto *fade = dialog->findChild<QCheckBox *>("Check4");
        fade->click();
        finish->click();
        // Ticking Check3 after Check4 leaves only Check3 ticked.
        QVERIFY(finish->isChecked() && !fade->isChecked());
        auto *minutes = dialog->findChild<QScrollBar *>("HS1");
        // Label2 follows the scroll bar, whose range runs from 1 to 360.
        minutes->setValue(minutes->minimum());
        QCOMPARE(dialog->findChild<QLabel *>("Label2")->text(), "1");
        minutes->setValue(minutes->maximum());
        QCOMPARE(dialog->findChild<QLabel *>("Label2")->text(), "360");
        minutes->setValue(1);
        // Label5 applies the settings, which starts the timer, saves the options and closes the
        // dialog.
        release(dialog->findChild<QLabel *>("Label5"));
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(f.timer.isCounting());
    QCOMPARE(f.timer.action(), ExitTimer::Action::EndProgram);
    const ExitTimer::Options saved = TimerOptionsFile::load(f.settings);
    QVERIFY(saved.finishSong && !saved.fadeOut);
    f.clock.advance(1000);
    // One second into a one-minute timer, 59 seconds remain, and the label still reads 1.
    QCOMPARE(f.ui->timerLabel()->text(), "1" + trayTexts::minutesToEnd());
}

void TestTrayWidgets::dialogCancelsTheTimer()
{
    Fixture f;
    // start takes minutes; moving the clock 2 seconds leaves the timer mid-count.
    f.timer.start(5, ExitTimer::Action::EndProgram);
    f.clock.advance(2000);
    f.inDialog([&](QDialog *dialog) {
        // The further options are not saved by "やめる".
        dialog->findChild<QCheckBox *>("Check4")->click();
        // Label4 stops the timer, resets the label to its plain caption and leaves the Check4
        // change unsaved.
        release(dialog->findChild<QLabel *>("Label4"));
    });
    QVERIFY(!f.timer.isCounting());
    QCOMPARE(f.ui->timerLabel()->text(), trayTexts::timerLabelCaption());
    QVERIFY(!TimerOptionsFile::load(f.settings).fadeOut);
    // The close box leaves a running timer alone.
    f.timer.start(5, ExitTimer::Action::EndProgram);
    // Empty steps let inDialog close the dialog, which must not stop the timer.
    f.inDialog([](QDialog *) {});
    QVERIFY(f.timer.isCounting());
}

// A full application object is needed here for the widgets and for activeModalWidget.
QTEST_MAIN(TestTrayWidgets)
#include "tst_traywidgets.moc"
