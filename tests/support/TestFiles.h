#pragma once

#include <QByteArray>
#include <QString>

namespace kaede::test {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Text encoded as the settings files are (cp932), with CR LF after every line and one more.
QByteArray settingsBytes(const QStringList &lines);
// Puts something that is no regular file at `path`: a FIFO for "fifo", a link to /dev/zero for
// "zero". False when it could not be made.
bool makeForeignFile(const QString &path, const QString &kind);

} // namespace kaede::test
