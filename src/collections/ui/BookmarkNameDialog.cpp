#include "collections/ui/BookmarkNameDialog.h"

#include "collections/CollectionsTexts.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kaede {

namespace texts = collectionsTexts;
using namespace DialogPieces;

BookmarkNameDialog::BookmarkNameDialog(const BookmarkNameForm &form, QWidget *parent)
    : QDialog(parent), m_form(form)
{
    build();
    keepOneLine(m_name, &BookmarkNameForm::setName, &BookmarkNameForm::name);
    keepOneLine(m_comment, &BookmarkNameForm::setComment, &BookmarkNameForm::comment);
    connect(m_ok, &QPushButton::clicked, this, &BookmarkNameDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BookmarkNameDialog::build()
{
    setObjectName(QStringLiteral("Fブックマーク集登録"));
    setWindowTitle(m_form.caption());
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    setFixedSize(Twips::toPixels(6120), Twips::toPixels(2280));

    m_name = new QLineEdit(m_form.name(), this);
    m_name->setObjectName(QStringLiteral("Text1"));
    m_comment = new QLineEdit(m_form.comment(), this);
    m_comment->setObjectName(QStringLiteral("Text2"));
    m_comment->setVisible(m_form.hasComment());
    for (QLineEdit *box : {m_name, m_comment})
        setPointSize(box, 11.25);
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
void BookmarkNameDialog::keepOneLine(QLineEdit *box, void (BookmarkNameForm::*set)(const QString &),
                                     QString (BookmarkNameForm::*get)() const)
{
    connect(box, &QLineEdit::textChanged, this, [this, box, set, get](const QString &text) {
        (m_form.*set)(text);
        const QString clean = (m_form.*get)();
        if (clean != text)
            box->setText(clean);
    });
}

void BookmarkNameDialog::showModallyAt(QWidget *mainWindow)
{
    moveToTopLeftOf(this, mainWindow);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    m_name->setFocus();
}

void BookmarkNameDialog::confirm()
{
    if (m_form.confirm() == BookmarkNameForm::Outcome::Close)
        accept();
}

void BookmarkNameDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kaede
