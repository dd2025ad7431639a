#include "settings/LastRunFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <sys/stat.h>

namespace {

// The clock of the program's start-up figures.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The real program over a settings folder, with its start-up figures on standard output.
struct Started {
    explicit Started(const QString &folder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KAEDE_SETTINGS", folder);
        environment.insert("KAEDE_STARTUP_TRACE", "1");
        process.setProcessEnvironment(environment);
        process.start(KAEDE_BINARY, {});
    }
    ~Started()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Waits for a figure of the trace, e.g. "mapped_ms"; -1 when the program never printed it.
    qint64 figure(const QByteArray &name, int timeoutMs = 20000)
    {
        const QByteArray key = name + ' ';
        const bool seen = QTest::qWaitFor(
            [&] {
                output += process.readAllStandardOutput();
                return output.contains(key) || process.state() == QProcess::NotRunning;
            },
            timeoutMs);
        const qsizetype at = output.indexOf(key);
        if (!seen || at < 0)
            return -1;
        const qsizetype end = output.indexOf('\n', at);
        return output.mid(at + key.size(), end - at - key.size()).trimmed().toLongLong();
    }
    // Resident memory in MiB, from the kernel's account of the process.
    qint64 residentMiB() const
    {
        const QByteArray status =
            kaede::test::readBytes(QStringLiteral("/proc/%1/status").arg(process.processId()));
        for (const QByteArray &line : status.split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
        }
        return -1;
    }

    QProcess process;
    QByteArray output;
};

} // namespace

// The real program, started as a user would.
class TestProgram : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondStartEndsWithoutTouchingFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("設定");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KAEDE_SETTINGS", folder);

        // The first instance says when its window is on screen, that is when start-up has written
        // every file it writes.
        Started first(folder);
        QVERIFY(first.figure("mapped_ms") > 0);
        const QString lastRun = QDir(folder).filePath("前回.txt");
        const QByteArray before = kaede::test::readBytes(lastRun);
        const QDateTime modified = QFileInfo(lastRun).lastModified();
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files);

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(KAEDE_BINARY, {"--settings", folder});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(kaede::test::readBytes(lastRun), before);
        QCOMPARE(QFileInfo(lastRun).lastModified(), modified);
        QCOMPARE(QDir(folder).entryList(QDir::Files), filesBefore);
    }

    // The machine shutting down or Ctrl+C: nobody answers the resume question, the program ends
    // as the tray's exit does and the last-run file is written.
    void aTerminationSignalEndsQuietly_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void aTerminationSignalEndsQuietly()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        // The resume question is on: a close would ask it.
        kaede::LastRunFile lastRun(dir.filePath("ブラウザ登録リスト.htm"), dir.path(), 148);
        lastRun.resetToDefaults();
        lastRun.values().resumeAtStart = false;
        lastRun.values().askResumeAtExit = true;
        kaede::test::writeBytes(dir.filePath("前回.txt"), lastRun.toFile().toBytes());
        Started program(dir.path());
        QVERIFY(program.figure("mapped_ms") > 0);
        QFile::remove(dir.filePath("前回.txt"));

        ::kill(program.process.processId(), signalNumber);
        QVERIFY(program.process.waitForFinished(20000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        const QStringList written =
            kaede::LineFile::fromBytes(kaede::test::readBytes(dir.filePath("前回.txt"))).content();
        QCOMPARE(written.size(), 30);
        QCOMPARE(written.at(8), "1");
        QCOMPARE(written.at(13), "True"); // asked for, so kept without asking
    }

    // A settings file that is a FIFO or a link to /dev/zero, and geometries from the largest number
    // to below zero: the window is on screen within seconds, on the screen, in bounded memory, and
    // the odd files are still what they were after the program has ended.
    void startsOnBadFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::newRow("last run is a FIFO") << "前回.txt"
                                            << "fifo";
        QTest::newRow("song list is a FIFO") << "リスト.txt"
                                             << "fifo";
        QTest::newRow("song collection is a FIFO") << "選曲リスト.txt"
                                                   << "fifo";
        QTest::newRow("song collection links to /dev/zero") << "選曲リスト.txt"
                                                            << "zero";
        QTest::newRow("addresses link to /dev/zero") << "登録アドレス.txt"
                                                     << "zero";
        QTest::newRow("geometry links to /dev/zero") << "一般.txt"
                                                     << "zero";
        QTest::newRow("largest geometry") << "一般.txt"
                                          << "2147483647";
        QTest::newRow("zero geometry") << "一般.txt"
                                       << "0";
        QTest::newRow("negative geometry") << "一般.txt"
                                           << "-1";
    }

    void startsOnBadFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (content == "fifo" || content == "zero")
            QVERIFY(kaede::test::makeForeignFile(path, content));
        else
            kaede::test::writeBytes(
                path, kaede::test::settingsBytes({content, content, content, content}));
        struct stat before {};
        ::lstat(QFile::encodeName(path).constData(), &before);

        const qint64 started = steadyMs();
        Started program(dir.path());
        const qint64 mapped = program.figure("mapped_ms");
        QVERIFY2(mapped > 0, "no window");
        const qint64 resident = program.residentMiB();
        const QRect window(int(program.figure("window_x")), int(program.figure("window_y")),
                           int(program.figure("window_width")),
                           int(program.figure("window_height")));
        qInfo("window after %lld ms at %d,%d %dx%d, %lld MiB resident", mapped - started,
              window.x(), window.y(), window.width(), window.height(), resident);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window));
        QVERIFY(window.width() >= 400 && window.height() >= 300);
        QVERIFY2(resident > 0 && resident < 1024, qPrintable(QString::number(resident)));

        ::kill(program.process.processId(), SIGTERM);
        QVERIFY(program.process.waitForFinished(20000));
        struct stat after {};
        ::lstat(QFile::encodeName(path).constData(), &after);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
