#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace kaede {

// The pop-up menus of the song-list, browser, search, all-panes and settings tabs ("リストタブ",
// "ウエブ検索", "検索ボタン", "全部", "設定ボタン"). They report what was chosen; the main window
// acts.
class TabMenus : public QObject {
    Q_OBJECT
public:
    explicit TabMenus(QWidget *parent);

    QMenu *songListTabMenu() const { return m_songListTab; }
    QMenu *browserTabMenu() const { return m_browserTab; }
    QMenu *searchTabMenu() const { return m_searchTab; }
    QMenu *settingsTabMenu() const { return m_settingsTab; }
    QMenu *allPanesTabMenu() const { return m_allPanesTab; }
    // The browser tab's items of the bookmark collection.
    QAction *saveRegistrationListItem() const { return m_saveRegistrationList; }
    QAction *bookmarkCollectionItem() const { return m_bookmarkCollection; }

Q_SIGNALS:
    void saveSongListChosen();
    void openSongCollectionChosen();
    void clearSongListChosen();
    void saveRegistrationListChosen();
    void bookmarkCollectionChosen();
    void editRegistrationListChosen();
    void resetRegistrationListChosen();
    void pageSourceSettingsChosen();
    // The text the search window proposes this once: 0 the selected song ... 4 nothing.
    void searchProposalChosen(int proposal);
    void timerSettingsChosen();
    void songListOnlyMaximizedChosen();
    void browserOnlyMaximizedChosen();

private:
    QMenu *m_songListTab;
    QMenu *m_browserTab;
    QMenu *m_searchTab;
    QMenu *m_settingsTab;
    QMenu *m_allPanesTab;
    QAction *m_saveRegistrationList;
    QAction *m_bookmarkCollection;
};

} // namespace kaede
