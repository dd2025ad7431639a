/*
 * Converts between twips (1440 per inch) and pixels, using the primary screen's logical dpi. Each
 * figure is rounded to the nearest integer on its own. A rectangle converted as left and width can
 * therefore end a pixel away from its right edge converted directly.
 */
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace kaede::Twips {
namespace {

double logicalDpi()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Without a GUI application or a primary screen, the conversions use 96 dpi.
    if (app && QGuiApplication::primaryScreen())
        return QGuiApplication::primaryScreen()->logicalDotsPerInch();
    return 96.0;
}

} // namespace

int perPixel()
{
    // 96 dpi gives 15 twips per pixel, 120 dpi gives 12 and 144 dpi gives 10.
    return static_cast<int>(std::lround(1440.0 / logicalDpi()));
}

int toPixels(int twips)
{
    // 1500 twips at 96 dpi: 1500 * 96 / 1440 = 100 px.
    return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0));
}

int fromPixels(int pixels)
{
    // 100 px at 96 dpi: 100 * 1440 / 96 = 1500 twips.
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi()));
}

QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

QRect toPixels(const QRect &twips)
{
    return toPixels(twips.left(), twips.top(), twips.width(), twips.height());
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    // A very small window can give negative sizes; such a step is skipped.
    if (width < 0 || height < 0)
        return;
    widget->setGeometry(toPixels(left, top, width, height));
}

void place(QWidget *widget, const QRect &twips)
{
    place(widget, twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace kaede::Twips
