#pragma once

#include "appearance/ColourSetting.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace kaede {

class Appearance;
class ColourFontBlock;
class ColourMenu;
class ColourSchemeView;
struct Services;

// The appearance's widgets in the main window: the scheme shown on the window, the colour and
// font block of the settings pane, the pop-up menu "色設定" with the colour chooser and the
// colour-code dialog behind its items, and the list font dialog of the collection windows.
class AppearanceUi : public QObject {
    Q_OBJECT
public:
    AppearanceUi(Appearance &appearance, Services &services, QWidget *mainWindow);

    ColourFontBlock *block() const { return m_block; }
    ColourSchemeView &view() { return *m_view; }
    ColourMenu &colourMenu() { return *m_menu; }

    // A right click in colour mode on the element with this base slot: the menu of what it
    // offers, at the pointer; nothing when it offers nothing.
    void showColourMenu(int baseSlot);
    // The chooser or the colour-code dialog for an item of the menu, for the element picked last.
    void runItem(ColourSetting::Item item);

    // "フォント設定" of a collection window: the list font dialog over the song-list collection
    // window when it is shown, else over the bookmark collection window; after the menu closed.
    void openListFontDialogLater(QWidget *songCollectionWindow, QWidget *bookmarkWindow);

private:
    void chooseColour(ColourSetting::Item item);
    void typeColourCode(ColourSetting::Item item);

    Appearance &m_appearance;
    Services &m_services;
    QWidget *m_mainWindow;
    ColourSchemeView *m_view;
    ColourFontBlock *m_block;
    ColourMenu *m_menu;
};

} // namespace kaede
