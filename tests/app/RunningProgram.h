#pragma once

// The real program over a settings folder, for the tests of several starts: started with its
// start-up figures on standard output, so a test knows when its window is on screen.

#include "settings/LastRunFile.h"
#include "settings/LineFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTest>

namespace kaede::test {

class RunningProgram {
public:
    RunningProgram(const QString &settingsFolder, const QStringList &files = {},
                   const QString &workingFolder = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("KAEDE_SETTINGS");
        environment.insert("KAEDE_STARTUP_TRACE", "1");
        process.setProcessEnvironment(environment);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(KAEDE_BINARY, QStringList{"--settings", settingsFolder} + files);
    }
    ~RunningProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // True once the main window is on screen: start-up is done and files can be handed over.
    bool waitForWindow()
    {
        return QTest::qWaitFor(
                   [&] {
                       output += process.readAllStandardOutput();
                       return output.contains("mapped_ms ") ||
                              process.state() == QProcess::NotRunning;
                   },
                   30000) &&
               process.state() == QProcess::Running;
    }

    QProcess process;
    QByteArray output;
};

// A second start: it hands its files over (or beeps) and ends; true when it ended by itself with
// exit code 0.
inline bool startAndEnd(const QString &settingsFolder, const QStringList &arguments,
                        const QString &workingFolder = {})
{
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("KAEDE_SETTINGS");
    second.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        second.setWorkingDirectory(workingFolder);
    second.start(KAEDE_BINARY, arguments.contains("--settings")
                                   ? arguments
                                   : QStringList{"--settings", settingsFolder} + arguments);
    return second.waitForFinished(30000) && second.exitStatus() == QProcess::NormalExit &&
           second.exitCode() == 0;
}

// The song list as the program last wrote it.
inline QStringList songListFile(const QString &settingsFolder)
{
    return LineFile::fromBytes(readBytes(QDir(settingsFolder).filePath("リスト.txt"))).content();
}

// A settings folder whose last-run file says: do not resume, and take dropped songs without
// playing them (unless `play`), so a test makes no sound.
inline void prepareSettings(const QString &settingsFolder, bool play)
{
    QDir().mkpath(settingsFolder);
    LastRunFile lastRun(QDir(settingsFolder).filePath("ブラウザ登録リスト.htm"), settingsFolder,
                        148);
    lastRun.resetToDefaults();
    lastRun.values().resumeAtStart = false;
    lastRun.values().playOnDrop = play;
    writeBytes(QDir(settingsFolder).filePath("前回.txt"), lastRun.toFile().toBytes());
}

} // namespace kaede::test
