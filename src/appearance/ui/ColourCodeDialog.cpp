/*
 * A modal dialog for typing an element's colour as a code. It owns a ColourCodeForm built from the
 * scheme and slot, and its widgets only mirror and drive that form. Typing hands the text to the
 * form and writes back whatever the form kept. Paste, preview and OK ask the form to act, then
 * showForm redraws the code box and the sample from it. On showing, the dialog moves to the main
 * window's top-left corner and the pointer moves onto the code box.
 */
#include "appearance/ui/ColourCodeDialog.h"

#include "appearance/AppearanceTexts.h"
#include "appearance/ColourValue.h"
#include "appearance/ui/ColourSchemeView.h"
#include "platform/Services.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace kaede {

namespace {

// Design geometry in twips.
const QSize kClientSize(3795, 1350);
const QRect kCodeBox(240, 120, 2775, 270);
const QRect kSample(0, 480, 975, 255);
const QRect kCopy(1560, 480, 495, 255);
const QRect kPaste(2880, 480, 495, 255);
const QRect kPreview(0, 840, 735, 255);
const QRect kCancel(1200, 840, 1335, 255);
const QRect kOk(2760, 840, 735, 255);
// Point sizes handed to each ButtonLabel for its pressed and released states.
constexpr qreal kPressedSize = 16;
constexpr qreal kReleasedSize = 10;
const QColor kBackground(0x40, 0x40, 0x40);

// Writing that stays readable on any sample colour.
QColor inkOn(const QColor &background)
{
    // Lightness must be above one half for black ink: grey 0x40 (lightness about 0.25) gets white,
    // and pure yellow (exactly 0.5) also gets white.
    return background.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

ColourCodeDialog::ColourCodeDialog(ColorScheme &scheme, int slot, Services &services,
                                   QWidget *mainWindow)
    : QDialog(mainWindow), m_form(scheme, slot, services), m_services(services),
      m_mainWindow(mainWindow)
{
    // The order matters: connectLabels and showForm both dereference widget pointers that stay
    // null until build has run.
    build();
    connectLabels();
    showForm();
}

void ColourCodeDialog::build()
{
    using namespace appearanceTexts;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(codeDialogCaption());
    setModal(true);
    // The twips design size becomes a fixed pixel size, so the dialog cannot be resized.
    setFixedSize(Twips::toPixels(kClientSize.width()), Twips::toPixels(kClientSize.height()));
    QPalette look = palette();
    look.setColor(QPalette::Window, kBackground);
    look.setColor(QPalette::WindowText, Qt::white);
    setPalette(look);
    // Without auto-fill, the dark Window colour set in the palette would not be painted behind the
    // children.
    setAutoFillBackground(true);

    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("Text1"));
    Twips::place(m_code, kCodeBox);
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("Label2"));
    // Auto-fill lets the sample's Window colour, set in showForm, show behind its code.
    m_sample->setAutoFillBackground(true);
    m_sample->setAlignment(Qt::AlignCenter);
    Twips::place(m_sample, kSample);
    m_copy = addLabel(QStringLiteral("コピーラベル"), copyLabel(), kCopy);
    m_paste = addLabel(QStringLiteral("貼りラベル"), pasteLabel(), kPaste);
    m_preview = addLabel(QStringLiteral("反映ボタン"), previewLabel(), kPreview);
    m_cancel = addLabel(QStringLiteral("キャンセルボタン"), cancelLabel(), kCancel);
    m_ok = addLabel(QStringLiteral("OKボタン"), okLabel(), kOk);
}

ButtonLabel *ColourCodeDialog::addLabel(const QString &name, const QString &caption,
                                        const QRect &twips)
{
    ButtonLabel *label =
        DialogPieces::buttonLabel(name, caption, kPressedSize, kReleasedSize, this);
    label->setPointSize(kReleasedSize);
    label->setAlignment(Qt::AlignCenter);
    Twips::place(label, twips);
    return label;
}

void ColourCodeDialog::connectLabels()
{
    // The form may refuse or reshape the typed text; the box is then reset to the form's text.
    // That emits textChanged again, and the round ends once the form keeps the text it is given.
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.setText(text);
        if (m_form.text() != text)
            m_code->setText(m_form.text());
    });
    connect(m_copy, &ButtonLabel::released, this, [this] { m_form.copy(); });
    connect(m_paste, &ButtonLabel::released, this, [this] {
        // Paste and preview can change the form's text and sample, so both are redrawn afterwards.
        m_form.paste();
        showForm();
    });
    connect(m_preview, &ButtonLabel::released, this, [this] {
        m_form.preview();
        showForm();
    });
    // Cancel rejects straight away and leaves the form untouched.
    connect(m_cancel, &ButtonLabel::released, this, &QDialog::reject);
    connect(m_ok, &ButtonLabel::released, this, [this] {
        // The result is taken before redrawing, so the box and sample show the form's state even
        // when it refuses; a refusal keeps the dialog open.
        const bool done = m_form.confirm();
        showForm();
        if (done)
            accept();
    });
}

void ColourCodeDialog::showForm()
{
    // Comparing first avoids a setText that would fire textChanged and pass the same text back
    // into the form.
    if (m_code->text() != m_form.text())
        m_code->setText(m_form.text());
    // The colour is resolved with the same desktop palette ColourSchemeView uses, so desktop-based
    // values look the same here as on the window.
    const QColor sample =
        ColourValue::toColor(m_form.sampleValue(), ColourSchemeView::desktopPalette());
    QPalette look = m_sample->palette();
    look.setColor(QPalette::Window, sample);
    look.setColor(QPalette::WindowText, inkOn(sample));
    m_sample->setPalette(look);
    // The caption comes from sampleCode, not from the edited text, so it keeps showing the
    // element's code while the box changes.
    m_sample->setText(m_form.sampleCode());
}

void ColourCodeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    DialogPieces::moveToTopLeftOf(this, m_mainWindow);
    // The pointer target is worked out from the main window and the code box's design rectangle.
    m_services.pointer.moveTo(DialogPieces::pointerTarget(m_mainWindow, kCodeBox));
}

} // namespace kaede
