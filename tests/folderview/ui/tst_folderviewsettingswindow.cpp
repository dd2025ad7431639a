// The folder display settings window and its change dialog, driven as a user would.
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTexts.h"
#include "folderview/ui/FolderViewSettingsWindow.h"
#include "folderview/ui/FolderViewUi.h"
#include "platform/NameSortDirection.h"
#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kaede;
namespace texts = kaede::folderviewTexts;

// init gives each test a new Fixture over an emptied temporary folder. Widgets and actions are
// reached by object name, the way the form names them.
class TestFolderViewSettingsWindow : public QObject {
    Q_OBJECT

    struct Fixture {
        // The same folder is passed as both SettingsFolder arguments. The table is loaded before
        // the window is built, and the window gets references to the table, settings, fake beeper
        // and prompter, and the sort direction. The main window's position lets a test check where
        // the settings window opens.
        explicit Fixture(const QString &folder) : settings(folder, folder)
        {
            table.load();
            main.setGeometry(140, 120, 400, 300);
            main.show();
            window = std::make_unique<FolderViewSettingsWindow>(
                FolderViewTableEditor::Context{table, settings, fakes.beeper, fakes.prompter,
                                               direction},
                &main);
        }
        // findChild searches the whole tree under the window by object name.
        template <typename T> T *child(const QString &name) const
        {
            return window->findChild<T *>(name);
        }
        // Each item's text is the key and the mode joined by four spaces.
        QStringList rows() const
        {
            QStringList lines;
            auto *list = child<QListWidget>("List1");
            for (int row = 0; row < list->count(); ++row)
                lines.append(list->item(row)->text());
            return lines;
        }
        // Actions are found by object name. QVERIFY2 prints the missing name and returns from this
        // helper only.
        void trigger(const QString &item) const
        {
            QAction *action = window->findChild<QAction *>(item);
            QVERIFY2(action, qPrintable(item));
            action->trigger();
        }

        SettingsFolder settings;
        test::FakeServices fakes;
        NameSortDirection direction;
        // Declared after settings, so the settings object exists before the table is built with
        // it.
        FolderViewTable table{settings};
        QWidget main;
        // Declared last, so it is destroyed first: before main, its parent, and before the members
        // its Context refers to.
        std::unique_ptr<FolderViewSettingsWindow> window;
    };

    QTemporaryDir m_dir;
    std::unique_ptr<Fixture> f;

    // Answers the next modal dialog over the window with `answer` and reports its name.
    void answerNextModal(const std::function<void(QWidget *)> &answer, QString &seen)
    {
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget();
                modal && modal != f->window.get()) {
                seen = modal->objectName();
                poll.stop();
                answer(modal);
            }
        });
        poll.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), 10000);
    }

private Q_SLOTS:
    // Emptying and recreating the folder keeps files written by one test, such as the size or the
    // history, out of the next.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        f = std::make_unique<Fixture>(m_dir.path());
    }
    void cleanup() { f.reset(); }

    void opensWithTheRulesAndItsStoredSize()
    {
        // The size file stores height and then width in twips, each followed by CRLF and ending in
        // an empty line; here the height is 6000 and the width 9000.
        test::writeBytes(f->settings.filePath(texts::windowSizeFile()), "6000\r\n9000\r\n\r\n");
        test::writeBytes(f->settings.filePath(texts::searchHistoryFile()),
                         QuotedLineFile::toBytes({".mp", "/home"}));
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        QCOMPARE(f->window->windowTitle(), texts::settingsCaption());
        // Nine rules are loaded, with .mp3 first.
        QCOMPARE(f->rows().first(), QString(".mp3    詳細"));
        QCOMPARE(f->rows().size(), 9);
        auto *mode = f->child<QComboBox>("Combo1");
        QCOMPARE(mode->count(), 5);
        QCOMPARE(mode->itemText(0), texts::thumbnails());
        QCOMPARE(mode->currentText(), texts::details());
        // The key box starts as four empty lines.
        QCOMPARE(f->child<QPlainTextEdit>("Text1")->toPlainText(), QString("\n\n\n\n"));
        QVERIFY(f->child<QPlainTextEdit>("Text2")->toPlainText().startsWith("拡張子は"));
        auto *search = f->child<QComboBox>("Combo2");
        QCOMPARE(search->currentText(), QString(".mp"));
        QCOMPARE(search->count(), 2);
        const QRect outer = f->window->frameGeometry();
        QCOMPARE(outer.topLeft(), f->main.frameGeometry().topLeft());
        // Converting between pixels and twips can be off by up to one pixel's worth of twips.
        QVERIFY(qAbs(Twips::fromPixels(outer.width()) - 9000) <= Twips::perPixel());
        QVERIFY(qAbs(Twips::fromPixels(outer.height()) - 6000) <= Twips::perPixel());
        // The layout follows the size: the list takes half the width less its margin.
        auto *list = f->child<QListWidget>("List1");
        // 9000 / 2 - 500 gives 4000 twips, converted to pixels.
        QCOMPARE(list->width(), Twips::toPixels(9000 / 2 - 500));
        QVERIFY(f->child<QPushButton>("Command2")->geometry().right() < f->window->width());
    }

    // The stored numbers are taken from the actual frame size, which includes the decorations,
    // rather than from the client size requested with resize.
    void okStoresTheSize()
    {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->window->resize(Twips::toPixels(9600), Twips::toPixels(7500));
        QTest::mouseClick(f->child<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!f->window->isVisible());
        const QSize outer = f->window->frameGeometry().size();
        QCOMPARE(test::readBytes(f->settings.filePath(texts::windowSizeFile())),
                 QStringLiteral("%1\r\n%2\r\n\r\n")
                     .arg(Twips::fromPixels(outer.height()))
                     .arg(Twips::fromPixels(outer.width()))
                     .toLatin1());
    }

    // The four lines add two rows, taking 9 to 11: .png and the path, in the chosen mode. The
    // existing .mp3 is left as it was, and "nothing" adds no row. Afterwards row 0 is selected and
    // the box is back to four empty lines.
    void addsTheTypedKeys()
    {
        f->window->show();
        auto *keys = f->child<QPlainTextEdit>("Text1");
        auto *mode = f->child<QComboBox>("Combo1");
        keys->setPlainText(".png\n.mp3\n/home/me/写真\nnothing");
        mode->setCurrentText(texts::thumbnails());
        QTest::mouseClick(f->child<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(f->rows().size(), 11);
        QCOMPARE(f->rows().at(9), QString(".png    縮小版"));
        QCOMPARE(f->rows().at(10), QString("/home/me/写真    縮小版"));
        QCOMPARE(f->rows().at(0), QString(".mp3    詳細")); // an existing key keeps its mode
        QCOMPARE(f->window->selectedRows(), QList<int>{0});
        QCOMPARE(keys->toPlainText(), QString("\n\n\n\n"));

        // The prompter is asked once with pickModeFromList, the combo ends on details, and no row
        // is added.
        keys->setPlainText(".gif");
        mode->setCurrentText("大きいアイコン");
        QTest::mouseClick(f->child<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(f->fakes.prompter.messages, QStringList{texts::pickModeFromList()});
        QCOMPARE(mode->currentText(), texts::details());
        QCOMPARE(f->rows().size(), 11);
    }

    // Rows 1 and 2 move up to rows 0 and 1, and the selection moves with them; then both go to the
    // bottom and are deleted, taking 9 rows to 7. Sorting by name puts .bmp first and clears the
    // selection, and Command4 brings back the nine default rules.
    void editsThroughTheListMenu()
    {
        f->window->show();
        f->window->selectRows({1, 2});
        f->trigger("上へ");
        QCOMPARE(f->rows().mid(0, 3),
                 (QStringList{".wav    詳細", ".avi    縮小版", ".mp3    詳細"}));
        QCOMPARE(f->window->selectedRows(), (QList<int>{0, 1}));
        f->trigger("一番下へ");
        QCOMPARE(f->rows().last(), QString(".avi    縮小版"));
        f->trigger("削除する");
        QCOMPARE(f->rows().size(), 7);
        f->trigger("名前順に並べ替え");
        QCOMPARE(f->rows().first(), QString(".bmp    縮小版"));
        QVERIFY(f->window->selectedRows().isEmpty());
        QTest::mouseClick(f->child<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(f->table.rules(), FolderViewTable::defaultRules());
        QCOMPARE(f->rows().size(), 9);
    }

    // "変更" opens the dialog once the menu has closed; OK stores the mode picked.
    void changesTheModeInTheDialog()
    {
        f->window->show();
        auto *list = f->child<QListWidget>("List1");
        list->setCurrentRow(5, QItemSelectionModel::ClearAndSelect);
        QString key;
        QString seen;
        f->trigger("変更");
        // The dialog opens after trigger has returned, so the poll is already running when it
        // appears. The label holds the key of row 5, and the dialog's own Command1 confirms the
        // choice.
        answerNextModal(
            [&key](QWidget *dialog) {
                QCOMPARE(dialog->windowTitle(), texts::changeCaption());
                key = dialog->findChild<QLabel *>("Label1")->text();
                dialog->findChild<QComboBox *>("Combo1")->setCurrentText(texts::list());
                QTest::mouseClick(dialog->findChild<QPushButton *>("Command1"), Qt::LeftButton);
            },
            seen);
        QCOMPARE(seen, QString("Fフォルダ表示変更"));
        QCOMPARE(key, QString(".jpg"));
        // QTRY allows for the table to be updated after the dialog closes.
        QTRY_COMPARE(f->table.rules().at(5).mode, texts::list());
        QCOMPARE(f->rows().at(5), QString(".jpg    一覧"));

        // Two lines selected: only a beep.
        f->window->selectRows({1, 2});
        f->trigger("変更");
        QCOMPARE(f->fakes.beeper.count, 1);
    }

    // The first search for ".m" selects row 0 and the next one row 3. A key release in the box
    // starts the search again from row 0. Three searches for ".m" leave it in the history file
    // just once.
    void searchesAndKeepsTheHistory()
    {
        f->window->show();
        auto *search = f->child<QComboBox>("Combo2");
        auto *button = f->child<QPushButton>("Command3");
        search->setEditText(".m");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f->window->selectedRows(), QList<int>{0});
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f->window->selectedRows(), QList<int>{3});
        // A key released in the box starts again from the top.
        QTest::keyClick(search->lineEdit(), Qt::Key_End);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f->window->selectedRows(), QList<int>{0});
        QCOMPARE(QuotedLineFile::fromBytes(
                     test::readBytes(f->settings.filePath(texts::searchHistoryFile()))),
                 QStringList{".m"});
        // A search with no match beeps, yet the box then holds two entries. Deleting one entry
        // leaves ".m" current, and deleting all of them empties both the box and the file.
        search->setEditText("/x");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(f->fakes.beeper.count, 1);
        QCOMPARE(search->count(), 2);
        f->trigger("検索履歴1個削除");
        QCOMPARE(search->currentText(), QString(".m"));
        f->trigger("検索履歴全部削除");
        QCOMPARE(search->count(), 0);
        QCOMPARE(test::readBytes(f->settings.filePath(texts::searchHistoryFile())), QByteArray());
    }

    // A right press leaves the selection alone; the release opens the menu.
    void rightClicksOpenTheMenus()
    {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        auto *list = f->child<QListWidget>("List1");
        f->window->selectRows({2});
        const QPoint onFirst = list->visualItemRect(list->item(0)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, onFirst);
        QCOMPARE(f->window->selectedRows(), QList<int>{2});
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, onFirst);
        auto *menu = f->window->findChild<QMenu *>("めにゅ");
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        auto *button = f->child<QPushButton>("Command3");
        QTest::mouseRelease(button, Qt::RightButton, {}, QPoint(5, 5));
        auto *searchMenu = f->window->findChild<QMenu *>("検索メニュー");
        QTRY_VERIFY(searchMenu->isVisible());
        searchMenu->hide();
    }

    // openSettingsWindowLater returns before the window opens, so QTRY keeps the event loop
    // running until the poll finds the modal window, records its name and closes it.
    void opensModallyOverTheWindowThatAsked()
    {
        FolderViewUi ui(f->table, f->settings, f->fakes.services, f->direction, &f->main);
        ui.openSettingsWindowLater();
        QString seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                modal->close();
            }
        });
        poll.start(20);
        QTRY_COMPARE_WITH_TIMEOUT(seen, QString("Fフォルダ表示設定"), 10000);
    }
};

QTEST_MAIN(TestFolderViewSettingsWindow)
#include "tst_folderviewsettingswindow.moc"
