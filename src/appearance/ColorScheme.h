#pragma once

#include "appearance/ColourSlotTable.h"
#include "settings/LineFile.h"

#include <QObject>
#include <QStringList>

#include <array>

namespace kaede {

// The colour scheme of the main window: 110 slots, each the text of a colour value as it was last
// set (a decimal from the colour chooser or the file, or what the user typed), and the colour its
// elements show now. The elements are built in the default colours; applying takes every slot
// whose text is a colour and leaves the elements of any other slot as they are.
class ColorScheme : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = ColourSlotTable::kSlotCount;

    ColorScheme();

    QString text(int slot) const;
    // The value the elements of the slot show: what the file keeps for slots 0 to 91.
    qint32 shownValue(int slot) const;

    // A slot takes a text exactly as given and the scheme is applied.
    void setSlotText(int slot, const QString &text);
    // Every slot to its default, applied.
    void resetToDefaults();
    // The lines of "色設定.txt" into the slots, applied. False when the file is missing or short
    // (its first or last line empty): the defaults are in force then and are to be written.
    bool load(const LineFile &file);
    // Slots 0 to 91 as the decimal value they show, the others as stored. A stored text that is
    // no colour or empty (a damaged file) is written as what it shows: an empty line would make
    // the next start throw every colour away, a word would stop nothing but stay wrong.
    LineFile toFile() const;

    // Converts every slot; reports `applied` once.
    void apply();

    static QStringList defaultTexts();

Q_SIGNALS:
    void applied();

private:
    QStringList m_texts;
    std::array<qint32, kSlotCount> m_shown{};
};

} // namespace kaede
