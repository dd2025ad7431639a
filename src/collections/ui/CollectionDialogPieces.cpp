/*
 * Builds the widgets that the collection dialogs share, each one parented to the dialog it is
 * given, so they go when that dialog is deleted. The name boxes and their buttons are placed here,
 * at fixed twip places in a dialog of fixed size. The move pieces are only created here, and the
 * dialog that uses them places them.
 */
#include "collections/ui/CollectionDialogPieces.h"

#include "collections/CollectionsTexts.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kaede::CollectionDialogPieces {

namespace texts = collectionsTexts;
using DialogPieces::placeTwips;

NameBoxes addNameBoxes(QDialog *dialog, const QString &caption, const QString &name,
                       const QString &comment, qreal points)
{
    dialog->setWindowTitle(caption);
    // The dialog frees itself when it closes, so a pointer to it must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    // Fixed at 6120 by 2280 twips. Boxes at left 240 and 5640 wide end at 5880, which leaves 240
    // on the right; cancel, from 4200 and 1680 wide, ends at the same 5880.
    dialog->setFixedSize(Twips::toPixels(6120), Twips::toPixels(2280));

    NameBoxes boxes;
    boxes.name = new QLineEdit(name, dialog);
    boxes.name->setObjectName(QStringLiteral("Text1"));
    boxes.comment = new QLineEdit(comment, dialog);
    boxes.comment->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit *box : {boxes.name, boxes.comment})
        DialogPieces::setPointSize(box, points);
    placeTwips(boxes.name, 240, 240, 5640, 420);
    placeTwips(boxes.comment, 240, 780, 5640, 420);

    boxes.ok = new QPushButton(texts::ok(), dialog);
    boxes.ok->setObjectName(QStringLiteral("Command1"));
    boxes.cancel = new QPushButton(texts::cancel(), dialog);
    boxes.cancel->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *button : {boxes.ok, boxes.cancel})
        button->setAutoDefault(false);
    placeTwips(boxes.ok, 2520, 1440, 1500, 450);
    placeTwips(boxes.cancel, 4200, 1440, 1680, 450);
    return boxes;
}

QPlainTextEdit *addMovedText(QDialog *dialog, const QString &text)
{
    auto *box = new QPlainTextEdit(text, dialog);
    box->setObjectName(QStringLiteral("Text1"));
    box->setReadOnly(true);
    return box;
}

QListWidget *addDestinations(QDialog *dialog, const QStringList &names)
{
    auto *list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("List1"));
    // One destination at a time, which is the single row the move form is given.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform sizes let long lists fill without measuring each row.
    list->setUniformItemSizes(true);
    list->addItems(names);
    return list;
}

MoveButtons addMoveButtons(QDialog *dialog)
{
    MoveButtons buttons;
    buttons.move = new QPushButton(texts::moveButton(), dialog);
    buttons.move->setObjectName(QStringLiteral("移動ボタン"));
    buttons.copy = new QPushButton(texts::copyButton(), dialog);
    buttons.copy->setObjectName(QStringLiteral("コピーボタン"));
    buttons.cancel = new QPushButton(texts::cancel(), dialog);
    buttons.cancel->setObjectName(QStringLiteral("キャンセルボタン"));
    for (QPushButton *button : {buttons.move, buttons.copy, buttons.cancel})
        button->setAutoDefault(false);
    return buttons;
}

} // namespace kaede::CollectionDialogPieces
