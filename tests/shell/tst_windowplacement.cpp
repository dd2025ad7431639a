#include "shell/WindowPlacement.h"

#include <QTest>

#include <climits>

using namespace kaede;

// A restored window stays on the available area of its screen, usable and no larger than it.
class TestWindowPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void staysOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        // The available area: a screen of 1920 x 1080 with a panel of 40 at the top.
        QTest::newRow("fits") << QPoint(47, 131) << QSize(850, 571) << QRect(47, 131, 850, 571);
        QTest::newRow("largest values")
            << QPoint(INT_MAX, INT_MAX) << QSize(INT_MAX, INT_MAX) << QRect(0, 40, 1920, 1040);
        QTest::newRow("zero size") << QPoint(0, 0) << QSize(0, 0) << QRect(0, 40, 200, 150);
        QTest::newRow("negative size") << QPoint(-1, -1) << QSize(-1, -1) << QRect(0, 40, 200, 150);
        QTest::newRow("smallest values")
            << QPoint(INT_MIN, INT_MIN) << QSize(INT_MIN, INT_MIN) << QRect(0, 40, 200, 150);
        QTest::newRow("off the right and bottom edges")
            << QPoint(1800, 1000) << QSize(400, 300) << QRect(1520, 780, 400, 300);
        QTest::newRow("wider than the screen")
            << QPoint(100, 100) << QSize(5000, 300) << QRect(0, 100, 1920, 300);
    }

    void staysOnTheScreen()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::clamped(topLeft, size, QRect(0, 40, 1920, 1040), QSize(200, 150)),
                 placed);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
