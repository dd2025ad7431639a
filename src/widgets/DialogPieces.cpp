/*
 * Holds helpers the dialogs share: building a label button, placing children in twips, opening a
 * dialog at the main window's top-left corner, and working out where the pointer should go inside
 * it. The pointer arithmetic is done in twips and converted to pixels once, at the end. The
 * overload that takes a widget measures the main window in pixels, converts those figures to twips
 * and hands them to the arithmetic one.
 */
#include "widgets/DialogPieces.h"

#include "widgets/ButtonLabel.h"
#include "widgets/Twips.h"

#include <QWidget>
#include <cmath>

namespace kaede::DialogPieces {

ButtonLabel *buttonLabel(const QString &objectName, const QString &text, qreal pressed,
                         qreal released, QWidget *parent)
{
    auto *label = new ButtonLabel(text, parent);
    label->setObjectName(objectName);
    label->setPressSizes(pressed, released);
    // The label starts at the released size. A released size of 0 leaves the font alone, because
    // `ButtonLabel::setPointSize` skips sizes that are not positive.
    label->setPointSize(released);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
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
    // Without an anchor the dialog stays where it already is.
    if (anchor)
        dialog->move(anchor->frameGeometry().topLeft());
}

void showModallyAt(QWidget *dialog, const QWidget *anchor)
{
    moveToTopLeftOf(dialog, anchor);
    // Modality is set before `show`. Because `show` does not wait, the caller returns at once
    // while the dialog blocks input to the other windows.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

QPoint pointerTarget(const QRect &mainOuterTwips, const QSize &mainInnerTwips,
                     const QRect &controlTwips, int twipsPerPixel)
{
    // The width difference is taken as the left and right borders together, so half of it is one
    // border. The height difference holds the title bar and both borders. Example: outer
    // 12000x9000 twips at (1500,1500), inner 11880x8400, gives border 120 and titleAndBorders 600.
    const double border = mainOuterTwips.width() - mainInnerTwips.width();
    const double titleAndBorders = mainOuterTwips.height() - mainInnerTwips.height();
    const double x =
        mainOuterTwips.x() + controlTwips.x() + controlTwips.width() / 2.0 + border / 2.0;
    // Subtracting one half-border leaves the title bar and the top border. With a control at
    // (300,600) sized 1200x450, and the example above, x = 1500+300+600+60 = 2460 and y =
    // 1500+600+225+600-60 = 2865.
    const double y = mainOuterTwips.y() + controlTwips.y() + controlTwips.height() / 2.0 +
                     titleAndBorders - border / 2.0;
    // The conversion rounds once, at the end. At 15 twips per pixel the example gives (164,191).
    return QPoint(static_cast<int>(std::lround(x / twipsPerPixel)),
                  static_cast<int>(std::lround(y / twipsPerPixel)));
}

QPoint pointerTarget(const QWidget *mainWindow, const QRect &controlTwips)
{
    const QRect outer = mainWindow->frameGeometry();
    // `frameGeometry` includes the window frame, while `width()` and `height()` give only the
    // inner area. Their difference is what the arithmetic overload reads as borders and title bar.
    const QRect outerTwips(Twips::fromPixels(outer.x()), Twips::fromPixels(outer.y()),
                           Twips::fromPixels(outer.width()), Twips::fromPixels(outer.height()));
    const QSize innerTwips(Twips::fromPixels(mainWindow->width()),
                           Twips::fromPixels(mainWindow->height()));
    return pointerTarget(outerTwips, innerTwips, controlTwips, Twips::perPixel());
}

} // namespace kaede::DialogPieces
