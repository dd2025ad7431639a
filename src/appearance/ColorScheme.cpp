/*
 * Keeps each slot's text beside the value it shows, and recomputes the shown values from the texts
 * on every change, emitting applied once per pass. load and toFile convert between the slots and
 * the lines of the settings file, with defaults standing in for a file that is missing or short.
 */
#include "appearance/ColorScheme.h"

#include "appearance/ColourValue.h"

namespace kaede {

ColorScheme::ColorScheme() : m_texts(defaultTexts())
{
    // The defaults are parsed here instead of through apply(), so construction emits no signal; a
    // default that parses to no colour shows 0.
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_shown[slot] = ColourValue::parseColour(m_texts[slot]).value_or(0);
}

QStringList ColorScheme::defaultTexts()
{
    QStringList texts;
    for (int slot = 0; slot < kSlotCount; ++slot)
        texts.append(ColourSlotTable::defaultText(slot));
    return texts;
}

QString ColorScheme::text(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_texts[slot] : QString();
}

qint32 ColorScheme::shownValue(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_shown[slot] : 0;
}

void ColorScheme::setSlotText(int slot, const QString &text)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    m_texts[slot] = text;
    apply();
}

void ColorScheme::resetToDefaults()
{
    m_texts = defaultTexts();
    apply();
}

bool ColorScheme::load(const LineFile &file)
{
    // Only the first and last lines are checked, so a file with a gap inside still loads; apply()
    // keeps the default shown value for each empty line.
    if (file.cell(0).isEmpty() || file.cell(kSlotCount - 1).isEmpty()) {
        resetToDefaults();
        return false;
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        m_texts[slot] = file.cell(slot);
    apply();
    return true;
}

LineFile ColorScheme::toFile() const
{
    QStringList lines;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Worked: slot 95 holding "&HFFFFFF" is written as typed, while slot 11 holding
        // "&H8000000B" is written as the value it shows, -2147483637.
        const bool stored = slot >= ColourSlotTable::kFirstStoredSlot;
        if (stored && ColourValue::parseColour(m_texts[slot]))
            lines.append(m_texts[slot]);
        else
            lines.append(ColourValue::toText(m_shown[slot]));
    }
    LineFile file;
    file.setContent(lines);
    return file;
}

void ColorScheme::apply()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // A text that is no colour leaves that slot's shown value as it was.
        if (const std::optional<qint32> value = ColourValue::parseColour(m_texts[slot]))
            m_shown[slot] = *value;
    }
    Q_EMIT applied();
}

} // namespace kaede
