/*
 * The whole program is built over a settings folder that holds a song collection of two saved
 * lists and a current list of one song. The collection window and the save dialog are then driven
 * by real clicks and menu actions. Run owns the fakes, the settings folder and the program, and
 * uses FakeMediaDevice so that no sound is played. prepareFolder refills m_album and m_best, the
 * paths the checks compare against. Each change is checked in the song list in memory and in the
 * bytes of the list file written to the folder.
 */
#include "app/Program.h"
#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/SongListRecord.h"
#include "collections/ui/CollectionsUi.h"
#include "collections/ui/SongCollectionWindow.h"
#include "player/FakeMediaDevice.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "player/ui/PlayerUi.h"
#include "player/ui/SongListBox.h"
#include "settings/SettingsFolder.h"
#include "shell/ui/MainWindow.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kaede;
namespace texts = kaede::collectionsTexts;

// The song collection window in the whole program, over a real collection file.
class TestSongCollectionWindow : public QObject {
    Q_OBJECT

    struct Run {
        // fakes is declared before settings, so the prompter exists when its address is passed
        // here; the program is made afterwards and, being declared last, is destroyed before the
        // things it uses.
        explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
        {
            program = std::make_unique<Program>(settings, fakes.services,
                                                std::make_unique<test::FakeMediaDevice>());
            // The window pointer is taken before startUp; it stays valid as long as the program
            // lives.
            window = &program->window();
            program->startUp();
        }
        test::FakeServices fakes;
        SettingsFolder settings;
        std::unique_ptr<Program> program;
        MainWindow *window = nullptr;

        SongList &songList() { return program->player().songList(); }
        SongCollectionWindow *collectionWindow() { return program->collectionsUi().songWindow(); }
        QByteArray file(const QString &name) { return test::readBytes(settings.filePath(name)); }
    };

    // Each item's text is collected in row order, so the comparisons also check the order.
    static QStringList rowTexts(const QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }
    // The click lands at the centre of the row on the viewport, which is where the list takes
    // mouse input; the Ctrl modifier adds the row to the selection.
    static void clickRow(QListWidget *list, int row,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // The action is found by its object name among the menu's children; it is null when no child
    // has that name.
    static QAction *menuItem(QMenu *menu, const QString &objectName)
    {
        return menu->findChild<QAction *>(objectName);
    }

    // These hold the full paths of the three files in each saved list, kept for the comparisons in
    // the tests.
    QStringList m_album, m_best;

    // Two saved lists of real files, a current list of one song.
    QString prepareFolder(const QTemporaryDir &dir)
    {
        const QString music = dir.filePath("music");
        QDir().mkpath(music + "/アルバム");
        QDir().mkpath(music + "/Best");
        m_album.clear();
        m_best.clear();
        for (int i = 1; i <= 3; ++i) {
            m_album.append(music + QStringLiteral("/アルバム/%1 桜.mp3").arg(i));
            // The Best names contain markup characters, such as "<b>" and "&", and a .wav
            // extension, unlike the album names.
            m_best.append(music + QStringLiteral("/Best/%1 <b>song & more.wav").arg(i));
        }
        for (const QString &path : m_album + m_best)
            test::writeBytes(path, "x");
        const QString settings = dir.filePath("設定");
        QDir().mkpath(settings);
        // Each saved list is one line of the collection file, holding a name, its songs and a
        // comment; the comments "好き" and "c" are read back in the window.
        test::writeBytes(QDir(settings).filePath(texts::songCollectionFile()),
                         test::settingsBytes({SongListRecord{"アルバム", m_album, "好き"}.toLine(),
                                              SongListRecord{"Best", m_best, "c"}.toLine()}));
        // The current list names old.mp3, which is never created on disk.
        test::writeBytes(QDir(settings).filePath("リスト.txt"),
                         test::settingsBytes({music + "/old.mp3"}));
        return settings;
    }

private Q_SLOTS:
    void opensFromTheTabAndMakesAListCurrent()
    {
        QTemporaryDir dir;
        Run run(prepareFolder(dir));
        // The collection may finish loading after startUp returns, so the test polls until it has.
        QTRY_VERIFY(run.program->collections().songCollection().isLoaded());
        ButtonLabel *tab = run.window->tab(MainWindow::CollectionTab);
        QCOMPARE(tab->text(), texts::songCollectionTabCaption());
        // The tab is a ButtonLabel; it gets a press and a release, not a single click.
        QTest::mousePress(tab, Qt::LeftButton);
        QTest::mouseRelease(tab, Qt::LeftButton);
        QTRY_VERIFY(run.collectionWindow() && run.collectionWindow()->isVisible());
        SongCollectionWindow *window = run.collectionWindow();
        QCOMPARE(window->objectName(), QStringLiteral("F過去リスト"));
        QVERIFY(window->isModal());

        // Names and the first list's songs.
        QCOMPARE(rowTexts(window->namesList()), (QStringList{"アルバム", "Best"}));
        // Songs are shown without their folder and extension, so ".../アルバム/1 桜.mp3" appears as "1
        // 桜".
        QCOMPARE(rowTexts(window->itemsList()), (QStringList{"1 桜", "2 桜", "3 桜"}));
        QCOMPARE(window->namesCount()->text(), texts::countText(2));
        QCOMPARE(window->commentBox()->text(), QStringLiteral("好き"));

        // Another list shown by a click.
        clickRow(window->namesList(), 1);
        QCOMPARE(window->itemsList()->count(), 3);
        QCOMPARE(window->commentBox()->text(), QStringLiteral("c"));

        // Two of its songs copied to the song list.
        clickRow(window->itemsList(), 0);
        // A Ctrl-click on row 2 after a plain click on row 0 selects the first and third songs but
        // not the second.
        clickRow(window->itemsList(), 2, Qt::ControlModifier);
        menuItem(window->songMenu(), "この曲を曲リストへ追加")->trigger();
        const QString old = dir.filePath("music/old.mp3");
        const QStringList appended{old, m_best.at(0), m_best.at(2)};
        // The copies are added after the existing old.mp3, in row order: old, Best 1 and Best 3.
        QCOMPARE(run.songList().paths(), appended);
        QCOMPARE(run.file("リスト.txt"), test::settingsBytes(appended));
        QCOMPARE(run.program->playerUi().listBox()->count(), 3);

        // The first list made current with OK; the window asks first, "No" goes on.
        clickRow(window->namesList(), 0);
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        // The fake prompter records the question's text; the window closes after the answer.
        QCOMPARE(run.fakes.prompter.questions, QStringList{texts::closeWithoutReplacing()});
        QTRY_VERIFY(!run.collectionWindow());
        QCOMPARE(run.songList().paths(), m_album);
        QCOMPARE(run.file("リスト.txt"), test::settingsBytes(m_album));
        // The list box row starts with the list's name, followed by the song's shown name.
        QCOMPARE(run.program->playerUi().listBox()->item(0)->text(),
                 QStringLiteral("アルバム　　1 桜"));
        // Closing the window has written its layout file in the settings folder.
        QVERIFY(!run.file(texts::songWindowLayoutFile()).isEmpty());

        // The list before the copy comes back from the tab's menu.
        CollectionTabMenu &menu = run.program->collectionsUi().tabMenu();
        // Which items are enabled is read after the menu has been popped up; the menu is closed
        // again before the restore is triggered.
        run.program->collectionsUi().popupTabMenu(QPoint(0, 0));
        QVERIFY(menu.action(CollectionTabMenu::RestorePreviousSongList)->isEnabled());
        QVERIFY(menu.action(CollectionTabMenu::OpenBookmarkCollection)->isEnabled());
        QVERIFY(!menu.action(CollectionTabMenu::RestorePreviousBookmarks)->isEnabled());
        menu.menu()->close();
        menu.action(CollectionTabMenu::RestorePreviousSongList)->trigger();
        // Restoring gives back {old}, the list from before the copy, not the three-song list that
        // OK replaced.
        QCOMPARE(run.songList().paths(), QStringList{old});
        QCOMPARE(run.file("リスト.txt"), test::settingsBytes({old}));
    }

    void songListTabMenuSavesTheCurrentList()
    {
        QTemporaryDir dir;
        Run run(prepareFolder(dir));
        QTRY_VERIFY(run.program->collections().songCollection().isLoaded());
        QMenu *tabMenu = run.window->findChild<QMenu *>("リストタブ");
        QVERIFY(tabMenu);
        QAction *save = nullptr;
        // The save item is found by its text; if several items matched, the last one would be
        // used.
        for (QAction *action : tabMenu->actions()) {
            if (action->text() == QStringLiteral("現在の曲リストを保存"))
                save = action;
        }
        QVERIFY(save);
        save->trigger();
        QDialog *dialog = nullptr;
        // The dialog appears only after the trigger, so the test polls for it by object name until
        // it is visible.
        QTRY_VERIFY((dialog = run.window->findChild<QDialog *>("F選曲登録")) &&
                    dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), texts::registerCaption());
        auto *name = dialog->findChild<QLineEdit *>("Text1");
        name->setText("保存した\r\nリスト");
        // Line breaks typed into the name are dropped: "保存した\r\nリスト" is kept as "保存したリスト".
        QCOMPARE(name->text(), QStringLiteral("保存したリスト"));
        QTest::mousePress(dialog->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(!run.window->findChild<QDialog *>("F選曲登録"));
        SongCollection &collection = run.program->collections().songCollection();
        // The new list is placed at index 0, ahead of the two lists that were already saved.
        QCOMPARE(collection.name(0), QStringLiteral("保存したリスト"));
        // The saved songs are the current list, which is only old.mp3.
        QCOMPARE(collection.songs(0), QStringList{dir.filePath("music/old.mp3")});
    }
};

QTEST_MAIN(TestSongCollectionWindow)
#include "tst_songcollectionwindow.moc"
