#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace kaede {

// The pop-up menus of the song-list and browser tabs ("リストタブ", "ウエブ検索"), with the items
// whose windows exist. They report what was chosen; the main window acts.
class TabMenus : public QObject {
    Q_OBJECT
public:
    explicit TabMenus(QWidget *parent);

    QMenu *songListTabMenu() const { return m_songListTab; }
    QMenu *browserTabMenu() const { return m_browserTab; }

Q_SIGNALS:
    void clearSongListChosen();
    void editRegistrationListChosen();
    void resetRegistrationListChosen();
    void pageSourceSettingsChosen();

private:
    QMenu *m_songListTab;
    QMenu *m_browserTab;
};

} // namespace kaede
