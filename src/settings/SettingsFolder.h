#pragma once

#include "settings/LineFile.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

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

    // Picks the folder: an explicit one (--settings or KAEDE_SETTINGS), else for an installed copy
    // "設定" in the user's data folder, else "設定" beside the program, else "設定" in the user's
    // data folder when the program folder is not writable (then `notice` gets the text to show
    // once).
    static QString choose(const QString &explicitPath, const QString &programFolder,
                          QString *notice);

    // An installed copy: the program in "bin", its manual in "share/kaede" beside "bin" (never
    // beside the program). Its settings never go into the program's folder, whoever runs it.
    static bool isInstalledCopy(const QString &programFolder);
    // Where readme.htm is: beside the program, or in "share/kaede" for an installed copy.
    static QString manualFolder(const QString &programFolder);

    QString path() const { return m_path; }
    QString programFolder() const { return m_programFolder; }
    QString filePath(const QString &fileName) const;
    void setReporter(Prompter *reporter) { m_reporter = reporter; }

    // Creates the folder and the file when missing, then reads it; unreadable gives empty. Only a
    // regular file is read, and only up to a size no settings file reaches: a FIFO, a device or a
    // huge file reads as empty.
    LineFile load(const QString &fileName) const;
    QByteArray loadBytes(const QString &fileName) const;
    // Creates the folder and the file when missing and gives the file's path, for a caller that
    // reads it on another thread (nothing of the folder itself may be used there).
    QString preparedFilePath(const QString &fileName) const;

    // A file that may grow past the size of the others (the song collection): up to this many
    // bytes it is read and replaced like any other.
    void setSizeLimit(const QString &fileName, qint64 maxSize);
    qint64 sizeLimit(const QString &fileName) const;

    // False when nothing was written: a failure is reported, while a FIFO, a device or a huge file
    // in the file's place is silently left as it is (someone put it there on purpose).
    bool save(const QString &fileName, const LineFile &file);
    bool saveBytes(const QString &fileName, const QByteArray &bytes);

    // Two files that hold one list between them: written so that a crash leaves the old pair or
    // the new one. Load such a pair only after finishPair.
    bool savePair(const QString &firstName, const QByteArray &firstBytes, const QString &secondName,
                  const QByteArray &secondBytes);
    // Completes or throws away a pair write cut short by a crash; true when it changed a file.
    bool finishPair(const QString &firstName, const QString &secondName);

private:
    void ensureFile(const QString &fileName) const;
    bool isReplaceable(const QString &fileName) const;
    void removeStaleTemporaries(const QString &fileName) const;
    void reportFailure(const QString &fileName, const QString &reason);

    QString m_path;
    QString m_programFolder;
    Prompter *m_reporter;
    QSet<QString> m_reported;
    QHash<QString, qint64> m_sizeLimits;
    // Temporaries of atomic writes that a crash left behind, listed when the folder is first used
    // and removed when their file is first read or written.
    mutable std::optional<QStringList> m_staleTemporaries;
};

} // namespace kaede
