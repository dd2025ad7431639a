#pragma once

#include <QString>
#include <QStringList>

namespace kaede {

class EmbedSettings;
class LastRunFile;
class RegistrationList;
class SettingsFolder;

// The rules of the page source settings window: eight boxes of header and footer HTML, the
// scroll bar box, the players switch, the preview and what OK stores.
class PageSourceForm {
public:
    static constexpr int kBoxCount = 8;

    // The boxes and the scroll bar box start from the last-run values.
    PageSourceForm(LastRunFile &lastRun, EmbedSettings &embed, RegistrationList &list,
                   SettingsFolder &settings);

    QStringList boxes() const { return m_boxes; }
    QString box(int index) const { return m_boxes.value(index); }
    // A box holds one line: CR LF pairs are removed as they come in.
    void setBox(int index, const QString &text);
    void resetBoxes();
    static QStringList resetPieces(const QString &programFolder);

    bool hideScrollBars() const { return m_hideScrollBars; }
    void setHideScrollBars(bool hide) { m_hideScrollBars = hide; }
    // Empty or unreadable counts as ticked.
    static bool scrollBarsHidden(const QString &storedValue);

    bool playersOn() const;
    // The players switch is written to "NT.txt" at once.
    void setPlayersOn(bool on);

    // Writes the preview page from the boxes as they stand; false when the write failed.
    bool writePreview();
    QString previewPath() const;

    // OK: the scroll bar box and the boxes become the last-run values, the page is regenerated
    // and "前回.txt" is written.
    void accept();

private:
    LastRunFile &m_lastRun;
    EmbedSettings &m_embed;
    RegistrationList &m_list;
    SettingsFolder &m_settings;
    QStringList m_boxes;
    bool m_hideScrollBars = true;
};

} // namespace kaede
