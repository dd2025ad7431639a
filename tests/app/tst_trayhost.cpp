/*
 * trayer is run as a real XEmbed notification area on the test's display. The whole program is
 * then started with settings that ask it to start in the tray. The test checks that the icon
 * docks, that only the right button opens its menu, and that the menu's Open item brings back the
 * window. initTestCase must come first: it refuses a display that already has a tray and waits
 * until Qt sees the new one. cleanupTestCase asks trayer to end and kills it if it has not ended
 * within five seconds.
 */
#include "app/Program.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"
#include "shell/ui/MainWindow.h"
#include "support/FakePowerManager.h"
#include "support/FakeServices.h"
#include "tray/Tray.h"
#include "tray/ui/TrayIcon.h"
#include "tray/ui/TrayUi.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kaede;

// The notification area of a real desktop: trayer (an XEmbed tray) on the test's display.
class TestTrayHost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startsInTheTrayAndOpensFromItsMenu();

private:
    QProcess m_trayer;
};

void TestTrayHost::initTestCase()
{
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (trayer.isEmpty())
        QSKIP("trayer is not installed (make test installs it)");
    // If a tray were already running, the availability check after trayer starts would prove
    // nothing.
    QVERIFY2(!QSystemTrayIcon::isSystemTrayAvailable(), "another tray runs on this display");
    // The panel is 200 by 32 pixels, at the bottom right of the screen.
    m_trayer.start(trayer, {"--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                            "--width", "200", "--height", "32"});
    QVERIFY(m_trayer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);
}

void TestTrayHost::cleanupTestCase()
{
    if (m_trayer.state() != QProcess::NotRunning) {
        m_trayer.terminate();
        if (!m_trayer.waitForFinished(5000))
            m_trayer.kill();
    }
}

void TestTrayHost::startsInTheTrayAndOpensFromItsMenu()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("設定");
    {
        test::FakeServices fakes;
        SettingsFolder settings(folder, folder);
        LastRunFile lastRun(settings.filePath("ページ.htm"), folder, 148);
        lastRun.resetToDefaults();
        lastRun.values().startInSongList = false;
        lastRun.values().startInTray = true;
        QVERIFY(settings.save(LastRunFile::fileName(), lastRun.toFile()));
    }
    test::FakeServices fakes;
    test::FakePowerManager power;
    SettingsFolder settings(folder, folder, &fakes.prompter);
    Program program(settings, fakes.services, nullptr, nullptr, &power);
    QVERIFY(program.tray().isAvailable());
    program.startUp();

    MainWindow &window = program.window();
    QSystemTrayIcon *icon = program.trayUi().icon()->icon();
    QVERIFY(!window.isVisible());
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->toolTip(), "Kaede");
    // Docked: the tray gave the icon its place.
    QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().isValid() && !icon->geometry().isEmpty(), 20000);
    QVERIFY(fakes.prompter.messages.isEmpty());

    // A left click does nothing; the right button opens the menu.
    QWidget *iconWindow = nullptr;
    // The icon's own window is the top-level widget that inherits QSystemTrayIconSys; real mouse
    // clicks are sent to it.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QSystemTrayIconSys"))
            iconWindow = widget;
    }
    QVERIFY(iconWindow);
    QMenu *menu = program.trayUi().icon()->menu();
    QTest::mouseClick(iconWindow, Qt::LeftButton);
    // The left click gets 200 ms to show any effect before the test checks that nothing opened.
    QTest::qWait(200);
    QVERIFY(!menu->isVisible());
    QVERIFY(!window.isVisible());
    QTest::mouseClick(iconWindow, Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());

    QAction *open = program.trayUi().icon()->action(Tray::Open);
    // The click lands at the centre of the Open item inside the menu, as a user's click would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
    QTRY_VERIFY(window.isVisible());
    QVERIFY(!icon->isVisible());
    QVERIFY(!program.tray().isIconShown());
    // Opening from the tray shows only the first of the three panes.
    QCOMPARE(window.paneVisibility(), (QList<bool>{true, false, false}));
    program.shutDownQuietly();
}

QTEST_MAIN(TestTrayHost)
#include "tst_trayhost.moc"
