#pragma once

#include <QColor>
#include <QList>

#include <array>

namespace kaede {

class ColorScheme;

// Colour setting while the program runs: the items of the pop-up menu "色設定" and the slot each
// sets, the element last right-clicked in colour mode, and the 16 custom colours of the colour
// chooser (kept for the run only, black at start).
class ColourSetting {
public:
    // The items of the pop-up menu, in menu order.
    enum Item {
        BackgroundByChooser,
        BackgroundByCode,
        TextByChooser,
        TextByCode,
        GroundByChooser,
        GroundByCode,
        LineByChooser,
        LineByCode,
        ItemCount
    };
    static constexpr int kCustomColourCount = 16;
    using CustomColours = std::array<QColor, kCustomColourCount>;

    explicit ColourSetting(ColorScheme &scheme);

    // The items the menu shows for an element: background, text and line items as its row of the
    // slot table says, each chooser item with the code item below it. The ground items are wired
    // but never offered; an element without a row gets none.
    static QList<Item> offeredItems(int baseSlot);
    static bool opensChooser(Item item);
    static int targetSlot(Item item, int baseSlot);

    // A right click in colour mode picked the element with this base slot.
    void pick(int baseSlot) { m_baseSlot = baseSlot; }
    int pickedBaseSlot() const { return m_baseSlot; }
    int targetSlot(Item item) const { return targetSlot(item, m_baseSlot); }

    const CustomColours &customColours() const { return m_customColours; }
    // The chooser was confirmed: its custom colours are kept and the item's slot takes the
    // decimal text of the colour. A cancelled chooser calls nothing.
    void chooserAccepted(Item item, const QColor &colour, const CustomColours &customColours);

private:
    ColorScheme &m_scheme;
    int m_baseSlot = -1;
    CustomColours m_customColours;
};

} // namespace kaede
