#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace kaede::Twips {

// Geometry is kept in twips (1440 per logical inch), as in the settings files.
// 96 logical dpi gives 15 twips per pixel.
int perPixel();
int toPixels(int twips);
int fromPixels(int pixels);
QRect toPixels(int left, int top, int width, int height);
QRect toPixels(const QRect &twips);
// Places a child widget at a geometry given in twips.
void place(QWidget *widget, int left, int top, int width, int height);
void place(QWidget *widget, const QRect &twips);

} // namespace kaede::Twips
