#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kaede {

// Colour setting of the main window. Every element that has colours of its own carries its base
// slot (the slot of its background; the text or line colour is the next one), given when the
// element is built. While colour mode is on, a right press on such an element, or on anything
// inside it that has no slot of its own, asks for the colour menu of that slot instead of doing
// what the element does with a right click: the press, its release and the context menu request
// never reach the element. A press on the inner area of a list counts as a press on the list.
class ColourMode : public QObject {
    Q_OBJECT
public:
    // Watches the elements inside `window` (its own top-level window only).
    explicit ColourMode(QWidget *window);
    ~ColourMode() override;

    static void setBaseSlot(QWidget *element, int slot);
    // -1 when the element has none.
    static int baseSlot(const QWidget *element);
    // The slot of the element a press on `widget` is meant for; -1 when it has none.
    static int slotAt(const QWidget *widget);

    bool isOn() const { return m_on; }
    void setOn(bool on);

Q_SIGNALS:
    void colourMenuRequested(int baseSlot);
    void changed(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isInsideWindow(const QWidget *widget) const;

    QPointer<QWidget> m_window;
    bool m_on = false;
    // The element whose right press was taken: its release and context menu are taken too.
    QPointer<QWidget> m_swallowing;
};

} // namespace kaede
