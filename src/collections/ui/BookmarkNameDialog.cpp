/*
 * Shows a copy of a BookmarkNameForm in a small dialog with name and comment boxes from the shared
 * pieces. Each edit goes to the form through keepOneLine, and OK or Return asks the form to
 * confirm; the dialog closes only when the form answers Close.
 */
#include "collections/ui/BookmarkNameDialog.h"

#include "collections/ui/CollectionDialogPieces.h"
#include "widgets/DialogPieces.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kaede {

using namespace CollectionDialogPieces;

BookmarkNameDialog::BookmarkNameDialog(const BookmarkNameForm &form, QWidget *parent)
    : QDialog(parent), m_form(form)
{
    build();
    keepOneLine(m_name, m_form, &BookmarkNameForm::setName, &BookmarkNameForm::name);
    keepOneLine(m_comment, m_form, &BookmarkNameForm::setComment, &BookmarkNameForm::comment);
    connect(m_ok, &QPushButton::clicked, this, &BookmarkNameDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BookmarkNameDialog::build()
{
    setObjectName(QStringLiteral("Fブックマーク集登録"));
    // 11.25 is the point size of both boxes.
    const NameBoxes boxes =
        addNameBoxes(this, m_form.caption(), m_form.name(), m_form.comment(), 11.25);
    m_name = boxes.name;
    m_comment = boxes.comment;
    // The comment box is always built and only hidden, so commentBox() is never null once the
    // dialog exists.
    m_comment->setVisible(m_form.hasComment());
    m_ok = boxes.ok;
    m_cancel = boxes.cancel;
}

void BookmarkNameDialog::showModallyAt(QWidget *mainWindow)
{
    DialogPieces::showModallyAt(this, mainWindow);
    // Focus is set after showing, so typing starts in the name box.
    m_name->setFocus();
}

void BookmarkNameDialog::confirm()
{
    // Any other outcome leaves the dialog open with what was typed.
    if (m_form.confirm() == BookmarkNameForm::Outcome::Close)
        accept();
}

void BookmarkNameDialog::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter go to confirm and are not passed on, so QDialog's default-button handling
    // never sees them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kaede
