#pragma once

#include <QPoint>
#include <QRect>

namespace kaede::Twips {

// Geometry is kept in twips (1440 per logical inch), as in the settings files.
// 96 logical dpi gives 15 twips per pixel.
int perPixel();
int toPixels(int twips);
int fromPixels(int pixels);
QRect toPixels(int left, int top, int width, int height);

} // namespace kaede::Twips
