#pragma once

#include <QString>

namespace kaede {

class ColorScheme;
struct Services;

// The colour-code dialog "色指定" without its window: the code box, the sample with the code the
// slot showed when the dialog opened, copy, paste, the preview and OK.
class ColourCodeForm {
public:
    ColourCodeForm(ColorScheme &scheme, int slot, Services &services);

    int slot() const { return m_slot; }
    QString text() const { return m_text; }
    // Every change of the box loses its line breaks.
    void setText(const QString &text);

    // The sample: the code the slot showed at opening, and the value its background shows.
    QString sampleCode() const { return m_sampleCode; }
    qint32 sampleValue() const { return m_sampleValue; }

    void copy();
    void paste();
    // "反映": the sample shows the typed colour; a text that is no colour is put back to the
    // sample's code, without a word.
    void preview();
    // "OK": true when the dialog closes. An empty box beeps; a text that is no colour is refused
    // with a message and put back to the sample's code; a colour goes into the slot as typed and
    // the scheme is applied.
    bool confirm();

private:
    ColorScheme &m_scheme;
    int m_slot;
    Services &m_services;
    QString m_text;
    QString m_sampleCode;
    qint32 m_sampleValue;
};

} // namespace kaede
