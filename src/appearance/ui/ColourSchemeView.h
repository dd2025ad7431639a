#pragma once

#include "appearance/ColourSlotTable.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

namespace kaede {

class ColorScheme;

// Shows the colour scheme on the main window: each slot's colour goes to the property the slot
// table names, on the elements of the window found by their object names, whenever the scheme is
// applied. Backgrounds and text colours become the elements' palettes (the base and text of text
// and list boxes), the line of a bar is its text colour. The palettes stop at the window's edge:
// dialogs and message boxes opened over it keep their own colours.
class ColourSchemeView : public QObject {
    Q_OBJECT
public:
    ColourSchemeView(const ColorScheme &scheme, QWidget *window);

    // Every element from the scheme as it is now.
    void showScheme();

    // What the scheme's desktop colours are taken from.
    static QPalette desktopPalette();

private:
    struct Element {
        QWidget *widget = nullptr;
        int backgroundSlot = -1;
        int secondSlot = -1;
        ColourSlotTable::Property second = ColourSlotTable::Property::Background;
    };
    QList<Element> collectElements() const;
    void colour(const Element &element, const QPalette &desktop) const;

    const ColorScheme &m_scheme;
    QPointer<QWidget> m_window;
};

} // namespace kaede
