#include "shell/ui/TabMenus.h"

#include "shell/ShellTexts.h"

#include <QMenu>

namespace kaede {

TabMenus::TabMenus(QWidget *parent)
    : QObject(parent), m_songListTab(new QMenu(texts::songListTabMenuCaption(), parent)),
      m_browserTab(new QMenu(texts::browserTabMenuCaption(), parent))
{
    m_songListTab->setObjectName(QStringLiteral("リストタブ"));
    m_songListTab->addAction(texts::clearSongListItem(), this, &TabMenus::clearSongListChosen);

    m_browserTab->setObjectName(QStringLiteral("ウエブ検索"));
    m_browserTab->addAction(texts::editRegistrationListItem(), this,
                            &TabMenus::editRegistrationListChosen);
    m_browserTab->addAction(texts::resetRegistrationListItem(), this,
                            &TabMenus::resetRegistrationListChosen);
    m_browserTab->addAction(texts::pageSourceSettingsItem(), this,
                            &TabMenus::pageSourceSettingsChosen);
}

} // namespace kaede
