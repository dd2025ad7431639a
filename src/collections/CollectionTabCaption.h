#pragma once

#include <QObject>
#include <QString>

namespace kaede {

class SettingsFolder;

// The caption of the main window's collection tab, "曲リスト集" or "栞リスト集", which tells which
// collection window the tab opens. "曲栞.txt" keeps it; only the song collection writes it, so
// after a restart the tab reads "曲リスト集" again.
class CollectionTabCaption : public QObject {
    Q_OBJECT
public:
    explicit CollectionTabCaption(SettingsFolder &settings, QObject *parent = nullptr);

    QString caption() const { return m_caption; }
    bool opensSongCollection() const;

    // Start-up: an empty file gives "曲リスト集", written.
    void load();
    // The song collection window opens: its caption, written.
    void setSongCollection();
    // The bookmark collection window opens: its caption, not written.
    void setBookmarkCollection();

Q_SIGNALS:
    void captionChanged(const QString &caption);

private:
    void setCaption(const QString &caption);
    void save();

    SettingsFolder &m_settings;
    QString m_caption;
};

} // namespace kaede
