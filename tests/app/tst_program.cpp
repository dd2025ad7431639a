#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
        QProcessEnvironment traced = environment;
        traced.insert("KAEDE_STARTUP_TRACE", "1");
        QProcess first;
        first.setProcessEnvironment(traced);
        first.start(KAEDE_BINARY, {});
        QVERIFY(first.waitForStarted());
        QByteArray firstOutput;
        QTRY_VERIFY_WITH_TIMEOUT(
            (firstOutput += first.readAllStandardOutput()).contains("mapped_ms"), 15000);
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
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(kaede::test::readBytes(lastRun), before);
        QCOMPARE(QFileInfo(lastRun).lastModified(), modified);
        QCOMPARE(QDir(folder).entryList(QDir::Files), filesBefore);

        first.kill();
        first.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
