#pragma once

#include <QString>

namespace kaede::commonTexts {

// The caption of every message box and of the main window.
inline QString programTitle()
{
    return QStringLiteral("Kaede");
}

} // namespace kaede::commonTexts
