/*
 * A pop-up menu with one action per ColourSetting item, in item order, each emitting chosen with
 * its item. prepare hides the items the right-clicked slot does not offer before the menu opens.
 */
#include "appearance/ui/ColourMenu.h"

#include "appearance/AppearanceTexts.h"

#include <QMenu>

namespace kaede {

ColourMenu::ColourMenu(QWidget *window) : QObject(window), m_menu(new QMenu(window))
{
    using namespace appearanceTexts;
    m_menu->setObjectName(colourMenuCaption());
    m_menu->setTitle(colourMenuCaption());
    // The order must match the Item enumeration, because index i becomes Item(i) below.
    const QString captions[ColourSetting::ItemCount] = {
        backgroundByChooser(), backgroundByCode(), textByChooser(), textByCode(),
        groundByChooser(),     groundByCode(),     lineByChooser(), lineByCode()};
    for (int i = 0; i < ColourSetting::ItemCount; ++i) {
        const auto item = ColourSetting::Item(i);
        QAction *action = m_menu->addAction(captions[i]);
        action->setObjectName(captions[i]);
        connect(action, &QAction::triggered, this, [this, item] { Q_EMIT chosen(item); });
        m_actions[i] = action;
    }
}

bool ColourMenu::prepare(int baseSlot)
{
    const QList<ColourSetting::Item> offered = ColourSetting::offeredItems(baseSlot);
    for (int i = 0; i < ColourSetting::ItemCount; ++i)
        m_actions[i]->setVisible(offered.contains(ColourSetting::Item(i)));
    // An empty offer returns false, so the caller never opens a menu with every item hidden.
    return !offered.isEmpty();
}

} // namespace kaede
