/*
 * Builds and places the widgets of the registration windows: label buttons with two font sizes,
 * twips geometry, fonts, and where a dialog opens.
 */
#include "browser/ui/RegistrationWidgets.h"

#include "widgets/ButtonLabel.h"
#include "widgets/Twips.h"

#include <QWidget>

namespace kaede::RegistrationWidgets {

ButtonLabel *buttonLabel(const QString &objectName, const QString &text, qreal pressed,
                         qreal released, QWidget *parent)
{
    auto *label = new ButtonLabel(text, parent);
    label->setObjectName(objectName);
    label->setPressSizes(pressed, released);
    // The label starts at the released size, the one it shows when it is not pressed.
    label->setPointSize(released);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    // All four values are twips and are converted together into one pixel rectangle.
    widget->setGeometry(Twips::toPixels(left, top, width, height));
}

void setPointSize(QWidget *widget, qreal points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

void moveToTopLeftOf(QWidget *dialog, const QWidget *anchor)
{
    // With no anchor the dialog stays where it is.
    if (anchor)
        dialog->move(anchor->frameGeometry().topLeft());
}

} // namespace kaede::RegistrationWidgets
