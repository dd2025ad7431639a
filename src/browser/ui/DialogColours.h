#pragma once

#include <QString>
#include <QWidget>

namespace kaede {

// The windows of the web search and the patrol open over the main window, whose white-on-black
// style would reach their labels and boxes: they keep the desktop's dark text on light ground.
inline void useDialogColours(QWidget *dialog)
{
    dialog->setStyleSheet(QStringLiteral("QLabel { color: black; }"
                                         "QLineEdit, QListWidget { background: white; "
                                         "color: black; }"));
}

} // namespace kaede
