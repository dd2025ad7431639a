#pragma once

#include "settings/LineFile.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kaede {

class Prompter;

// The folder "設定" that holds every settings file, and the one way files are read and written.
// Loading creates the folder and a missing file and never fails; saving is atomic and a failure is
// reported once per file (the in-memory state is kept by the caller).
class SettingsFolder {
public:
    static QString folderName() { return QStringLiteral("設定"); }

    // `path` is the settings folder itself; `programFolder` holds the executable and readme.htm.
    SettingsFolder(const QString &path, const QString &programFolder, Prompter *reporter = nullptr);

    // Picks the folder: an explicit one (--settings or KAEDE_SETTINGS), else "設定" beside the
    // program, else "設定" in the user's data folder when the program folder is not writable (then
    // `notice` gets the text to show once).
    static QString choose(const QString &explicitPath, const QString &programFolder,
                          QString *notice);

    QString path() const { return m_path; }
    QString programFolder() const { return m_programFolder; }
    QString filePath(const QString &fileName) const;
    void setReporter(Prompter *reporter) { m_reporter = reporter; }

    // Creates the folder and the file when missing, then reads it; unreadable gives empty.
    LineFile load(const QString &fileName) const;
    QByteArray loadBytes(const QString &fileName) const;

    bool save(const QString &fileName, const LineFile &file);
    bool saveBytes(const QString &fileName, const QByteArray &bytes);

private:
    void ensureFile(const QString &fileName) const;
    void reportFailure(const QString &fileName, const QString &reason);

    QString m_path;
    QString m_programFolder;
    Prompter *m_reporter;
    QSet<QString> m_reported;
};

} // namespace kaede
