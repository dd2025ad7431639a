/*
 * Implements colour mode as an event filter installed on the whole application. Each element's
 * slot is stored as a dynamic property. While the mode is on, a right press inside the watched
 * window on an element with a slot, or on a list's inner area, is taken and becomes
 * `colourMenuRequested`. The widget whose press was taken is remembered so that its right release
 * is taken as well. Context-menu events for elements with a slot are taken on their own.
 */
#include "widgets/ColourMode.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kaede {

namespace {

const char kSlotProperty[] = "kaedeColourSlot";

} // namespace

ColourMode::ColourMode(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

ColourMode::~ColourMode()
{
    qApp->removeEventFilter(this);
}

void ColourMode::setBaseSlot(QWidget *element, int slot)
{
    element->setProperty(kSlotProperty, slot);
}

int ColourMode::baseSlot(const QWidget *element)
{
    const QVariant slot = element->property(kSlotProperty);
    // An element that was never given a slot has no property, which gives -1.
    return slot.isValid() ? slot.toInt() : -1;
}

int ColourMode::slotAt(const QWidget *widget)
{
    const int slot = baseSlot(widget);
    if (slot >= 0)
        return slot;
    // A press on the viewport of a scroll area, the inner area of a list, counts for the area
    // itself. A press inside `List1` picks the slot set on `List1`.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget ? baseSlot(area) : -1;
}

void ColourMode::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    // This is dropped on every switch, so a release that comes after the switch is not matched to
    // a press from before it.
    m_swallowing = nullptr;
    Q_EMIT changed(on);
}

bool ColourMode::isInsideWindow(const QWidget *widget) const
{
    return m_window && widget && widget->window() == m_window;
}

bool ColourMode::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The filter sees every object's events. With the mode off, or for objects that are not
    // widgets, everything passes through.
    if (!m_on || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::RightButton ||
            !isInsideWindow(widget))
            return false;
        const int slot = slotAt(widget);
        if (slot < 0)
            return false;
        m_swallowing = widget;
        // A double click is taken like a press, but it does not request the menu a second time.
        if (type == QEvent::MouseButtonPress)
            Q_EMIT colourMenuRequested(slot);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Only the remembered widget loses its right release. It stays remembered until the next
        // taken press or the next mode switch.
        return widget == m_swallowing &&
               static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    case QEvent::ContextMenu:
        return isInsideWindow(widget) && slotAt(widget) >= 0;
    default:
        return false;
    }
}

} // namespace kaede
