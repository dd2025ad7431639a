#pragma once

#include "appearance/ColourSetting.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace kaede {

// The pop-up menu "色設定" with its eight items. Before it opens, it shows the items the element
// right-clicked offers; with none to offer it stays shut.
class ColourMenu : public QObject {
    Q_OBJECT
public:
    explicit ColourMenu(QWidget *window);

    QMenu *menu() const { return m_menu; }
    QAction *action(ColourSetting::Item item) const { return m_actions[item]; }
    // Shows the items of the element with this base slot; false when it has none.
    bool prepare(int baseSlot);

Q_SIGNALS:
    void chosen(kaede::ColourSetting::Item item);

private:
    QMenu *m_menu;
    QAction *m_actions[ColourSetting::ItemCount] = {};
};

} // namespace kaede
