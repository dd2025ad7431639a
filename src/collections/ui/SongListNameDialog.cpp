/*
 * Builds the song list name dialog from the shared name boxes and hands every edit and
 * confirmation to its own copy of the form. The constructor builds the widgets, ties both boxes to
 * the form, then filters the OK button's mouse events so that pressing a button on it, not a full
 * click, confirms. Enter confirms as a left press would. The dialog accepts only when the form's
 * confirm answers Close; otherwise it stays open for another try.
 */
#include "collections/ui/SongListNameDialog.h"

#include "collections/ui/CollectionDialogPieces.h"
#include "widgets/DialogPieces.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kaede {

using namespace CollectionDialogPieces;

SongListNameDialog::SongListNameDialog(const SongListNameForm &form, QWidget *parent)
    : QDialog(parent), m_form(form)
{
    build();
    // The boxes exist only once build has run, so the ties must come after it.
    keepOneLine(m_name, m_form, &SongListNameForm::setName, &SongListNameForm::name);
    keepOneLine(m_comment, m_form, &SongListNameForm::setComment, &SongListNameForm::comment);
    // The filter sees the button's own presses before QPushButton can turn them into a click.
    m_ok->installEventFilter(this);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SongListNameDialog::build()
{
    setObjectName(QStringLiteral("F選曲登録"));
    const NameBoxes boxes =
        addNameBoxes(this, m_form.caption(), m_form.name(), m_form.comment(), 11);
    m_name = boxes.name;
    m_comment = boxes.comment;
    m_ok = boxes.ok;
    m_cancel = boxes.cancel;
}

void SongListNameDialog::showModallyAt(QWidget *mainWindow)
{
    DialogPieces::showModallyAt(this, mainWindow);
    m_name->setFocus();
}

void SongListNameDialog::confirm(bool leftButton)
{
    if (m_form.confirm(leftButton) == SongListNameForm::Outcome::Close)
        accept();
}

bool SongListNameDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ok && event->type() == QEvent::MouseButtonPress) {
        // A press of any other button passes false to the form; returning true keeps the button
        // from handling the press itself.
        confirm(static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton);
        return true;
    }
    // Release and double click are swallowed too, so no click follows the press that has already
    // confirmed.
    if (watched == m_ok && (event->type() == QEvent::MouseButtonRelease ||
                            event->type() == QEvent::MouseButtonDblClick))
        return true;
    return QDialog::eventFilter(watched, event);
}

void SongListNameDialog::keyPressEvent(QKeyEvent *event)
{
    // Both Return and the keypad's Enter confirm as a left press, instead of going to QDialog's
    // default-button handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kaede
