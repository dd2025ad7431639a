/*
 * Builds the fixed-size window that names and comments a new bookmark list, and keeps its two text
 * boxes in step with LinkListSaveForm. Each edit goes to the form first, and the box is rewritten
 * whenever the form holds a different text. OK hands the links given at construction to the form
 * and closes only if the form accepts them; cancel closes at once without touching the form.
 */
#include "browser/ui/LinkListSaveDialog.h"

#include "browser/LinkTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QLineEdit>

namespace kaede {

namespace texts = browserTexts::links;
using namespace DialogPieces;

namespace {
// Both labels built in build() take these two sizes, so OK and cancel always look alike.
constexpr qreal kPressedSize = 16;
constexpr qreal kReleasedSize = 12;
} // namespace

LinkListSaveDialog::LinkListSaveDialog(BookmarkListSink &sink, Services &services,
                                       QList<LinkCollection::Link> links, QWidget *parent)
    : QDialog(parent), m_form(sink, services), m_links(std::move(links))
{
    build();
    connectControls();
}

void LinkListSaveDialog::build()
{
    setObjectName(QStringLiteral("Fブックマーク集登録"));
    setWindowTitle(texts::saveCaption());
    setModal(true);
    // Every placeTwips call below uses the same twips units as this size: each box starts at 240
    // and is 5520 wide, so it ends at 5760 and leaves a 240 margin before the 6000 edge.
    setFixedSize(Twips::toPixels(6000), Twips::toPixels(2040));

    // The box opens with the form's current name, not an empty text.
    m_name = new QLineEdit(m_form.name(), this);
    m_name->setObjectName(QStringLiteral("Text1"));
    setPointSize(m_name, 11.25);
    placeTwips(m_name, 240, 180, 5520, 420);

    m_comment = new QLineEdit(m_form.comment(), this);
    m_comment->setObjectName(QStringLiteral("Text2"));
    setPointSize(m_comment, 11.25);
    placeTwips(m_comment, 240, 720, 5520, 420);

    // Cancel spans 2160 to 3960, where OK begins; OK then ends at 5760, level with the right edge
    // of the boxes.
    m_cancel =
        buttonLabel(QStringLiteral("Command2"), texts::cancel(), kPressedSize, kReleasedSize, this);
    placeTwips(m_cancel, 2160, 1380, 1800, 480);
    m_ok = buttonLabel(QStringLiteral("Command1"), texts::ok(), kPressedSize, kReleasedSize, this);
    placeTwips(m_ok, 3960, 1380, 1800, 480);
}

void LinkListSaveDialog::connectControls()
{
    // Setting a box's text from the form fires textChanged again, which passes the form's own
    // value back to it; once box and form agree, the comparison ends that round trip.
    const auto keepInForm = [this](QLineEdit *box, void (LinkListSaveForm::*set)(const QString &),
                                   QString (LinkListSaveForm::*get)() const) {
        connect(box, &QLineEdit::textChanged, this, [this, box, set, get](const QString &text) {
            (m_form.*set)(text);
            if (box->text() != (m_form.*get)())
                box->setText((m_form.*get)());
        });
    };
    keepInForm(m_name, &LinkListSaveForm::setName, &LinkListSaveForm::name);
    keepInForm(m_comment, &LinkListSaveForm::setComment, &LinkListSaveForm::comment);
    connect(m_cancel, &ButtonLabel::released, this, &QDialog::reject);
    connect(m_ok, &ButtonLabel::released, this, [this] {
        // When the form refuses, the window stays open with both boxes unchanged.
        if (m_form.accept(m_links))
            accept();
    });
}

} // namespace kaede
