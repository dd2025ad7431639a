// The folder view's five modes: picture previews made off the window's thread and kept for the
// folder, tiles with the type beside the name, icons, a list, and details sortable by column.
#include "folderview/FolderViewModes.h"
#include "folderview/FolderViewTexts.h"
#include "folderview/ui/FolderView.h"
#include "folderview/ui/FolderViewThumbnails.h"
#include "folderview/ui/FolderViewTileDelegate.h"
#include "support/TestFiles.h"

#include "folderview/ui/FolderListingModel.h"
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace kaede;

namespace {

// Milliseconds allowed for each wait on the loaded signal or on the thumbnail counters.
constexpr int kTimeout = 10000;

// QVERIFY returns only from this helper, so a failed save is recorded and the test goes on to fail
// on the missing picture.
void writePicture(const QString &path, const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPG"));
}

// Scans the list view's rows under its root index and matches column 0's display text exactly. It
// returns an invalid index when no row matches, and callers check that with isValid(). Details
// mode is searched through the list view's model as well.
QModelIndex rowOf(FolderView &view, const QString &name)
{
    QAbstractItemModel *model = view.listView()->model();
    const QModelIndex root = view.listView()->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

// QList::value returns an empty QSize when the icon lists no sizes. The tests compare this against
// 96x96 to tell a preview from a file icon.
QSize iconPixels(const QModelIndex &index)
{
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    return icon.availableSizes().value(0);
}

// For a preview the first available size is the 96x96 square, so pixel coordinates in the tests
// are in that square.
QImage previewOf(const QModelIndex &index)
{
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(icon.availableSizes().value(0)).toImage();
}

// Loose thresholds allow for JPEG noise. Requiring full alpha separates the picture from the
// transparent padding around it.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qAlpha(pixel) == 255;
}

} // namespace

// initTestCase writes the pictures and mixed folders once into m_dir, and every test reads them.
// init gives each test a new 800x600 view.
class TestFolderView : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<FolderView> m_view;

    // The spy must exist before showFolder to catch FolderView::loaded. The result is true only if
    // the signal arrives within kTimeout.
    bool show(const QString &folder)
    {
        QSignalSpy loaded(m_view.get(), &FolderView::loaded);
        m_view->showFolder(folder);
        return loaded.wait(kTimeout);
    }

private Q_SLOTS:
    // The pictures folder holds three readable JPEGs (2:1, 1:4, and 40x30, which is below the
    // preview size), a .jpg that is not a picture, and a text file. The sizes in mixed are 5000,
    // 3000 and 10 bytes, so size order (c, a, b) differs from name order (a, b, c).
    void initTestCase()
    {
        const QString pictures = m_dir.filePath("pictures");
        QDir().mkpath(pictures);
        writePicture(pictures + "/wide.jpg", {800, 400}, Qt::red);
        writePicture(pictures + "/tall.jpg", {300, 1200}, Qt::blue);
        writePicture(pictures + "/small.jpg", {40, 30}, Qt::green);
        test::writeBytes(pictures + "/broken.jpg", "not a picture at all");
        test::writeBytes(pictures + "/notes.txt", "text");
        const QString mixed = m_dir.filePath("mixed");
        QDir().mkpath(mixed + "/sub");
        test::writeBytes(mixed + "/b-large.mp3", QByteArray(5000, 'x'));
        test::writeBytes(mixed + "/a-medium.wav", QByteArray(3000, 'x'));
        test::writeBytes(mixed + "/c-small.txt", QByteArray(10, 'x'));
    }

    // A new view for each test keeps state set by one test, such as the view mode, out of the
    // next. Waiting for exposure makes geometry like visualRect real.
    void init()
    {
        m_view = std::make_unique<FolderView>();
        m_view->resize(800, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }
    void cleanup() { m_view.reset(); }

    // Columns: the mode, whether the details tree shows, then the list view's viewMode, the icon
    // edge in pixels, whether the tile delegate is set, and the flow. The details row's last four
    // values are never read, because that case returns early.
    void eachModeHasItsOwnLook_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("details");
        QTest::addColumn<int>("viewMode");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("tiles");
        QTest::addColumn<int>("flow");
        const int rows = QListView::LeftToRight;
        QTest::newRow("small icons") << int(FolderViewModes::Icons) << false
                                     << int(QListView::ListMode) << 16 << false << rows;
        QTest::newRow("list") << int(FolderViewModes::List) << false << int(QListView::ListMode)
                              << 16 << false << int(QListView::TopToBottom);
        QTest::newRow("details") << int(FolderViewModes::Details) << true << 0 << 0 << false << 0;
        QTest::newRow("thumbnails") << int(FolderViewModes::Thumbnails) << false
                                    << int(QListView::IconMode) << 96 << false << rows;
        QTest::newRow("tiles") << int(FolderViewModes::Tiles) << false << int(QListView::ListMode)
                               << 48 << true << rows;
    }
    void eachModeHasItsOwnLook()
    {
        QFETCH(int, mode);
        QFETCH(bool, details);
        QFETCH(int, viewMode);
        QFETCH(int, icon);
        QFETCH(bool, tiles);
        QFETCH(int, flow);
        QVERIFY(show(m_dir.filePath("mixed")));
        // The focused path is recorded before the switch; changing the mode must not move the
        // focus.
        const QString focused = m_view->focusedItemPath();
        m_view->setViewMode(mode);
        QCOMPARE(m_view->viewMode(), mode);
        QCOMPARE(m_view->focusedItemPath(), focused);
        QListView *list = m_view->listView();
        if (details) {
            QCOMPARE(m_view->currentWidget(), m_view->detailsView());
            return;
        }
        QCOMPARE(m_view->currentWidget(), list);
        QCOMPARE(int(list->viewMode()), viewMode);
        QCOMPARE(list->iconSize(), QSize(icon, icon));
        QCOMPARE(int(list->flow()), flow);
        QCOMPARE(list->movement(), QListView::Static);
        QCOMPARE(qobject_cast<FolderViewTileDelegate *>(list->itemDelegate()) != nullptr, tiles);
        // Every cell is as large as the mode's grid, whatever the first item measured.
        QTRY_COMPARE(list->visualRect(list->model()->index(0, 0)).height(),
                     list->gridSize().height() - 4);
        // Height must equal the grid height less 4 once layout settles; width only has to reach
        // that much.
        QVERIFY(list->visualRect(list->model()->index(0, 0)).width() >=
                list->gridSize().width() - 4);
        // The list fills columns top to bottom; every other mode fills rows.
        QCOMPARE(list->flow(),
                 mode == FolderViewModes::List ? QListView::TopToBottom : QListView::LeftToRight);
    }

    // detailLine is called directly on model indexes. For the song it must contain the texts of
    // columns 1 and 2 of the same row, and column 2 must not be empty; for the folder it only has
    // to be non-empty.
    void tilesShowTheTypeBesideTheName()
    {
        QVERIFY(show(m_dir.filePath("mixed")));
        m_view->setViewMode(FolderViewModes::Tiles);
        const QModelIndex song = rowOf(*m_view, "b-large.mp3");
        QVERIFY(song.isValid());
        const QString line = FolderViewTileDelegate::detailLine(song);
        QVERIFY2(line.contains(song.siblingAtColumn(2).data().toString()), qPrintable(line));
        QVERIFY2(line.contains(song.siblingAtColumn(1).data().toString()), qPrintable(line));
        QVERIFY(!song.siblingAtColumn(2).data().toString().isEmpty());
        QVERIFY(!FolderViewTileDelegate::detailLine(rowOf(*m_view, "sub")).isEmpty());
    }

    void detailsHaveFourColumnsSortedByAClick()
    {
        QVERIFY(show(m_dir.filePath("mixed")));
        m_view->setViewMode(FolderViewModes::Details);
        QTreeView *tree = m_view->detailsView();
        QCOMPARE(tree->model()->columnCount(tree->rootIndex()), 4);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(tree->model()->headerData(column, Qt::Horizontal).toString(),
                     folderviewTexts::columnTitles().at(column));
        QVERIFY(!tree->isColumnHidden(3));
        QHeaderView *header = tree->header();
        // The files in the order shown; the folder stays apart from them.
        const auto files = [tree] {
            QStringList names;
            for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row) {
                const QString name =
                    tree->model()->index(row, 0, tree->rootIndex()).data().toString();
                if (name != "sub")
                    names.append(name);
            }
            return names;
        };
        QCOMPARE(tree->model()->index(0, 0, tree->rootIndex()).data().toString(), QString("sub"));
        QCOMPARE(files(), (QStringList{"a-medium.wav", "b-large.mp3", "c-small.txt"}));
        // Clicks 5 pixels right of the section's left edge and 5 down inside the header viewport,
        // so the header's own click handling does the sorting.
        const auto clickHeader = [header](int section) {
            const int x = header->sectionViewportPosition(section) + 5;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        };
        clickHeader(1);
        QCOMPARE(header->sortIndicatorSection(), 1);
        const QStringList bySize{"c-small.txt", "a-medium.wav", "b-large.mp3"};
        const QStringList reversed{"b-large.mp3", "a-medium.wav", "c-small.txt"};
        // The first click's direction is read, not assumed. Ascending size is c (10) < a (3000) <
        // b (5000); the second click must flip the order. QTRY allows for the re-sort to arrive
        // later.
        const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
        QTRY_COMPARE(files(), ascending ? bySize : reversed);
        clickHeader(1);
        QTRY_COMPARE(files(), ascending ? reversed : bySize);
    }

    // Previews come from worker threads, read at their small size; what cannot be read as a
    // picture keeps the file's own icon.
    void thumbnailsArePreviewsOfThePictures()
    {
        FolderViewThumbnails *thumbnails = m_view->thumbnails();
        QVERIFY(show(m_dir.filePath("pictures")));
        m_view->setViewMode(FolderViewModes::Thumbnails);
        // Four is the number of .jpg names in the folder, broken.jpg included. A pending count of
        // 0 means no preview work remains.
        QTRY_VERIFY_WITH_TIMEOUT(thumbnails->cachedCount() == 4 && thumbnails->pendingCount() == 0,
                                 kTimeout);
        // Each preview stands in the middle of a square, its shape kept.
        const QImage wide = previewOf(rowOf(*m_view, "wide.jpg"));
        // 800x400 fits the 96 square as 96x48, centred at rows 24 to 71. So (2,26) lies inside the
        // picture and (48,20) lies in the transparent band above it.
        QCOMPARE(wide.size(), QSize(96, 96));
        QVERIFY(isRed(wide.pixel(48, 48)) && isRed(wide.pixel(2, 26)));
        QCOMPARE(qAlpha(wide.pixel(48, 20)), 0);
        // 300x1200 fits as 24x96 at columns 36 to 59, so (48,2) is blue and (30,48) is padding.
        const QImage tall = previewOf(rowOf(*m_view, "tall.jpg"));
        QVERIFY(qBlue(tall.pixel(48, 2)) > 200 && qAlpha(tall.pixel(48, 2)) == 255);
        QCOMPARE(qAlpha(tall.pixel(30, 48)), 0);
        // 40x30 also spans rows 33 to 62, so (48,48) is inside it.
        const QImage small = previewOf(rowOf(*m_view, "small.jpg"));
        QVERIFY(qGreen(small.pixel(48, 48)) > 200);
        QCOMPARE(qAlpha(small.pixel(27, 48)), 0); // not enlarged: 40 wide from x = 28
        // The others show what every other mode shows.
        const auto iconKey = [this](const char *name) {
            return rowOf(*m_view, name).data(Qt::DecorationRole).value<QIcon>().cacheKey();
        };
        const qint64 notes = iconKey("notes.txt");
        QVERIFY(iconPixels(rowOf(*m_view, "broken.jpg")) != QSize(96, 96));
        m_view->setViewMode(FolderViewModes::Icons);
        QVERIFY(iconPixels(rowOf(*m_view, "wide.jpg")) != QSize(96, 96));
        QCOMPARE(iconKey("notes.txt"), notes);
    }

    // Previews already made must still be there after going to another folder and back. The mode
    // carries over between folders, so the 96x96 preview is checked at once without retrying, with
    // nothing pending and the count still 4.
    void previewsAreKeptForTheFolder()
    {
        FolderViewThumbnails *thumbnails = m_view->thumbnails();
        QVERIFY(show(m_dir.filePath("pictures")));
        m_view->setViewMode(FolderViewModes::Thumbnails);
        QTRY_VERIFY_WITH_TIMEOUT(thumbnails->cachedCount() == 4 && thumbnails->pendingCount() == 0,
                                 kTimeout);
        QVERIFY(show(m_dir.filePath("mixed")));
        QVERIFY(show(m_dir.filePath("pictures")));
        QCOMPARE(iconPixels(rowOf(*m_view, "wide.jpg")), QSize(96, 96));
        QCOMPARE(thumbnails->pendingCount(), 0);
        QCOMPARE(thumbnails->cachedCount(), 4);
    }

    // A file that comes or goes shows without asking; the focused entry and the selection stay.
    void followsChangesOfTheFolder()
    {
        // A separate temporary folder leaves the shared folders unchanged for the other tests.
        QTemporaryDir dir;
        for (const char *name : {"a.mp3", "b.mp3", "c.mp3"})
            test::writeBytes(dir.filePath(name), "x");
        QVERIFY(show(dir.path()));
        QItemSelectionModel *selection = m_view->listView()->selectionModel();
        // Makes b.mp3 both current and the only selected item.
        selection->setCurrentIndex(rowOf(*m_view, "b.mp3"), QItemSelectionModel::ClearAndSelect);
        // Created after the first load, so it counts only loads caused by the changes below.
        QSignalSpy loaded(m_view.get(), &FolderView::loaded);
        // "0 new.mp3" is named to come before the others, so b.mp3's row number changes; focus and
        // selection must follow the file, not the row.
        test::writeBytes(dir.filePath("0 new.mp3"), "x");
        QFile::remove(dir.filePath("c.mp3"));
        QTRY_VERIFY_WITH_TIMEOUT(
            rowOf(*m_view, "0 new.mp3").isValid() && !rowOf(*m_view, "c.mp3").isValid(), kTimeout);
        QCOMPARE(m_view->focusedItemPath(), dir.filePath("b.mp3"));
        QCOMPARE(selection->selectedIndexes().value(0).data().toString(), QString("b.mp3"));
        QCOMPARE(loaded.count(), 0); // not a new page
    }

    // The extension is matched without regard to case, and a bare "jpg" with no dot is not a
    // picture name.
    void picturesAreKnownByTheirName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        QTest::newRow("jpg") << "a.jpg" << true;
        QTest::newRow("capitals") << "A.PNG" << true;
        QTest::newRow("song") << "a.mp3" << false;
        QTest::newRow("no extension") << "jpg" << false;
    }
    void picturesAreKnownByTheirName()
    {
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QCOMPARE(FolderViewThumbnails::isPictureName(name), picture);
    }
};

QTEST_MAIN(TestFolderView)
#include "tst_folderview.moc"
