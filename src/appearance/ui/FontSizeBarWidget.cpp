/*
 * Draws the indicator line from an end point kept in twips and reports left presses in twips.
 * Pixels are used only while painting and reading the mouse.
 */
#include "appearance/ui/FontSizeBarWidget.h"

#include "appearance/FontSizeBar.h"
#include "widgets/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kaede {

FontSizeBarWidget::FontSizeBarWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture4"));
    setAutoFillBackground(true);
}

void FontSizeBarWidget::setLineEnd(double twips)
{
    // An unchanged value skips the repaint.
    if (twips == m_lineEnd)
        return;
    m_lineEnd = twips;
    update();
}

void FontSizeBarWidget::paintEvent(QPaintEvent *)
{
    // The end is truncated to whole twips before conversion; zero or less draws nothing.
    const int end = Twips::toPixels(static_cast<int>(m_lineEnd));
    if (end <= 0)
        return;
    QPainter painter(this);
    // At least one pixel thick, even when 15 twips rounds down to none.
    const int thickness = std::max(1, Twips::toPixels(15));
    painter.fillRect(0, Twips::toPixels(FontSizeBar::kLineY), end, thickness,
                     palette().color(QPalette::WindowText));
}

void FontSizeBarWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressedAt(Twips::fromPixels(static_cast<int>(event->position().x())));
    // The base handler still runs, so the press is handled as usual after the signal.
    QWidget::mousePressEvent(event);
}

} // namespace kaede
