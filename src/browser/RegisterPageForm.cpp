/*
 * Keeps the register dialog's one-line name and its two remembered boxes, and turns OK into a
 * choice.
 */
#include "browser/RegisterPageForm.h"

#include "platform/Services.h"

namespace kaede {

RegisterPageForm::RegisterPageForm(SettingsFolder &settings, const QString &proposedName)
    : m_settings(settings), m_conditions(RegistrationConditions::load(settings))
{
    setText(proposedName);
}

QString RegisterPageForm::withoutLineBreaks(const QString &text)
{
    QString line = text;
    // Only CR LF pairs go: a, CR LF, b becomes ab, while a lone LF stays.
    return line.remove(QStringLiteral("\r\n"));
}

void RegisterPageForm::setText(const QString &text)
{
    m_text = withoutLineBreaks(text);
}

void RegisterPageForm::paste(const Clipboard &clipboard)
{
    setText(clipboard.text());
}

RegisterChoice RegisterPageForm::accept()
{
    // With no box ticked the conditions are not saved.
    if (!m_conditions.toRegistrationList && !m_conditions.toBookmarks)
        return cancel();
    m_conditions.save(m_settings);
    return {false, m_conditions.toRegistrationList, m_conditions.toBookmarks, m_text};
}

} // namespace kaede
