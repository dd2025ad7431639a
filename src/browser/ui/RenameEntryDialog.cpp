/*
 * Shows one entry's text in a line edit, with paste, キャンセル and OK label buttons at fixed twips
 * positions. OK hands the index and the text to the editor's rename and then closes; キャンセル closes
 * without touching the list. The editor and the services are held by reference, so both must
 * outlive the window.
 */
#include "browser/ui/RenameEntryDialog.h"

#include "browser/RegistrationListEditor.h"
#include "browser/RegistrationTexts.h"
#include "platform/Services.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace kaede {

namespace rtexts = browserTexts::registration;
using namespace DialogPieces;

namespace {
constexpr qreal kPressedSize = 16;
constexpr qreal kReleasedSize = 11;
} // namespace

RenameEntryDialog::RenameEntryDialog(RegistrationListEditor &editor, int index, const QString &line,
                                     const Services &services, QWidget *parent)
    : QDialog(parent), m_editor(editor), m_index(index), m_services(services)
{
    build(line);
    connect(m_paste, &ButtonLabel::released, this,
            [this] { m_text->setText(m_services.clipboard.text()); });
    connect(m_cancel, &ButtonLabel::released, this, &QDialog::reject);
    connect(m_ok, &ButtonLabel::released, this, [this] {
        // The rename happens before the window closes. The text goes as it stands, without
        // trimming here.
        m_editor.rename(m_index, m_text->text());
        accept();
    });
}

void RenameEntryDialog::build(const QString &line)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(rtexts::order::rename());
    setModal(true);
    // Fixed size, so the positions set once in build never need to be placed again.
    setFixedSize(Twips::toPixels(6630), Twips::toPixels(3840));

    auto *heading = new QLabel(rtexts::order::rename(), this);
    heading->setObjectName(QStringLiteral("Label4"));
    placeTwips(heading, 240, 240, 3000, 300);

    m_text = new QLineEdit(line, this);
    m_text->setObjectName(QStringLiteral("Text1"));
    setPointSize(m_text, 11.25);
    placeTwips(m_text, 240, 720, 6000, 420);

    m_paste =
        buttonLabel(QStringLiteral("Label1"), rtexts::paste(), kPressedSize, kReleasedSize, this);
    placeTwips(m_paste, 240, 1440, 1800, 480);
    m_cancel =
        buttonLabel(QStringLiteral("Label2"), rtexts::cancel(), kPressedSize, kReleasedSize, this);
    placeTwips(m_cancel, 2400, 2520, 1800, 480);
    m_ok = buttonLabel(QStringLiteral("Label3"), rtexts::ok(), kPressedSize, kReleasedSize, this);
    placeTwips(m_ok, 4440, 2520, 1800, 480);
}

} // namespace kaede
