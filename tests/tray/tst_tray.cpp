/*
 * Checks the tray's logic without widgets. Tray decides whether an icon can be shown and turns
 * each menu choice into one signal. SystemShutdown powers off only after the power manager
 * answers. TimerForm keeps the timer dialog's ticks and minutes consistent, and TimerOptionsFile
 * keeps the two timer options in a settings file. Each slot builds its own objects over fakes, so
 * no state passes between tests, and the data-driven slots take their rows from the matching _data
 * function.
 */
#include "settings/SettingsFolder.h"
#include "support/FakePowerManager.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "tray/SystemShutdown.h"
#include "tray/TimerForm.h"
#include "tray/TimerOptionsFile.h"
#include "tray/Tray.h"
#include "tray/TrayTexts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
using kaede::test::FakePowerManager;
using kaede::test::FakePrompter;

class TestTray : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendsToTheTrayOnlyWhenThereIsOne();
    void menuItemsAndTheirReports_data();
    void menuItemsAndTheirReports();
    void playCaptionFollowsThePlayer();

    void powersOffOnlyOnAPlainYes_data();
    void powersOffOnlyOnAPlainYes();
    void anAnswerAfterTheEndIsIgnored();

    void formStartsFromItsDesignValues();
    void exactlyOneActionIsTicked();
    void atMostOneFurtherOption();
    void optionsFile();
};

void TestTray::sendsToTheTrayOnlyWhenThereIsOne()
{
    FakePrompter prompter;
    Tray tray(prompter);
    QSignalSpy shown(&tray, &Tray::iconShownChanged);

    // While no tray is available, every sendToTray fails, but the prompter holds a single message
    // after two tries, so the no-tray message is shown only once.
    tray.setAvailable(false);
    QVERIFY(!tray.sendToTray());
    QVERIFY(!tray.sendToTray());
    QVERIFY(!tray.isIconShown());
    QCOMPARE(prompter.messages, QStringList{trayTexts::noTrayMessage()});

    tray.setAvailable(true);
    QVERIFY(tray.sendToTray());
    QVERIFY(tray.isIconShown());
    // The spy counts real changes only: one when the icon appears and a second when removeIcon
    // hides it.
    QCOMPARE(shown.count(), 1);
    tray.removeIcon();
    QVERIFY(!tray.isIconShown());
    QCOMPARE(shown.count(), 2);
    // The successful send adds no message, so the count stays at the one from the failed tries.
    QCOMPARE(prompter.messages.count(), 1);
}

void TestTray::menuItemsAndTheirReports_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<bool>("iconStays");
    QTest::newRow("最大化") << int(Tray::Maximize) << QByteArray(SIGNAL(windowRequested(bool)))
                            << false;
    QTest::newRow("開く") << int(Tray::Open) << QByteArray(SIGNAL(windowRequested(bool))) << false;
    QTest::newRow("再生") << int(Tray::PlayPause) << QByteArray(SIGNAL(playToggleChosen())) << true;
    QTest::newRow("停止") << int(Tray::Stop) << QByteArray(SIGNAL(stopChosen())) << true;
    QTest::newRow("次の曲へ") << int(Tray::Next) << QByteArray(SIGNAL(nextChosen())) << true;
    QTest::newRow("前の曲へ") << int(Tray::Previous) << QByteArray(SIGNAL(previousChosen()))
                              << true;
    QTest::newRow("終了") << int(Tray::End) << QByteArray(SIGNAL(endChosen())) << false;
}

void TestTray::menuItemsAndTheirReports()
{
    QFETCH(int, item);
    QFETCH(QByteArray, report);
    QFETCH(bool, iconStays);

    FakePrompter prompter;
    Tray tray(prompter);
    QVERIFY(tray.sendToTray());
    // The spy is built from the row's SIGNAL string so one body covers signals with different
    // argument lists; windowRequested is also spied by itself to read its bool.
    QSignalSpy spy(&tray, report.constData());
    QSignalSpy window(&tray, &Tray::windowRequested);
    tray.choose(static_cast<Tray::Item>(item));
    QCOMPARE(spy.count(), 1);
    // The player items leave the icon up, while Maximize, Open and End take it down.
    QCOMPARE(tray.isIconShown(), iconStays);
    // Only rows that emit windowRequested are checked; its argument is true for Maximize and false
    // for Open.
    if (!window.isEmpty())
        QCOMPARE(window.at(0).at(0).toBool(), item == Tray::Maximize);
}

void TestTray::playCaptionFollowsThePlayer()
{
    FakePrompter prompter;
    Tray tray(prompter);
    QSignalSpy changes(&tray, &Tray::playCaptionChanged);
    tray.setPlayCaption(QStringLiteral("一時停止"));
    tray.setPlayCaption(QStringLiteral("一時停止"));
    QCOMPARE(tray.caption(Tray::PlayPause), QStringLiteral("一時停止"));
    // Setting the same caption twice emits playCaptionChanged once, so an unchanged caption is not
    // reported.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(tray.caption(Tray::End), trayTexts::endItem());
    QCOMPARE(tray.caption(Tray::Open), trayTexts::openItem());
}

void TestTray::powersOffOnlyOnAPlainYes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("powerOffs");
    // Only the exact string "yes" leads to a power off; "challenge", "na", an empty answer and
    // "Yes please" all count as refusals.
    QTest::newRow("yes") << "yes" << 1;
    QTest::newRow("no") << "no" << 0;
    QTest::newRow("needs a password") << "challenge" << 0;
    QTest::newRow("not available") << "na" << 0;
    QTest::newRow("no login manager") << "" << 0;
    QTest::newRow("odd answer") << "Yes please" << 0;
}

void TestTray::powersOffOnlyOnAPlainYes()
{
    QFETCH(QString, answer);
    QFETCH(int, powerOffs);

    FakePowerManager manager;
    SystemShutdown shutdown(manager);
    QSignalSpy refused(&shutdown, &SystemShutdown::refused);
    // request only asks the manager, which is why one question and no power off are seen before
    // answer is called.
    shutdown.request();
    // Nothing before the answer has come.
    QCOMPARE(manager.questions, 1);
    QCOMPARE(manager.powerOffs, 0);
    manager.answer(answer);
    QCOMPARE(manager.powerOffs, powerOffs);
    // refused fires once for every answer but a plain yes: 1 - 1 = 0 for "yes", 1 - 0 = 1 for the
    // rest.
    QCOMPARE(refused.count(), 1 - powerOffs);
}

void TestTray::anAnswerAfterTheEndIsIgnored()
{
    FakePowerManager manager;
    {
        // The SystemShutdown is destroyed when the inner block ends, before the manager answers,
        // so the late yes must not reach it and nothing powers off.
        SystemShutdown shutdown(manager);
        shutdown.request();
    }
    manager.answer(PowerManager::yes());
    QCOMPARE(manager.powerOffs, 0);
}

void TestTray::formStartsFromItsDesignValues()
{
    // Minutes start at 20 and the action at EndProgram whatever options are passed in.
    TimerForm form({.finishSong = true, .fadeOut = false});
    QCOMPARE(form.minutes(), 20);
    QVERIFY(form.endsProgram());
    QCOMPARE(form.action(), ExitTimer::Action::EndProgram);
    QVERIFY(form.options().finishSong);
    // Minutes are clamped to 1..360: 0 becomes 1 and 361 becomes 360.
    form.setMinutes(0);
    QCOMPARE(form.minutes(), 1);
    form.setMinutes(361);
    QCOMPARE(form.minutes(), 360);
}

void TestTray::exactlyOneActionIsTicked()
{
    TimerForm form;
    // The two action boxes act like radio buttons: unticking one ticks the other, so exactly one
    // is always ticked.
    form.clickEndProgram(false);
    QVERIFY(form.powersOff());
    QCOMPARE(form.action(), ExitTimer::Action::PowerOff);
    form.clickPowerOff(false);
    QVERIFY(form.endsProgram());
    form.clickPowerOff(true);
    QVERIFY(form.powersOff() && !form.endsProgram());
    form.clickEndProgram(true);
    QVERIFY(form.endsProgram() && !form.powersOff());
}

void TestTray::atMostOneFurtherOption()
{
    TimerForm form;
    // Ticking one further option unticks the other, but unticking leaves both off, so zero or one
    // can be on.
    form.clickFinishSong(true);
    form.clickFadeOut(true);
    QVERIFY(form.options().fadeOut && !form.options().finishSong);
    form.clickFinishSong(true);
    QVERIFY(form.options().finishSong && !form.options().fadeOut);
    form.clickFinishSong(false);
    QVERIFY(!form.options().finishSong && !form.options().fadeOut);
    // A file edited by hand with both ticked.
    TimerForm both({.finishSong = true, .fadeOut = true});
    // When both come in ticked, finishSong is kept and fadeOut is dropped.
    QVERIFY(both.options().finishSong && !both.options().fadeOut);
}

void TestTray::optionsFile()
{
    QTemporaryDir dir;
    // Both folder paths point into the temporary directory, so the options file is created there.
    SettingsFolder settings(dir.path(), dir.path());
    const QString path = settings.filePath(trayTexts::timerOptionsFile());

    // Loading with no file gives both options off and also writes the file with "0" for each, as
    // the next check reads back.
    const ExitTimer::Options fresh = TimerOptionsFile::load(settings);
    QVERIFY(!fresh.finishSong && !fresh.fadeOut);
    QCOMPARE(test::readBytes(path), test::settingsBytes({"0", "0"}));

    // The options are written in order finishSong then fadeOut, so {false, true} gives "0", "1".
    QVERIFY(TimerOptionsFile::save(settings, {.finishSong = false, .fadeOut = true}));
    QCOMPARE(test::readBytes(path), test::settingsBytes({"0", "1"}));
    const ExitTimer::Options read = TimerOptionsFile::load(settings);
    QVERIFY(!read.finishSong && read.fadeOut);

    // Anything but "1" is off.
    test::writeBytes(path, test::settingsBytes({"yes", "2"}));
    const ExitTimer::Options odd = TimerOptionsFile::load(settings);
    // "yes" and "2" both load as off.
    QVERIFY(!odd.finishSong && !odd.fadeOut);
}

// The tests run without a widget application, as none of these classes needs one.
QTEST_GUILESS_MAIN(TestTray)
#include "tst_tray.moc"
