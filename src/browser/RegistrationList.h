#pragma once

#include "browser/PlayerEmbedSettings.h"
#include "browser/RegistrationEntry.h"
#include "browser/SiteAddresses.h"
#include "platform/Services.h"
#include "settings/LastRunFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kaede {

class BrowserComponent;
class RegistrationPrompt;
class SettingsFolder;

// The user's own list of sites, files, pictures and folders, shown as the generated page
// "ブラウザ登録リスト.htm". Every change writes the two list files and the page at once.
class RegistrationList : public QObject {
    Q_OBJECT
public:
    // Entries held in memory; the list files keep only the first kSavedCount of them.
    static constexpr int kCapacity = LineFile::kCellCount;
    static constexpr int kSavedCount = 101;

    // `options` is the live last-run values (entry order, page pieces); `embed` the video
    // settings. Both are read whenever the page is written.
    RegistrationList(SettingsFolder &settings, const LastRunFile::Values &options,
                     const EmbedSettings &embed, const SiteAddresses &sites,
                     const Services &services, QObject *parent = nullptr);

    // Reads the names file, then the addresses file; the list ends at the first empty address.
    // A pair of files left half-written by a crash is first made whole (old or new list).
    void load();
    // Writes the names file and the addresses file as one pair, then the page. False when a write
    // failed (it has been reported); the list in memory is kept either way.
    bool save();
    bool regeneratePage();
    QString pagePath() const;
    const SiteAddresses &sites() const { return m_sites; }

    const QList<RegistrationEntry> &entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    QStringList addresses() const;
    QStringList names() const;
    bool contains(const QString &address) const;
    bool startsWithPicture() const;

    // Whole-list changes; each saves. Entries past the capacity are not taken, line breaks in
    // names and addresses are removed (they would split the one-line-per-entry files).
    void setEntries(const QList<RegistrationEntry> &entries);
    void appendEntries(const QList<RegistrationEntry> &entries);
    void rename(int index, const QString &name);
    void clear();
    // Stores a new entry at the end, or first unless "ブックマークは追加順に表示" is ticked, and
    // saves. A full list refuses with a beep and returns false.
    bool addEntry(const RegistrationEntry &entry);

    // The register dialog for the page shown; a known address is refused with a message.
    void registerCurrentPage(const QString &address, const QString &title,
                             RegistrationPrompt &prompt);
    // The first of the dropped paths: a folder as it is, a file by its folder (pages stay files).
    void registerDroppedPaths(const QStringList &paths, RegistrationPrompt &prompt);
    static QString addressForDroppedPath(const QString &path);
    static QString lastComponent(const QString &address);
    static QString singleLine(const QString &text);

    // What a drop of pictures, pages and shortcuts brings (see RegistrationFileHandOver): keep the
    // list before the drop, then replace the list or append to it; each saves and reports
    // `handedOver`.
    void keepPreviousRegistrationList();
    void replaceRegistrations(const QList<RegistrationEntry> &entries);
    void appendRegistrations(const QList<RegistrationEntry> &entries);

    // The copy taken before a drop or a bookmark list replaced the list.
    const QList<RegistrationEntry> &previousEntries() const { return m_previous; }
    void setPreviousEntries(const QList<RegistrationEntry> &entries) { m_previous = entries; }

    // After the page has loaded in a browser: a picture first in the list is zoomed so that its
    // shorter side is 400 pixels.
    void runPageStep(BrowserComponent &browser) const;

Q_SIGNALS:
    // Any change of the entries (the editing window refills its list).
    void changed();
    // A drop handed entries over; the browser pane shows the page (and, for a replacement,
    // switches patrol off and resets its home label).
    void handedOver(bool replaced);
    // The register dialog asked for the page to go to a bookmark list as well.
    void bookmarkOfferRequested(const kaede::RegistrationEntry &entry);

private:
    QList<RegistrationEntry> cleaned(const QList<RegistrationEntry> &entries, int room) const;
    void placeLastEntry();
    static QByteArray listFileBytes(const QStringList &lines);
    void changedAndSaved();

    SettingsFolder &m_settings;
    const LastRunFile::Values &m_options;
    const EmbedSettings &m_embed;
    SiteAddresses m_sites;
    Services m_services;
    QList<RegistrationEntry> m_entries;
    QList<RegistrationEntry> m_previous;
};

} // namespace kaede
