#pragma once

#include <QList>
#include <QString>

namespace kaede {

// Which element of the main window each of the 110 colour slots colours, and how: the one table
// the scheme, its defaults, the colour menu and the widgets that show the colours all read.
// Elements are named by their object names; copies of an element in the three panes are listed
// one by one ("再生ボタン_0", "_1", "_2").
class ColourSlotTable {
public:
    static constexpr int kSlotCount = 110;
    // Slots from here on are written to the file as they were typed.
    static constexpr int kFirstStoredSlot = 92;
    // The strips that hold the player buttons: their colour is offered by no menu item.
    static constexpr int kGroundSlot = 24;

    enum class Property { Background, Text, Line };
    enum Menu { NoMenu = 0, Background = 1, Text = 2, Line = 4 };

    // One element and the first slot it takes; where the element has two colours, the second
    // slot is `baseSlot + 1`.
    struct Row {
        int baseSlot;
        // Background and, when `second` is not Background, the second colour of each.
        QList<QString> elements;
        // Elements that take only the background slot ("Form1" takes slot 10).
        QList<QString> alsoBackground;
        // Property::Background when the row has one slot only.
        Property second;
        int menu;
        QString defaults[2];

        int slotCount() const { return second == Property::Background ? 1 : 2; }
    };

    struct Target {
        QString element;
        Property property;
    };

    static const QList<Row> &rows();
    // The row whose slots hold `slot`; null when there is none (slot out of range).
    static const Row *rowOf(int slot);
    // The row whose base slot is `baseSlot`; null when `baseSlot` is no element's base slot.
    static const Row *rowAt(int baseSlot);
    // What the slot colours: every element and the property of each.
    static QList<Target> targets(int slot);
    static QString defaultText(int slot);
};

} // namespace kaede
