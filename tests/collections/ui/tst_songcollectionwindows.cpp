/*
 * Drives the song collection window and its dialogs through simulated mouse input, using fake
 * services that record pointer moves and prompter messages. The fixture loads two lists and shows
 * a main window. Windows and dialogs opened through the "Later" calls appear only once the event
 * loop runs, so the helpers wait until they are visible. The tests cover where the move dialog
 * puts the pointer, copying into the clicked list, the name dialog acting on a button press, a new
 * list added at the top, and dragging the splitter and saving the window layout.
 */
#include "../CollectionsFixture.h"
#include "collections/CollectionWindowLayout.h"
#include "collections/ui/CollectionsUi.h"
#include "collections/ui/SongCollectionWindow.h"
#include "collections/ui/SongListNameDialog.h"
#include "collections/ui/SongMoveDialog.h"
#include "widgets/ButtonLabel.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;

namespace {

struct Fixture : test::CollectionsFixture {
    QWidget mainWindow;
    // Dialogs opened through the UI are looked up as children of this main window.
    CollectionsUi ui{collections, &mainWindow};

    Fixture()
    {
        // List A holds two songs and list B holds one. The move tests copy into B at index 1.
        setLists({{"A", {"/m/a1.mp3", "/m/a2.mp3"}, "ca"}, {"B", {"/m/b1.mp3"}, "cb"}});
        mainWindow.setGeometry(100, 100, 500, 400);
        // The main window must be visible for the windows and dialogs opened over it to become
        // visible.
        mainWindow.show();
    }
    SongCollectionWindow *openWindow()
    {
        ui.openSongCollectionLater();
        // The opening is deferred, so events are processed until the window exists and is visible.
        // A null return makes the calling QVERIFY fail.
        if (!QTest::qWaitFor([this] { return ui.songWindow() && ui.songWindow()->isVisible(); }))
            return nullptr;
        return ui.songWindow();
    }
    SongMoveDialog *openMoveDialog()
    {
        // Opens the move dialog for one song path with one shown name.
        ui.openMoveFromSongListLater({"/s/x.mp3"}, {"x"});
        SongMoveDialog *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = mainWindow.findChild<SongMoveDialog *>();
            return dialog && dialog->isVisible();
        });
        return shown ? dialog : nullptr;
    }
};

// Item views take mouse input on their viewport, so the click is sent there, at the centre of the
// row's rectangle.
void clickRow(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

class TestSongCollectionWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moveDialogPutsThePointerOnCopy()
    {
        Fixture f;
        SongMoveDialog *dialog = f.openMoveDialog();
        QVERIFY(dialog);
        // Exactly one pointer move is recorded, and its global point must fall inside the copy
        // button.
        QCOMPARE(f.services.pointer.moves.size(), 1);
        QPushButton *copy = dialog->copyButton();
        QVERIFY(copy->rect().contains(copy->mapFromGlobal(f.services.pointer.moves.first())));
        // Nothing chosen yet: the first list is only the current row.
        QVERIFY(dialog->destinations()->selectedItems().isEmpty());
        // With no destination chosen, Copy shows the noDestination message, the dialog closes, and
        // list B is left with its one song.
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(f.services.prompter.messages, QStringList{texts::noDestination()});
        QTRY_VERIFY(!f.mainWindow.findChild<SongMoveDialog *>());
        QCOMPARE(f.collection().songs(1), QStringList{"/m/b1.mp3"});
    }

    void moveDialogCopiesIntoTheClickedList()
    {
        Fixture f;
        SongMoveDialog *dialog = f.openMoveDialog();
        QVERIFY(dialog);
        // Row 1 of the destinations is list B.
        clickRow(dialog->destinations(), 1);
        QTest::mouseClick(dialog->copyButton(), Qt::LeftButton);
        // The copied song is added after B's existing song, and no message is shown.
        QCOMPARE(f.collection().songs(1), (QStringList{"/m/b1.mp3", "/s/x.mp3"}));
        QVERIFY(f.services.prompter.messages.isEmpty());
    }

    void nameDialogActsWhenAButtonGoesDownOnOk()
    {
        Fixture f;
        auto *dialog = new SongListNameDialog(
            SongListNameForm::forNewList(f.collection(), f.services.prompter), &f.mainWindow);
        dialog->showModallyAt(&f.mainWindow);
        dialog->nameBox()->clear();
        // A press alone is enough, since the dialog acts on button down. The empty name brings the
        // nameMissing message and the dialog stays open.
        QTest::mousePress(dialog->okButton(), Qt::LeftButton);
        QCOMPARE(f.services.prompter.messages, QStringList{texts::nameMissing()});
        QVERIFY(dialog->isVisible());
        dialog->nameBox()->setText("新しい");
        // Another button than the left one closes without a change.
        QTest::mousePress(dialog->okButton(), Qt::RightButton);
        QTRY_VERIFY(!f.mainWindow.findChild<SongListNameDialog *>());
        // After the right-button close, the collection still has two lists and the typed name was
        // not added.
        QCOMPARE(f.collection().count(), 2);
    }

    void newListFromTheWindowShowsAtTheTop()
    {
        Fixture f;
        SongCollectionWindow *window = f.openWindow();
        QVERIFY(window);
        QTest::mouseClick(window->newListLabel(), Qt::LeftButton);
        SongListNameDialog *dialog = nullptr;
        // The extra parentheses let the assignment sit inside the macro's condition.
        QTRY_VERIFY((dialog = window->findChild<SongListNameDialog *>()));
        QCOMPARE(dialog->nameBox()->text(), texts::newListName());
        QCOMPARE(dialog->windowTitle(), texts::newListCaption());
        dialog->nameBox()->setText("新しい");
        QTest::mousePress(dialog->okButton(), Qt::LeftButton);
        // OK adds the new list at row 0, moving A to 1 and B to 2, and the count label reads 3.
        QTRY_COMPARE(window->namesList()->count(), 3);
        QCOMPARE(window->namesList()->item(0)->text(), QStringLiteral("新しい"));
        QCOMPARE(window->namesCount()->text(), texts::countText(3));
        // The list that was shown is still the one whose songs are there.
        QCOMPARE(window->editor().shownList(), 1);
    }

    void theSplitterIsDraggedAndWrittenWhenAListBecomesCurrent()
    {
        Fixture f;
        // In the layout file, cell 2 holds the font point size 12 and cell 3 holds the splitter's
        // left edge of 4000.
        test::writeBytes(f.settings.filePath(texts::songWindowLayoutFile()),
                         test::settingsBytes({"7500", "10500", "12", "4000"}));
        SongCollectionWindow *window = f.openWindow();
        QVERIFY(window);
        QCOMPARE(window->namesList()->font().pointSizeF(), 12.0);
        QCOMPARE(window->splitterLeft(), 4000);
        QLabel *splitter = window->splitter();
        const QPoint grip = splitter->rect().center();
        QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
        // Sends a move event with the left button held, dragging the splitter 40 pixels to the
        // right.
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 0)),
                         QPointF(splitter->mapToGlobal(grip + QPoint(40, 0))), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &move);
        // The splitter has followed the pointer: the release is on its grip again.
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip);
        // The splitter position is kept in twips, so the 40-pixel drag is converted before being
        // added to 4000.
        const int moved = 4000 + Twips::fromPixels(40);
        QCOMPARE(window->splitterLeft(), moved);
        // The names list ends 120 twips left of the splitter.
        QCOMPARE(window->namesList()->width(), Twips::toPixels(moved - 120));
        // OK closes the window, which writes the layout file read back below.
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.ui.songWindow());
        const LineFile saved = LineFile::fromBytes(
            test::readBytes(f.settings.filePath(texts::songWindowLayoutFile())));
        // Only the splitter cell changes, and the font size cell stays 12.
        QCOMPARE(saved.cell(3), QString::number(moved));
        QCOMPARE(saved.cell(2), QStringLiteral("12"));
        QCOMPARE(f.songList().paths(), (QStringList{"/m/a1.mp3", "/m/a2.mp3"}));
    }
};

// The window and dialogs are widgets, so a full application is needed.
QTEST_MAIN(TestSongCollectionWindows)
#include "tst_songcollectionwindows.moc"
