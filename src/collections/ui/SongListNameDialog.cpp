#include "collections/ui/SongListNameDialog.h"

#include "collections/CollectionsTexts.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kaede {

namespace texts = collectionsTexts;
using namespace DialogPieces;

SongListNameDialog::SongListNameDialog(const SongListNameForm &form, QWidget *parent)
    : QDialog(parent), m_form(form)
{
    build();
    keepOneLine(m_name, &SongListNameForm::setName, &SongListNameForm::name);
    keepOneLine(m_comment, &SongListNameForm::setComment, &SongListNameForm::comment);
    m_ok->installEventFilter(this);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SongListNameDialog::build()
{
    setObjectName(QStringLiteral("F選曲登録"));
    setWindowTitle(m_form.caption());
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    setFixedSize(Twips::toPixels(6120), Twips::toPixels(2280));

    m_name = new QLineEdit(m_form.name(), this);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_comment = new QLineEdit(m_form.comment(), this);
    m_comment->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit *box : {m_name, m_comment})
        setPointSize(box, 11);
    placeTwips(m_name, 240, 240, 5640, 420);
    placeTwips(m_comment, 240, 780, 5640, 420);

    m_ok = new QPushButton(texts::ok(), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_cancel = new QPushButton(texts::cancel(), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *button : {m_ok, m_cancel})
        button->setAutoDefault(false);
    placeTwips(m_ok, 2520, 1440, 1500, 450);
    placeTwips(m_cancel, 4200, 1440, 1680, 450);
}

// Line breaks typed or pasted into a box are taken out at once.
void SongListNameDialog::keepOneLine(QLineEdit *box, void (SongListNameForm::*set)(const QString &),
                                     QString (SongListNameForm::*get)() const)
{
    connect(box, &QLineEdit::textChanged, this, [this, box, set, get](const QString &text) {
        (m_form.*set)(text);
        const QString clean = (m_form.*get)();
        if (clean != text)
            box->setText(clean);
    });
}

void SongListNameDialog::showModallyAt(QWidget *mainWindow)
{
    moveToTopLeftOf(this, mainWindow);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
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
        confirm(static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton);
        return true;
    }
    if (watched == m_ok && (event->type() == QEvent::MouseButtonRelease ||
                            event->type() == QEvent::MouseButtonDblClick))
        return true;
    return QDialog::eventFilter(watched, event);
}

void SongListNameDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kaede
