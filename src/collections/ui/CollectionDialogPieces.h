#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

class QDialog;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kaede {

// What the dialogs of the two collection windows share: the name dialogs' boxes and buttons, and
// the move dialogs' text, list of destinations and buttons.
namespace CollectionDialogPieces {

struct NameBoxes {
    QLineEdit *name = nullptr;
    QLineEdit *comment = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

// The name and comment boxes over OK and キャンセル, in a dialog of the shared fixed size, its own
// colours and `caption`; it goes when it closes.
NameBoxes addNameBoxes(QDialog *dialog, const QString &caption, const QString &name,
                       const QString &comment, qreal points);

// Line breaks typed or pasted into a box are taken out at once: the form takes the text, and the
// box shows it again as the form keeps it.
template <typename Form>
void keepOneLine(QLineEdit *box, Form &form, void (Form::*set)(const QString &),
                 QString (Form::*get)() const)
{
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box, &form, set, get](const QString &text) {
                         (form.*set)(text);
                         const QString clean = (form.*get)();
                         if (clean != text)
                             box->setText(clean);
                     });
}

struct MoveButtons {
    QPushButton *move = nullptr;
    QPushButton *copy = nullptr;
    QPushButton *cancel = nullptr;
};

// The read-only text of what is on its way.
QPlainTextEdit *addMovedText(QDialog *dialog, const QString &text);
// The lists to choose from, one at a time.
QListWidget *addDestinations(QDialog *dialog, const QStringList &names);
// 移動, コピー and キャンセル, none of them pressed by Enter; the dialog places them.
MoveButtons addMoveButtons(QDialog *dialog);

} // namespace CollectionDialogPieces

} // namespace kaede
