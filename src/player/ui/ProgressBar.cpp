/*
 * Draws a horizontal line whose length in twips shows how far playback has gone, and turns mouse
 * presses into positions in twips. The controller sets the length through setLineEnd, which
 * repaints only the line's strip, and only when the pixel length changes. Resizes report the new
 * width in twips so the controller can scale the line to it. A right press is passed on as its own
 * signal.
 */
#include "player/ui/ProgressBar.h"

#include "widgets/Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace kaede {

ProgressBar::ProgressBar(const QString &objectName, const QString &lineName, QWidget *parent)
    : QWidget(parent), m_lineName(lineName)
{
    setObjectName(objectName);
    setAutoFillBackground(true);
    setMinimumHeight(Twips::toPixels(kHeight));
}

void ProgressBar::setLineEnd(double twips)
{
    // An equal value returns early, so the frequent poll costs nothing while playback is paused.
    if (twips == m_lineEnd)
        return;
    // Compares pixel lengths, so a change too small to move the line's end by a pixel causes no
    // repaint.
    const int oldPixels = Twips::toPixels(static_cast<int>(m_lineEnd));
    m_lineEnd = twips;
    // Only the strip of the line changes; the poll redraws it ten times a second.
    if (Twips::toPixels(static_cast<int>(twips)) != oldPixels)
        update(0, 0, width(), Twips::toPixels(kLineTop) + 2);
}

double ProgressBar::widthInTwips() const
{
    return Twips::fromPixels(width());
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    // A length of zero or less draws nothing; the background is filled automatically.
    if (m_lineEnd <= 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int y = Twips::toPixels(kLineTop);
    painter.drawLine(0, y, Twips::toPixels(static_cast<int>(m_lineEnd)), y);
}

void ProgressBar::mousePressEvent(QMouseEvent *event)
{
    // The click's x is cut to whole pixels before conversion, so the reported twips value is
    // always a whole-pixel position.
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked(Twips::fromPixels(static_cast<int>(event->position().x())));
    else if (event->button() == Qt::RightButton)
        Q_EMIT rightPressed();
}

void ProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Emitted after the base class handles the event, so width() already holds the new size.
    Q_EMIT widthChanged(widthInTwips());
}

} // namespace kaede
