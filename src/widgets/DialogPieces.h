#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace kaede {

class ButtonLabel;

// What the program's dialogs share: labels used as buttons, twips geometry, the place where a
// dialog opens and where it puts the mouse pointer.
namespace DialogPieces {

// A label button with its pressed and released font sizes, named for findChild.
ButtonLabel *buttonLabel(const QString &objectName, const QString &text, qreal pressed,
                         qreal released, QWidget *parent);
// Places a child in twips, relative to its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);
// The font size the design gives list and text boxes.
void setPointSize(QWidget *widget, qreal points);
// The window's top-left corner, where the dialogs of the main window open.
void moveToTopLeftOf(QWidget *dialog, const QWidget *anchor);
// Opens `dialog` there, application-modal, in front and active, without waiting for it to close.
void showModallyAt(QWidget *dialog, const QWidget *anchor);

// Where the pointer goes, in screen pixels, for a dialog that opens at the main window's
// top-left corner: the centre of `controlTwips` (inside the dialog), allowing for the borders and
// the title bar the main window has, from its outer geometry and inner size in twips.
QPoint pointerTarget(const QRect &mainOuterTwips, const QSize &mainInnerTwips,
                     const QRect &controlTwips, int twipsPerPixel);
// The same, measured from the main window as it is now.
QPoint pointerTarget(const QWidget *mainWindow, const QRect &controlTwips);

} // namespace DialogPieces

} // namespace kaede
