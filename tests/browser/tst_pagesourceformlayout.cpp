// The layout of the page source settings window at its design size and as it is resized.
#include "browser/PageSourceFormLayout.h"

#include <QTest>

using namespace kaede;

// Checks the rectangles that places() gives for a window size, at the design size and at larger
// sizes.
class PageSourceFormLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePreviewTakesWhatIsLeft()
    {
        const PageSourceFormLayout::Places p = PageSourceFormLayout::places(8730, 5415);
        // At 8730 by 5415 the preview is 4815 by 3495.
        QCOMPARE(p.preview.size(), QSize(8730 - 3915, 5415 - 1920));
        // QRect::bottom is the last row inside, so bottom() + 1 is the first row below and the gap
        // between rows is 100.
        QCOMPARE(p.hideScrollBars.top(), p.preview.bottom() + 1 + 100);
        QCOMPARE(p.tryIt.top(), p.hideScrollBars.top());
        QCOMPARE(p.tryIt.left(), p.preview.width() - p.tryIt.width() + 100);
        QCOMPARE(p.playersOn.top(), p.hideScrollBars.bottom() + 1 + 100);
        QCOMPARE(p.ok.top(), p.playersOn.bottom() + 1 + 100);
        // The OK button's right side is 300 inside the window's width.
        QCOMPARE(p.ok.left(), 8730 - p.ok.width() - 300);
        QCOMPARE(p.cancel.left(), p.ok.left() - p.ok.width() - 300);
        QCOMPARE(p.defaults.left(), p.cancel.left() - p.cancel.width() - 200);
        // The boxes begin 200 to the right of the preview.
        QCOMPARE(p.boxes.first().left(), p.preview.right() + 1 + 200);
        QCOMPARE(p.listMark.left(), p.boxes.first().left() + 200);
    }

    void nothingOverlapsAndAllFits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design") << QSize(8730, 5415);
        QTest::newRow("wide") << QSize(14000, 6000);
        QTest::newRow("tall") << QSize(9000, 12000);
    }

    // Each rectangle, the boxes included, must lie inside the window and meet none listed before
    // it; the message gives the indexes that failed.
    void nothingOverlapsAndAllFits()
    {
        QFETCH(QSize, size);
        const PageSourceFormLayout::Places p =
            PageSourceFormLayout::places(size.width(), size.height());
        QList<QRect> all = {p.preview,       p.hideScrollBars, p.tryIt,  p.playersOn, p.folderView,
                            p.playerDetails, p.defaults,       p.cancel, p.ok,        p.listMark};
        all += p.boxes;
        const QRect window(QPoint(0, 0), size);
        for (int i = 0; i < all.size(); ++i) {
            QVERIFY2(window.contains(all[i]), qPrintable(QString::number(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!all[i].intersects(all[j]),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
    }
};

QTEST_GUILESS_MAIN(PageSourceFormLayoutTest)
#include "tst_pagesourceformlayout.moc"
