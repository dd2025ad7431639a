/*
 * Builds the fixed-size window that confirms the name of a new entry and whether it goes to the
 * registration list, the bookmarks or both, over RegisterPageForm. Every edit and tick goes
 * straight into the form; paste fills the text from the clipboard through the form. OK and cancel
 * both ask the form for a RegisterChoice, which is kept for choice() and decides whether the
 * window closes accepted or rejected. When the window is shown, the pointer is moved onto OK.
 */
#include "browser/ui/RegisterPageDialog.h"

#include "browser/RegistrationTexts.h"
#include "platform/Services.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kaede {

namespace rtexts = browserTexts::registration;
using namespace DialogPieces;

namespace {
// Every label built in build() takes these two sizes.
constexpr qreal kPressedSize = 16;
constexpr qreal kReleasedSize = 11;
} // namespace

RegisterPageDialog::RegisterPageDialog(SettingsFolder &settings, const Services &services,
                                       const QString &proposedName, QWidget *parent)
    : QDialog(parent), m_form(settings, proposedName), m_services(services)
{
    build();
    connectControls();
}

void RegisterPageDialog::build()
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(rtexts::registerPage::caption());
    setModal(true);
    // The controls are placed in the same twips: the text box runs from 240 to 6480, leaving 405
    // before the 6885 edge.
    setFixedSize(Twips::toPixels(6885), Twips::toPixels(3135));

    auto *heading = new QLabel(rtexts::registerPage::heading(), this);
    heading->setObjectName(QStringLiteral("Label4"));
    placeTwips(heading, 240, 120, 3000, 300);

    // The box opens with the form's text, so the proposed name can be confirmed as it is.
    m_text = new QLineEdit(m_form.text(), this);
    m_text->setObjectName(QStringLiteral("Text1"));
    setPointSize(m_text, 11.25);
    placeTwips(m_text, 240, 480, 6240, 420);

    m_toList = new QCheckBox(rtexts::registerPage::toRegistrationList(), this);
    m_toList->setObjectName(QStringLiteral("Check1"));
    // Both switches start from the form's values before their handlers are connected, so setting
    // them writes nothing back.
    m_toList->setChecked(m_form.toRegistrationList());
    placeTwips(m_toList, 240, 1080, 3600, 300);

    m_toBookmarks = new QCheckBox(rtexts::registerPage::toBookmarks(), this);
    m_toBookmarks->setObjectName(QStringLiteral("Check2"));
    m_toBookmarks->setChecked(m_form.toBookmarks());
    placeTwips(m_toBookmarks, 240, 1440, 3600, 300);

    m_paste =
        buttonLabel(QStringLiteral("Label1"), rtexts::paste(), kPressedSize, kReleasedSize, this);
    placeTwips(m_paste, 4320, 1080, 1800, 420);
    m_cancel =
        buttonLabel(QStringLiteral("Label2"), rtexts::cancel(), kPressedSize, kReleasedSize, this);
    placeTwips(m_cancel, 2400, 2160, 1800, 480);
    m_ok = buttonLabel(QStringLiteral("Label3"), rtexts::ok(), kPressedSize, kReleasedSize, this);
    placeTwips(m_ok, 4440, 2160, 1800, 480);
}

void RegisterPageDialog::connectControls()
{
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.setText(text);
        // If the form keeps a different text, the box shows that text; the repeated signal then
        // finds both equal and stops.
        if (m_text->text() != m_form.text())
            m_text->setText(m_form.text());
    });
    connect(m_toList, &QCheckBox::toggled, this,
            [this](bool ticked) { m_form.setToRegistrationList(ticked); });
    connect(m_toBookmarks, &QCheckBox::toggled, this,
            [this](bool ticked) { m_form.setToBookmarks(ticked); });
    connect(m_paste, &ButtonLabel::released, this, [this] {
        m_form.paste(m_services.clipboard);
        // Setting the box's text fires textChanged, which passes the same text to the form again.
        m_text->setText(m_form.text());
    });
    // The form builds the answer for both buttons, and finish() closes the window the way that
    // answer says.
    connect(m_cancel, &ButtonLabel::released, this, [this] { finish(m_form.cancel()); });
    connect(m_ok, &ButtonLabel::released, this, [this] { finish(m_form.accept()); });
}

void RegisterPageDialog::finish(const RegisterChoice &choice)
{
    // The answer is stored before the window closes, so choice() holds it once exec() returns; any
    // answer marked cancelled closes the window as rejected, even one that came from OK.
    m_choice = choice;
    if (choice.cancelled)
        reject();
    else
        accept();
}

// The pointer goes onto OK, so confirming the proposed name is one click.
void RegisterPageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base class has shown the window, so OK's position on screen is known.
    m_services.pointer.moveTo(m_ok->mapToGlobal(m_ok->rect().center()));
}

} // namespace kaede
