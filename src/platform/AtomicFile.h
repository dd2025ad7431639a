#pragma once

#include <QByteArray>
#include <QString>

namespace kaede {

// Writes the whole file through a temporary file and a rename, so a crash or a full disk never
// leaves half a file. Returns false (with a reason) when the file could not be written; the old
// file is then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace kaede
