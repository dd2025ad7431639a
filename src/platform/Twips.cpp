/*
 * Converts between twips and pixels through the primary screen's logical dpi, which is looked up
 * afresh on every call.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kaede::Twips {
namespace {

double logicalDpi()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Without a GUI application or a primary screen, 96 dpi is used instead, which gives 15 twips
    // per pixel.
    if (app && QGuiApplication::primaryScreen())
        return QGuiApplication::primaryScreen()->logicalDotsPerInch();
    return 96.0;
}

} // namespace

int perPixel()
{
    return static_cast<int>(std::lround(1440.0 / logicalDpi()));
}

int toPixels(int twips)
{
    // This rounds to the nearest pixel: at 96 dpi, 100 twips give 100 × 96 / 1440 = 6.67, so 7
    // pixels.
    return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0));
}

int fromPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels * 1440.0 / logicalDpi()));
}

QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace kaede::Twips
