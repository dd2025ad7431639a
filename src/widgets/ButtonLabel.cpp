#include "widgets/ButtonLabel.h"

#include <QMouseEvent>

namespace kaede {

// Captions may come from outside (a page's title, a file name): they are shown as written, never
// as markup.
ButtonLabel::ButtonLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void ButtonLabel::setPressSizes(qreal pressed, qreal released)
{
    m_pressedSize = pressed;
    m_releasedSize = released;
}

void ButtonLabel::setPointSize(qreal size)
{
    if (size <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(size);
    setFont(f);
}

void ButtonLabel::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (event->button() == Qt::LeftButton) {
        setPointSize(m_pressedSize);
        Q_EMIT pressed();
    } else if (event->button() == Qt::RightButton) {
        Q_EMIT rightPressed();
    }
}

void ButtonLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (event->button() == Qt::LeftButton) {
        setPointSize(m_releasedSize);
        Q_EMIT released();
    } else if (event->button() == Qt::RightButton) {
        Q_EMIT rightReleased();
    }
}

void ButtonLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    // A double click is also a press; keep the pressed look consistent.
    mousePressEvent(event);
}

} // namespace kaede
