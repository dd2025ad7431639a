/*
 * Holds the dialog's box text and a sample fixed at opening. preview and confirm both parse the
 * box, but only confirm writes to the scheme, through setSlotText, which applies it.
 */
#include "appearance/ColourCodeForm.h"

#include "appearance/AppearanceTexts.h"
#include "appearance/ColorScheme.h"
#include "appearance/ColourValue.h"
#include "platform/Services.h"

namespace kaede {

ColourCodeForm::ColourCodeForm(ColorScheme &scheme, int slot, Services &services)
    : m_scheme(scheme), m_slot(slot), m_services(services), m_sampleValue(scheme.shownValue(slot))
{
    m_sampleCode = ColourValue::toText(m_sampleValue);
    m_text = m_sampleCode;
}

void ColourCodeForm::setText(const QString &text)
{
    m_text = text;
    // Only CR LF pairs are removed; a lone CR or LF stays in the text.
    m_text.remove(QStringLiteral("\r\n"));
}

void ColourCodeForm::copy()
{
    m_services.clipboard.setText(m_text);
}

void ColourCodeForm::paste()
{
    setText(m_services.clipboard.text());
}

void ColourCodeForm::preview()
{
    if (const std::optional<qint32> value = ColourValue::parseColour(m_text))
        m_sampleValue = *value;
    else
        m_text = m_sampleCode;
}

bool ColourCodeForm::confirm()
{
    // Empty is checked first so that it beeps instead of showing the message.
    if (m_text.isEmpty()) {
        m_services.beeper.beep();
        return false;
    }
    if (!ColourValue::parseColour(m_text)) {
        m_services.prompter.message(appearanceTexts::notAColourCode());
        m_text = m_sampleCode;
        return false;
    }
    m_scheme.setSlotText(m_slot, m_text);
    return true;
}

} // namespace kaede
