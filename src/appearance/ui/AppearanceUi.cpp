/*
 * Wires the colour widgets to the appearance model. A right click picks an element and pops up the
 * menu; the chosen item opens either the colour chooser or the code dialog, both modal; the list
 * font dialog opens on a later turn of the event loop. This object is a child of the main window.
 */
#include "appearance/ui/AppearanceUi.h"

#include "appearance/Appearance.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/ColourCodeDialog.h"
#include "appearance/ui/ColourFontBlock.h"
#include "appearance/ui/ColourMenu.h"
#include "appearance/ui/ColourSchemeView.h"
#include "appearance/ui/ListFontDialog.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

namespace kaede {

AppearanceUi::AppearanceUi(Appearance &appearance, Services &services, QWidget *mainWindow)
    : QObject(mainWindow), m_appearance(appearance), m_services(services), m_mainWindow(mainWindow),
      m_view(new ColourSchemeView(appearance.scheme(), mainWindow)),
      m_block(new ColourFontBlock(mainWindow)), m_menu(new ColourMenu(mainWindow))
{
    connect(m_menu, &ColourMenu::chosen, this, &AppearanceUi::runItem);
}

void AppearanceUi::showColourMenu(int baseSlot)
{
    // The pick is stored even when the menu then offers nothing, so targetSlot always works from
    // the last element clicked.
    m_appearance.setting().pick(baseSlot);
    // When prepare reports false, no menu pops up.
    if (!m_menu->prepare(baseSlot))
        return;
    m_menu->menu()->popup(QCursor::pos());
}

void AppearanceUi::runItem(ColourSetting::Item item)
{
    if (ColourSetting::opensChooser(item))
        chooseColour(item);
    else
        typeColourCode(item);
}

void AppearanceUi::chooseColour(ColourSetting::Item item)
{
    ColourSetting &setting = m_appearance.setting();
    // The chooser gets a copy, so the kept custom colours change only when it is accepted, through
    // chooserAccepted.
    ColourSetting::CustomColours customs = setting.customColours();
    if (const std::optional<QColor> colour = ColourChooser::choose(m_mainWindow, customs))
        setting.chooserAccepted(item, *colour, customs);
}

void AppearanceUi::typeColourCode(ColourSetting::Item item)
{
    // The target slot is resolved from the last pick before the dialog opens, and exec() blocks
    // until it closes.
    ColourCodeDialog dialog(m_appearance.scheme(), m_appearance.setting().targetSlot(item),
                            m_services, m_mainWindow);
    dialog.exec();
}

void AppearanceUi::openListFontDialogLater(QWidget *songCollectionWindow, QWidget *bookmarkWindow)
{
    // QPointer becomes null if its window is deleted before the deferred call runs, which targetOf
    // then sees.
    QPointer<QWidget> songs = songCollectionWindow;
    QPointer<QWidget> bookmarks = bookmarkWindow;
    // A zero delay runs the lambda once control returns to the event loop; with this as context,
    // the call is dropped if this object is destroyed first.
    QTimer::singleShot(0, this, [songs, bookmarks] {
        QWidget *target = ListFontDialog::targetOf(songs, bookmarks);
        if (!target)
            return;
        ListFontDialog dialog(target);
        dialog.exec();
    });
}

} // namespace kaede
