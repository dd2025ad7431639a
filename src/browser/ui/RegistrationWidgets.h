#pragma once

#include <QString>

class QWidget;

namespace kaede {

class ButtonLabel;

// Small helpers the registration windows share: labels used as buttons and twips geometry.
namespace RegistrationWidgets {

// A label button with its pressed and released font sizes, named for findChild.
ButtonLabel *buttonLabel(const QString &objectName, const QString &text, qreal pressed,
                         qreal released, QWidget *parent);
// Places a child in twips, relative to its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
// The font size the design gives list and text boxes.
void setPointSize(QWidget *widget, qreal points);
// The window's top-left corner, where the dialogs of the main window open.
void moveToTopLeftOf(QWidget *dialog, const QWidget *anchor);

} // namespace RegistrationWidgets

} // namespace kaede
