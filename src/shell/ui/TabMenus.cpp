#include "shell/ui/TabMenus.h"

#include "shell/ShellTexts.h"

#include <QMenu>

namespace kaede {

TabMenus::TabMenus(QWidget *parent)
    : QObject(parent), m_songListTab(new QMenu(shellTexts::songListTabMenuCaption(), parent)),
      m_browserTab(new QMenu(shellTexts::browserTabMenuCaption(), parent))
{
    m_songListTab->setObjectName(QStringLiteral("リストタブ"));
    m_songListTab->addAction(shellTexts::clearSongListItem(), this, &TabMenus::clearSongListChosen);

    m_browserTab->setObjectName(QStringLiteral("ウエブ検索"));
    m_browserTab->addAction(shellTexts::editRegistrationListItem(), this,
                            &TabMenus::editRegistrationListChosen);
    m_browserTab->addAction(shellTexts::resetRegistrationListItem(), this,
                            &TabMenus::resetRegistrationListChosen);
    m_browserTab->addAction(shellTexts::pageSourceSettingsItem(), this,
                            &TabMenus::pageSourceSettingsChosen);
}

} // namespace kaede
