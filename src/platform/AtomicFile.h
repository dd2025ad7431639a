#pragma once

#include <QByteArray>
#include <QString>

namespace kaede {

// Writes the whole file through a temporary file and a rename, so a crash or a full disk never
// leaves half a file. Returns false (with a reason) when the file could not be written; the old
// file is then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Two files that are only meaningful together (one line of the first belongs to the same line of
// the second). Both are written in full to temporaries beside them, then renamed into place, first
// then second; a kill at any moment leaves a pair that reads back as the old one or, once the
// first rename has happened, one that recoverFilePair completes into the new one.
struct FileContent {
    QString path;
    QByteArray data;
};
bool writeFilePairAtomically(const FileContent &first, const FileContent &second,
                             QString *error = nullptr);

// Finishes or undoes a pair write that was cut short (run it before reading the pair).
enum class PairRecovery {
    Clean,     // nothing was left over
    Completed, // the first file was already new: the second one is now new too
    Discarded, // neither file had been replaced: the new pair was thrown away
};
PairRecovery recoverFilePair(const QString &firstPath, const QString &secondPath);

// Where each file of a pair waits before its rename.
QString pairTemporaryPath(const QString &path);

} // namespace kaede
