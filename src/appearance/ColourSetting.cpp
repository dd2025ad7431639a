/*
 * Maps menu items to slots relative to the element picked by the last right click, and turns an
 * accepted chooser colour into a decimal text for the scheme. The static helpers read only the
 * slot table.
 */
#include "appearance/ColourSetting.h"

#include "appearance/ColorScheme.h"
#include "appearance/ColourSlotTable.h"
#include "appearance/ColourValue.h"

namespace kaede {

ColourSetting::ColourSetting(ColorScheme &scheme) : m_scheme(scheme)
{
    // Sixteen black entries until the first accepted chooser replaces them.
    m_customColours.fill(QColor(Qt::black));
}

QList<ColourSetting::Item> ColourSetting::offeredItems(int baseSlot)
{
    const ColourSlotTable::Row *row = ColourSlotTable::rowAt(baseSlot);
    if (!row)
        return {};
    QList<Item> items;
    // Worked: slot 84's row has menu B only, so it offers the two background items; slot 0's row
    // has B and T and offers four.
    if (row->menu & ColourSlotTable::Background)
        items << BackgroundByChooser << BackgroundByCode;
    if (row->menu & ColourSlotTable::Text)
        items << TextByChooser << TextByCode;
    if (row->menu & ColourSlotTable::Line)
        items << LineByChooser << LineByCode;
    return items;
}

bool ColourSetting::opensChooser(Item item)
{
    return item == BackgroundByChooser || item == TextByChooser || item == GroundByChooser ||
           item == LineByChooser;
}

int ColourSetting::targetSlot(Item item, int baseSlot)
{
    switch (item) {
    case BackgroundByChooser:
    case BackgroundByCode:
        return baseSlot;
    case GroundByChooser:
    case GroundByCode:
        return ColourSlotTable::kGroundSlot;
    case TextByChooser:
    case TextByCode:
    case LineByChooser:
    case LineByCode:
    case ItemCount:
        break;
    }
    // Text and line items both take the slot after the base; for Picture4 at slot 20 the line
    // items set slot 21.
    return baseSlot + 1;
}

void ColourSetting::chooserAccepted(Item item, const QColor &colour,
                                    const CustomColours &customColours)
{
    m_customColours = customColours;
    // The colour is stored as its 0x00BBGGRR decimal, so pure red becomes "255".
    m_scheme.setSlotText(targetSlot(item), ColourValue::toText(ColourValue::fromColor(colour)));
}

} // namespace kaede
