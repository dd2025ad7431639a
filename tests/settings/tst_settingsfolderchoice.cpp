/*
 * Tests SettingsFolder::choose, which picks the settings folder, and manualFolder, which finds
 * readme.htm, against file layouts built under a temporary folder. XDG_DATA_HOME points at its
 * data subfolder, so the per-user data location lands inside the test folder. A manual beside the
 * program puts settings beside it too, an installed layout puts them in the data location, and an
 * explicit folder wins over both.
 */
#include "settings/SettingsFolder.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

// Where the settings and the manual are, for a program run from its build folder and for an
// installed copy (bin/kaede with share/kaede/readme.htm beside bin).
class TestSettingsFolderChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The names set once here shape the per-user data paths, which is why data/Kaede/設定 and
    // data/Kaede/Kaede/設定 both appear in the rows.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("Kaede");
        QCoreApplication::setApplicationName("Kaede");
    }

    void choosesByLayout_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("explicitFolder");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<bool>("notice");
        QTest::newRow("build folder") << QStringList{"p/bin/readme.htm"} << ""
                                      << "p/bin/設定"
                                      << "p/bin" << false;
        QTest::newRow("installed") << QStringList{"p/share/kaede/readme.htm"} << ""
                                   << "data/Kaede/設定"
                                   << "p/share/kaede" << false;
        // Only the older folder holds a 前回.txt, so it is kept instead of starting a new one.
        QTest::newRow("installed, the folder of earlier versions kept")
            << QStringList{"p/share/kaede/readme.htm", "data/Kaede/Kaede/設定/前回.txt"} << ""
            << "data/Kaede/Kaede/設定"
            << "p/share/kaede" << false;
        // With settings in both data folders, the newer place data/Kaede/設定 wins.
        QTest::newRow("installed, both data folders")
            << QStringList{"p/share/kaede/readme.htm", "data/Kaede/Kaede/設定/前回.txt",
                           "data/Kaede/設定/前回.txt"}
            << ""
            << "data/Kaede/設定"
            << "p/share/kaede" << false;
        QTest::newRow("a manual beside the program wins")
            << QStringList{"p/bin/readme.htm", "p/share/kaede/readme.htm"} << ""
            << "p/bin/設定"
            << "p/bin" << false;
        QTest::newRow("an explicit folder wins")
            << QStringList{"p/share/kaede/readme.htm"} << "mine"
            << "mine"
            << "p/share/kaede" << false;
        // A plain file named 設定 blocks the folder beside the program, so settings fall back to the
        // data location and the user is told; the manual stays in p/bin.
        QTest::newRow("unwritable program folder")
            << QStringList{"p/bin/readme.htm", "p/bin/設定"} << ""
            << "data/Kaede/設定"
            << "p/bin" << true;
    }
    void choosesByLayout()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, explicitFolder);
        QFETCH(QString, settings);
        QFETCH(QString, manual);
        QFETCH(bool, notice);
        QTemporaryDir dir;
        // Set again for each row so every row's data location is inside its own temporary folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
        for (const QString &file : files) {
            QDir().mkpath(QFileInfo(dir.filePath(file)).path());
            // This entry is written as a plain file so that no folder can be made under that name.
            if (file == "p/bin/設定")
                test::writeBytes(dir.filePath(file), "a file where the folder would go");
            else
                test::writeBytes(dir.filePath(file), "x");
        }
        const QString program = dir.filePath("p/bin");
        QDir().mkpath(program);
        // choose puts a notice for the user here and leaves it empty when there is nothing to
        // tell.
        QString said;
        const QString chosen = SettingsFolder::choose(
            explicitFolder.isEmpty() ? QString() : dir.filePath(explicitFolder), program, &said);
        QCOMPARE(chosen, dir.filePath(settings));
        QCOMPARE(SettingsFolder::manualFolder(program), dir.filePath(manual));
        QCOMPARE(!said.isEmpty(), notice);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFolderChoice)
#include "tst_settingsfolderchoice.moc"
