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

        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(KAEDE_BINARY, {});
        QVERIFY(first.waitForStarted());
        const QString lastRun = QDir(folder).filePath("前回.txt");
        const QString geometry = QDir(folder).filePath("一般.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(geometry), 15000);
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
