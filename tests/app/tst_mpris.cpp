/*
 * Tests the program's MPRIS D-Bus service by starting a private session bus, publishing the
 * Program on it and calling methods and reading and writing properties from a separate client
 * connection. Each test gets a fresh Run from init, in a folder named after the test function and
 * data tag. A Listener is connected to PropertiesChanged and Seeked, so the tests can check what
 * the service announced as well as what it answers. The tests compare bus results with the
 * playback controller, the fake media device, the main window, the saved collections and a
 * pipe-based sleep lock. cleanup destroys the listener before the Run.
 */
#include "app/Program.h"
#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/SongCollection.h"
#include "desktop/DesktopTexts.h"
#include "desktop/MprisService.h"
#include "desktop/SleepLockSource.h"
#include "player/FakeMediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"
#include "shell/OptionGroups.h"
#include "shell/PaneLayout.h"
#include "shell/ui/MainWindow.h"
#include "support/FakePowerManager.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/PrivateSessionBus.h"
#include "support/ProgramRun.h"
#include "support/TestFiles.h"
#include "tray/Tray.h"

#include <QCheckBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <memory>

using namespace kaede;

namespace {

// Interface names are read once, at static initialisation, from MprisService itself.
const QString kPlayer = MprisService::playerInterface();
const QString kRoot = MprisService::rootInterface();
const QString kPlaylists = MprisService::playlistsInterface();

// The types the desktop entry offers the program for, as the file manager reads them.
QStringList desktopEntryMimeTypes()
{
    // The desktop file is found relative to the test data folder. If it cannot be opened the list
    // is empty, and identityRaiseAndQuit fails on that.
    QFile entry(QStringLiteral(KAEDE_TEST_DATA "/../../resources/kaede.desktop"));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    // Only the first "MimeType=" line is used, and mid(9) drops those nine characters. Empty parts
    // are skipped, so "MimeType=audio/mpeg;audio/x-wav;" gives {"audio/mpeg", "audio/x-wav"} with
    // no empty entry from the trailing semicolon.
    for (const QByteArray &line : entry.readAll().split('\n'))
        if (line.startsWith("MimeType="))
            return QString::fromUtf8(line.mid(9)).split(u';', Qt::SkipEmptyParts);
    return {};
}

// A dictionary read back over D-Bus arrives as a QDBusArgument and needs qdbus_cast. A plain
// QVariantMap is converted directly.
QVariantMap asMap(const QVariant &value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value.toMap();
}

// Hands out the write end of a pipe as the lock and keeps the read end, as the login manager
// does: the read end hangs up once no copy of the lock is open.
class PipeSleepLock final : public SleepLockSource {
public:
    // Only read ends are kept and closed here; each write end lives on in the lock handed out.
    ~PipeSleepLock() override
    {
        for (int fd : readEnds)
            ::close(fd);
    }
    // QDBusUnixFileDescriptor duplicates the descriptor, so after the close the lock holds the
    // only write end. If pipe2 fails, answered is never called. The answer is deferred to the
    // event loop, like a reply arriving from the bus.
    void take(std::function<void(QDBusUnixFileDescriptor lock)> answered) override
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        readEnds.append(ends[0]);
        const QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        QTimer::singleShot(0, [answered, lock] { answered(lock); });
    }
    // poll with a zero timeout returns 0 only when a read end has neither data nor hang-up, that
    // is while some copy of its write end is still open. Once every copy is closed, POLLHUP makes
    // poll return 1.
    bool anyHeld() const
    {
        for (int fd : readEnds) {
            pollfd end{fd, POLLIN, 0};
            if (::poll(&end, 1, 0) == 0)
                return true;
        }
        return false;
    }
    QList<int> readEnds;
};

// Everything the desktop hears from the player: property changes and jumps.
class Listener : public QObject {
    Q_OBJECT
public:
    // One PropertiesChanged signal: the interface it named and the changed values.
    struct Change {
        QString interface;
        QVariantMap values;
    };
    QList<Change> changes;
    QList<qlonglong> seeks;

    // The values of the last announcement of `interface` that named `property`.
    QVariant lastAnnounced(const QString &interface, const QString &property) const
    {
        // Searches from the newest change back, so the latest value wins. An invalid QVariant
        // means the property was never announced.
        for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
            if (it->interface == interface && it->values.contains(property))
                return it->values.value(property);
        }
        return {};
    }
    // Counts the announcements naming the property on any interface, within what is kept in
    // changes.
    int announcementsOf(const QString &property) const
    {
        int count = 0;
        for (const Change &change : changes)
            count += change.values.contains(property) ? 1 : 0;
        return count;
    }

public Q_SLOTS:
    // The list of invalidated properties is ignored; only values carried in the signal are
    // recorded.
    void propertiesChanged(const QString &interface, const QVariantMap &values, const QStringList &)
    {
        changes.append({interface, values});
    }
    void seeked(qlonglong position) { seeks.append(position); }
};

// The sleep lock comes first so that it outlives the program that holds it.
struct WithPipeSleepLock {
    // Base classes are built in the order listed, so Run builds this lock before ProgramRun and
    // destroys it after.
    PipeSleepLock sleepLock;
};

// The whole program published on the test's own session bus, its sleep lock a pipe.
struct Run : WithPipeSleepLock, test::ProgramRun {
    Run(const QString &folder, QDBusConnection serviceBus) : ProgramRun(folder)
    {
        // The program joins the desktop on the service's own connection and takes its sleep lock
        // from the pipe.
        program->joinDesktop(serviceBus, &sleepLock);
    }
    void startWithSongs(int count)
    {
        QStringList paths;
        // Gives paths such as "/music/0 曲.wav" and "/music/1 曲.wav". No files are written for
        // them; the fake device plays them.
        for (int i = 0; i < count; ++i)
            paths.append(QStringLiteral("/music/%1 曲.wav").arg(i));
        ProgramRun::startWithSongs(paths);
        songs().refresh();
    }
};

} // namespace

class TestMpris : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void identityRaiseAndQuit();
    void playPauseNextAndWhatTheDesktopHears();
    void seeks_data();
    void seeks();
    void setPositionOnlyForTheCurrentSong();
    void loopStatusAndShuffleAreThePlayModeGroup();
    void openUriIsADropOnTheSongList();
    void savedListsAsPlaylists();
    void sleepIsHeldOffWhilePlaying();
    void noTimerAndNoTimerEventWhileStopped();

private:
    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments = {});
    QVariant get(const QString &interface, const QString &property);
    QDBusMessage set(const QString &interface, const QString &property, const QVariant &value);

    test::PrivateSessionBus m_bus;
    std::unique_ptr<Listener> m_listener;
    QTemporaryDir m_dir;
    std::unique_ptr<Run> m_run;
};

void TestMpris::initTestCase()
{
    // Without a bus daemon every test would fail, so the whole suite stops here.
    QVERIFY2(m_bus.start(), "dbus-daemon (package dbus-daemon) is needed");
}

void TestMpris::init()
{
    QVERIFY(m_dir.isValid());
    // The test function name and data tag are joined with no separator. For example, seeks with
    // "forward" gets "seeksforward/設定" under the temporary folder.
    const QString folder = QDir(m_dir.path())
                               .filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                         QString::fromLatin1(QTest::currentDataTag()));
    m_run = std::make_unique<Run>(QDir(folder).filePath("設定"), m_bus.service());
    // The service must have claimed its well-known name on the private bus before any call is
    // made.
    QCOMPARE(m_run->program->mpris()->publishedName(), MprisService::serviceName());
    m_listener = std::make_unique<Listener>();
    const QString path = MprisService::objectPath();
    QDBusConnection client = m_bus.client();
    // Signals are caught on the client connection, so they are heard only as they travel over the
    // bus.
    QVERIFY(client.connect(MprisService::serviceName(), path, test::PrivateSessionBus::properties(),
                           QStringLiteral("PropertiesChanged"), m_listener.get(),
                           SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    QVERIFY(client.connect(MprisService::serviceName(), path, kPlayer, QStringLiteral("Seeked"),
                           m_listener.get(), SLOT(seeked(qlonglong))));
}

void TestMpris::cleanup()
{
    // The listener goes first, so nothing is delivered to it while the program shuts down.
    m_listener.reset();
    m_run.reset();
}

// call, get and set address the service's well-known name and object path, so each test names only
// the interface and member.
QDBusMessage TestMpris::call(const QString &interface, const QString &method,
                             const QVariantList &arguments)
{
    return m_bus.call(MprisService::serviceName(), MprisService::objectPath(), interface, method,
                      arguments);
}

QVariant TestMpris::get(const QString &interface, const QString &property)
{
    return m_bus.get(MprisService::serviceName(), MprisService::objectPath(), interface, property);
}

QDBusMessage TestMpris::set(const QString &interface, const QString &property,
                            const QVariant &value)
{
    return m_bus.set(MprisService::serviceName(), MprisService::objectPath(), interface, property,
                     value);
}

void TestMpris::identityRaiseAndQuit()
{
    Run &run = *m_run;
    run.program->startUp();
    QCOMPARE(get(kRoot, "Identity").toString(), desktopTexts::identity());
    QCOMPARE(get(kRoot, "DesktopEntry").toString(), desktopTexts::desktopEntry());
    QCOMPARE(get(kRoot, "CanRaise").toBool(), true);
    QCOMPARE(get(kRoot, "CanQuit").toBool(), true);
    QCOMPARE(get(kRoot, "HasTrackList").toBool(), false);
    // What the desktop may hand over on the bus is what it may open the program with.
    const QStringList offered = desktopEntryMimeTypes();
    QVERIFY(!offered.isEmpty());
    // The bus list must equal the desktop entry's list, order included.
    QCOMPARE(get(kRoot, "SupportedMimeTypes").toStringList(), offered);

    // In the notification area, Raise brings the window back as the icon's "開く" does.
    run.program->tray().setAvailable(true);
    Q_EMIT run.window->trayRequested();
    QTRY_VERIFY(!run.window->isVisible());
    QVERIFY(run.program->tray().isIconShown());
    // Raise must reply, show the window and hide the tray icon.
    QCOMPARE(call(kRoot, "Raise").type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(run.window->isVisible());
    QVERIFY(!run.program->tray().isIconShown());

    // Quit ends as the icon's "終了" does: files written, nobody asked.
    run.program->lastRun().values().askResumeAtExit = true;
    QCOMPARE(call(kRoot, "Quit").type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(run.ends, 1);
    QVERIFY(run.program->hasShutDown());
    QVERIFY(run.fakes.prompter.questions.isEmpty());
    QVERIFY(QFile::exists(run.settings.filePath(LastRunFile::fileName())));
}

void TestMpris::playPauseNextAndWhatTheDesktopHears()
{
    Run &run = *m_run;
    run.startWithSongs(3);
    QCOMPARE(get(kPlayer, "PlaybackStatus").toString(), "Stopped");
    QCOMPARE(get(kPlayer, "CanPlay").toBool(), true);
    // Previous is offered while stopped at the first song as well.
    QCOMPARE(get(kPlayer, "CanGoPrevious").toBool(), true);
    // Stopped, the desktop shows the song a play would start.
    QCOMPARE(asMap(get(kPlayer, "Metadata")).value("xesam:title").toString(),
             run.songs().rowText(0));

    QCOMPARE(call(kPlayer, "PlayPause").type(), QDBusMessage::ReplyMessage);
    QCOMPARE(run.controller().state(), PlayerState::Playing);
    QCOMPARE(run.device->started, QStringList{run.songs().pathAt(0)});
    QCOMPARE(get(kPlayer, "PlaybackStatus").toString(), "Playing");
    QVariantMap metadata = asMap(get(kPlayer, "Metadata"));
    QCOMPARE(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(),
             "/org/mpris/MediaPlayer2/kaede/track/0");
    QCOMPARE(metadata.value("xesam:url").toString(),
             QUrl::fromLocalFile(run.songs().pathAt(0)).toEncoded());
    QCOMPARE(metadata.value("xesam:title").toString(), run.songs().rowText(0));
    // 200 000 000 µs is 200 s, the length the test expects for each fake song. The seek rows rely
    // on the same 200 s.
    QCOMPARE(metadata.value("mpris:length").toLongLong(), 200000000LL);
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "PlaybackStatus").toString(), "Playing");
    QCOMPARE(asMap(m_listener->lastAnnounced(kPlayer, "Metadata")).value("mpris:length"),
             QVariant(200000000LL));

    // The stop between two songs is not announced: the desktop hears the new song only.
    m_listener->changes.clear();
    QCOMPARE(call(kPlayer, "Next").type(), QDBusMessage::ReplyMessage);
    QCOMPARE(run.device->started.last(), run.songs().pathAt(1));
    QTRY_COMPARE(asMap(m_listener->lastAnnounced(kPlayer, "Metadata"))
                     .value("mpris:trackid")
                     .value<QDBusObjectPath>()
                     .path(),
                 "/org/mpris/MediaPlayer2/kaede/track/1");
    QCOMPARE(m_listener->announcementsOf("PlaybackStatus"), 0);

    call(kPlayer, "PlayPause");
    QCOMPARE(run.controller().state(), PlayerState::Paused);
    // The fake device records the mode it was put in for each path.
    QCOMPARE(run.device->modeOf(run.songs().pathAt(1)), playerTexts::modePaused());
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "PlaybackStatus").toString(), "Paused");
    call(kPlayer, "Play");
    QCOMPARE(run.controller().state(), PlayerState::Playing);
    call(kPlayer, "Previous");
    QCOMPARE(run.songs().currentIndex(), 0);
    call(kPlayer, "Pause");
    call(kPlayer, "Pause"); // paused already: nothing more
    QCOMPARE(run.controller().state(), PlayerState::Paused);
    call(kPlayer, "Stop");
    QCOMPARE(run.controller().state(), PlayerState::Stopped);
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "PlaybackStatus").toString(), "Stopped");
    // After Stop the position reads 0.
    QCOMPARE(get(kPlayer, "Position").toLongLong(), 0);

    // The list emptied: nothing to play, nothing to show.
    run.program->player().clearSongList();
    // After the list is cleared, CanPlay must be announced as false, Metadata becomes empty and
    // PlayPause does nothing.
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "CanPlay"), QVariant(false));
    QVERIFY(asMap(get(kPlayer, "Metadata")).isEmpty());
    call(kPlayer, "PlayPause");
    QCOMPARE(run.controller().state(), PlayerState::Stopped);
}

// at and to are in milliseconds, the offset in microseconds. For "back", 50 000 ms + (−20 500 000
// µs = −20 500 ms) gives 29 500 ms. For "before the start", 5 000 − 10 000 stops at 0. For "past
// the end", 195 000 + 10 000 = 205 000 ms passes the 200 000 ms song, so the next song starts.
void TestMpris::seeks_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<qlonglong>("offset"); // µs
    QTest::addColumn<qint64>("toMs");      // -1: the next song
    QTest::newRow("forward") << false << qint64(50000) << 10000000LL << qint64(60000);
    QTest::newRow("back") << false << qint64(50000) << -20500000LL << qint64(29500);
    QTest::newRow("before the start") << false << qint64(5000) << -10000000LL << qint64(0);
    QTest::newRow("past the end") << false << qint64(195000) << 10000000LL << qint64(-1);
    // The device seeks by playing: a paused song plays on from the new place.
    QTest::newRow("paused") << true << qint64(50000) << 1000000LL << qint64(51000);
}

void TestMpris::seeks()
{
    QFETCH(bool, paused);
    QFETCH(qint64, atMs);
    QFETCH(qlonglong, offset);
    QFETCH(qint64, toMs);
    Run &run = *m_run;
    run.startWithSongs(2);
    const QString first = run.songs().pathAt(0);
    run.controller().play();
    if (paused)
        run.controller().pause();
    // The position is set on the fake device directly, without the controller.
    run.device->setPositionMs(first, atMs);
    // Read when asked for, not from the last poll.
    QCOMPARE(get(kPlayer, "Position").toLongLong(), atMs * 1000);
    QCOMPARE(get(kPlayer, "CanSeek").toBool(), true);

    QCOMPARE(call(kPlayer, "Seek", {QVariant::fromValue(offset)}).type(),
             QDBusMessage::ReplyMessage);
    // Every row leaves the player playing, the paused one included.
    QCOMPARE(run.controller().state(), PlayerState::Playing);
    if (toMs < 0) {
        QCOMPARE(run.device->started.last(), run.songs().pathAt(1));
        return;
    }
    // No second start: the same song went on from the new place. The Seeked signal carries that
    // place once, in microseconds.
    QCOMPARE(run.device->started.size(), 1);
    QCOMPARE(get(kPlayer, "Position").toLongLong(), toMs * 1000);
    QTRY_COMPARE(m_listener->seeks, QList<qlonglong>{toMs * 1000});
}

void TestMpris::setPositionOnlyForTheCurrentSong()
{
    Run &run = *m_run;
    run.startWithSongs(2);
    // Stopped: no song to move in.
    const QDBusObjectPath track0(QStringLiteral("/org/mpris/MediaPlayer2/kaede/track/0"));
    // While stopped, SetPosition is ignored even for the right track.
    call(kPlayer, "SetPosition", {QVariant::fromValue(track0), QVariant::fromValue(9000000LL)});
    QCOMPARE(run.controller().state(), PlayerState::Stopped);

    run.controller().play();
    const QDBusObjectPath stale(QStringLiteral("/org/mpris/MediaPlayer2/kaede/track/1"));
    // Each is refused and leaves the position at 0. Track 1 is not the song playing, −1 is below
    // zero, and 200 000 001 µs lies past the 200 000 000 µs length.
    for (const auto &[track, position] :
         {std::pair{stale, 9000000LL}, std::pair{track0, -1LL}, std::pair{track0, 200000001LL}}) {
        call(kPlayer, "SetPosition", {QVariant::fromValue(track), QVariant::fromValue(position)});
        QCOMPARE(get(kPlayer, "Position").toLongLong(), 0);
    }
    // A valid request moves to 9 s and announces exactly one Seeked.
    call(kPlayer, "SetPosition", {QVariant::fromValue(track0), QVariant::fromValue(9000000LL)});
    QCOMPARE(get(kPlayer, "Position").toLongLong(), 9000000LL);
    QTRY_COMPARE(m_listener->seeks, QList<qlonglong>{9000000LL});
}

void TestMpris::loopStatusAndShuffleAreThePlayModeGroup()
{
    Run &run = *m_run;
    run.startWithSongs(2);
    // A reference, so ticked reads the modes as they are at each call.
    const LastRunFile::Values &values = run.program->lastRun().values();
    const auto box = [&run](OptionGroups::Box which) {
        return run.window->findChild<QCheckBox *>(OptionGroups::controlName(which));
    };
    // The boxes as shown, then the modes the player reads.
    const auto ticked = [&] {
        QList<bool> flags;
        for (auto which : {OptionGroups::NormalPlay, OptionGroups::RepeatOne,
                           OptionGroups::RepeatAll, OptionGroups::Random})
            flags.append(box(which)->isChecked());
        return flags +
               QList<bool>{values.normalPlay, values.repeatOne, values.repeatAll, values.random};
    };
    const auto twice = [](QList<bool> flags) { return flags + flags; };
    // Repeat-all maps to "Playlist".
    QCOMPARE(get(kPlayer, "LoopStatus").toString(), "Playlist"); // the default: repeat all

    QCOMPARE(set(kPlayer, "LoopStatus", "Track").type(), QDBusMessage::ReplyMessage);
    QCOMPARE(ticked(), twice({false, true, false, false}));
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "LoopStatus").toString(), "Track");

    set(kPlayer, "Shuffle", true);
    QCOMPARE(ticked(), twice({false, false, false, true}));
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "Shuffle"), QVariant(true));
    QCOMPARE(get(kPlayer, "LoopStatus").toString(), "Playlist");

    // Random off leaves the group to its fallback, normal play.
    set(kPlayer, "Shuffle", false);
    QCOMPARE(ticked(), twice({true, false, false, false}));
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "LoopStatus").toString(), "None");

    set(kPlayer, "LoopStatus", "Sometimes");
    QCOMPARE(ticked(), twice({true, false, false, false}));

    // A click on a box of the window is heard too.
    box(OptionGroups::RepeatAll)->click();
    QCOMPARE(ticked(), twice({false, false, true, false}));
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "LoopStatus").toString(), "Playlist");
}

void TestMpris::openUriIsADropOnTheSongList()
{
    Run &run = *m_run;
    run.startWithSongs(1);
    // QUrl::fromLocalFile and toEncoded percent-encode the space, "#" and the non-ASCII letters.
    // The service must decode them back to this exact path.
    const QString song = QDir(m_dir.path()).filePath("落とした #1.mp3");
    test::writeBytes(song, "ID3");
    // The fake device is given a 1 000 ms length for the new file.
    run.device->lengthsMs[song] = 1000;

    QCOMPARE(call(kPlayer, "OpenUri", {QString::fromLatin1(QUrl::fromLocalFile(song).toEncoded())})
                 .type(),
             QDBusMessage::ReplyMessage);
    // A drop on the list replaces it, the old list kept for "変更前の曲リストに戻す".
    QTRY_COMPARE(run.songs().paths(), QStringList{song});
    QVERIFY(run.program->collections().hasPreviousSongList());
    // "ドロップ時演奏を開始する" is on by default.
    QTRY_COMPARE(run.device->started.value(0), song);

    // A non-local URI is refused with NotSupported. processEvents lets any queued work run before
    // the list is checked unchanged.
    const QDBusMessage refused = call(kPlayer, "OpenUri", {"https://example.com/a.mp3"});
    QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(refused.errorName(), "org.freedesktop.DBus.Error.NotSupported");
    QCoreApplication::processEvents();
    QCOMPARE(run.songs().paths(), QStringList{song});
}

void TestMpris::savedListsAsPlaylists()
{
    Run &run = *m_run;
    run.startWithSongs(1);
    SongCollection &lists = run.program->collections().songCollection();
    // The collection loads asynchronously; it must start empty.
    QTRY_VERIFY(lists.isLoaded());
    QCOMPARE(get(kPlaylists, "PlaylistCount").toUInt(), 0u);
    QCOMPARE(get(kPlaylists, "Orderings").toStringList(), (QStringList{"Alphabetical", "User"}));
    // Each insert goes to the top, so the user order is Asa, 空, 夜の曲.
    lists.insertAtTop("夜の曲", "", {"/music/夜.mp3", "/music/星.mp3"});
    lists.insertEmptyAtTop("空", "");
    lists.insertAtTop("Asa", "", {"/music/朝.mp3"});
    QTRY_COMPARE(m_listener->lastAnnounced(kPlaylists, "PlaylistCount"), QVariant(3u));

    // The arguments are start index 0, at most 10 lists, alphabetical order, not reversed. The
    // reply is an array of (id, name, icon) structures read by hand.
    QDBusMessage reply =
        call(kPlaylists, "GetPlaylists", {0u, 10u, QStringLiteral("Alphabetical"), false});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const QDBusArgument array = reply.arguments().value(0).value<QDBusArgument>();
    QStringList names;
    QList<QDBusObjectPath> ids;
    array.beginArray();
    while (!array.atEnd()) {
        QDBusObjectPath id;
        QString name;
        QString icon;
        array.beginStructure();
        array >> id >> name >> icon;
        array.endStructure();
        ids.append(id);
        names.append(name);
    }
    array.endArray();
    QCOMPARE(names, (QStringList{"Asa", "夜の曲", "空"}));

    // Only the browser pane is shown, so activation must switch the window to the song list pane
    // itself.
    run.window->showSinglePane(PaneLayout::BrowserPane);
    // Index 1 in the alphabetical reply is "夜の曲", whose two songs replace the list and the first
    // starts playing.
    QCOMPARE(call(kPlaylists, "ActivatePlaylist", {QVariant::fromValue(ids.at(1))}).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(run.songs().paths(), (QStringList{"/music/夜.mp3", "/music/星.mp3"}));
    // As after the collection window's OK, the song list is what the window shows.
    QVERIFY(run.window->paneVisibility().at(PaneLayout::SongListPane));
    QCOMPARE(run.device->started.value(0), "/music/夜.mp3");
    QTRY_VERIFY(m_listener->lastAnnounced(kPlaylists, "ActivePlaylist").isValid());
    // ActivePlaylist is a (valid, (id, name, icon)) structure.
    const QDBusArgument active = get(kPlaylists, "ActivePlaylist").value<QDBusArgument>();
    bool valid = false;
    QDBusObjectPath activeId;
    QString activeName;
    QString activeIcon;
    active.beginStructure();
    active >> valid;
    active.beginStructure();
    active >> activeId >> activeName >> activeIcon;
    active.endStructure();
    active.endStructure();
    QVERIFY(valid);
    QCOMPARE(activeId, ids.at(1));
    QCOMPARE(activeName, "夜の曲");

    // An empty list is refused as the collection window's OK refuses it.
    call(kPlaylists, "ActivatePlaylist", {QVariant::fromValue(ids.at(2))});
    QTRY_COMPARE(run.fakes.prompter.messages,
                 QStringList{collectionsTexts::emptyListNotSelectable()});
    QCOMPARE(run.songs().paths().size(), 2);

    // An id that names no saved list gives an error reply.
    const QDBusMessage unknown =
        call(kPlaylists, "ActivatePlaylist",
             {QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/kaede/playlist/x_0"))});
    QCOMPARE(unknown.type(), QDBusMessage::ErrorMessage);
}

void TestMpris::sleepIsHeldOffWhilePlaying()
{
    Run &run = *m_run;
    run.startWithSongs(2);
    // No lock is held before playing. Play must take one, and switching songs must keep one held.
    QVERIFY(!run.sleepLock.anyHeld());
    call(kPlayer, "Play");
    QTRY_VERIFY(run.sleepLock.anyHeld());
    call(kPlayer, "Next");
    QCoreApplication::processEvents();
    QVERIFY(run.sleepLock.anyHeld());
    call(kPlayer, "Pause");
    // Pausing and stopping release the lock, and PlayPause takes it again.
    QTRY_VERIFY(!run.sleepLock.anyHeld());
    call(kPlayer, "PlayPause");
    QTRY_VERIFY(run.sleepLock.anyHeld());
    call(kPlayer, "Stop");
    QTRY_VERIFY(!run.sleepLock.anyHeld());
}

// Timer events of the object the desktop talks to and of its interfaces.
class TimerEventCounter : public QObject {
public:
    // Counts timer events only. Returning false lets every event still reach its target.
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

void TestMpris::noTimerAndNoTimerEventWhileStopped()
{
    Run &run = *m_run;
    run.startWithSongs(2);
    MprisService *service = run.program->mpris();
    TimerEventCounter counter;
    // Filters go on the service and its direct children; children() does not reach grandchildren.
    service->installEventFilter(&counter);
    for (QObject *child : service->children())
        child->installEventFilter(&counter);

    // Asked for everything, played and stopped: then left alone.
    call(test::PrivateSessionBus::properties(), QStringLiteral("GetAll"), {kPlayer});
    call(kPlayer, "Play");
    call(kPlayer, "Stop");
    QTRY_COMPARE(m_listener->lastAnnounced(kPlayer, "PlaybackStatus").toString(), "Stopped");
    QTest::qWait(500);
    QCOMPARE(counter.count, 0);
    QVERIFY(service->findChildren<QTimer *>().isEmpty());
    QVERIFY(!run.controller().isPolling());
}

QTEST_MAIN(TestMpris)
#include "tst_mpris.moc"
