#include "appearance/ui/ColourSchemeView.h"

#include "appearance/ColorScheme.h"
#include "appearance/ColourValue.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QWidget>

namespace kaede {

namespace {

using Property = ColourSlotTable::Property;

// Text boxes and lists colour their writing area, not the window behind it.
bool hasTextArea(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget);
}

QPalette::ColorRole roleOf(const QWidget *widget, Property property)
{
    if (property == Property::Background)
        return hasTextArea(widget) ? QPalette::Base : QPalette::Window;
    return hasTextArea(widget) ? QPalette::Text : QPalette::WindowText;
}

// The roles an element paints a property with: check boxes fill with the button colour and
// write in the button text colour, labels use the window's.
QList<QPalette::ColorRole> rolesOf(const QWidget *widget, Property property)
{
    const QPalette::ColorRole role = roleOf(widget, property);
    const QPalette::ColorRole own =
        property == Property::Background ? widget->backgroundRole() : widget->foregroundRole();
    if (hasTextArea(widget) || own == role)
        return {role};
    return {role, own};
}

// A disabled element writes in a colour between its text and its background.
QColor dimmed(const QColor &text, const QColor &background)
{
    const auto mix = [](int a, int b) { return b + (a - b) * 2 / 5; };
    return QColor(mix(text.red(), background.red()), mix(text.green(), background.green()),
                  mix(text.blue(), background.blue()));
}

// Writing on the window itself that no slot colours (the song's title, the frames' captions):
// light on the black the window has by design.
const QColor kWindowText(Qt::white);
const QColor kWindowDisabledText(0x70, 0x70, 0x70);

} // namespace

ColourSchemeView::ColourSchemeView(const ColorScheme &scheme, QWidget *window)
    : QObject(window), m_scheme(scheme), m_window(window)
{
    connect(&scheme, &ColorScheme::applied, this, &ColourSchemeView::showScheme);
}

QPalette ColourSchemeView::desktopPalette()
{
    return QApplication::palette();
}

QList<ColourSchemeView::Element> ColourSchemeView::collectElements() const
{
    QHash<QString, QList<QWidget *>> byName;
    byName[m_window->objectName()].append(m_window);
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        // Dialogs owned by the window are its children too; their colours are their own.
        if (widget->window() == m_window && !widget->objectName().isEmpty())
            byName[widget->objectName()].append(widget);
    }
    QHash<QWidget *, Element> elements;
    for (const ColourSlotTable::Row &row : ColourSlotTable::rows()) {
        for (const QString &name : row.elements) {
            for (QWidget *widget : byName.value(name)) {
                Element &element = elements[widget];
                element.widget = widget;
                element.backgroundSlot = row.baseSlot;
                if (row.second != Property::Background) {
                    element.secondSlot = row.baseSlot + 1;
                    element.second = row.second;
                }
            }
        }
        for (const QString &name : row.alsoBackground) {
            for (QWidget *widget : byName.value(name)) {
                Element &element = elements[widget];
                element.widget = widget;
                element.backgroundSlot = row.baseSlot;
            }
        }
    }
    return elements.values();
}

void ColourSchemeView::colour(const Element &element, const QPalette &desktop) const
{
    QWidget *widget = element.widget;
    const QColor background =
        ColourValue::toColor(m_scheme.shownValue(element.backgroundSlot), desktop);
    // Only the roles set here are the element's own; the rest follow what holds it.
    QPalette palette;
    for (const QPalette::ColorRole role : rolesOf(widget, Property::Background))
        palette.setColor(role, background);
    if (widget == m_window) {
        palette.setColor(QPalette::WindowText, kWindowText);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, kWindowDisabledText);
    }
    if (element.secondSlot >= 0) {
        const QColor text = ColourValue::toColor(m_scheme.shownValue(element.secondSlot), desktop);
        for (const QPalette::ColorRole role : rolesOf(widget, element.second)) {
            palette.setColor(role, text);
            palette.setColor(QPalette::Disabled, role, dimmed(text, background));
        }
    }
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

void ColourSchemeView::showScheme()
{
    if (!m_window)
        return;
    const QPalette desktop = desktopPalette();
    for (const Element &element : collectElements())
        colour(element, desktop);
}

} // namespace kaede
