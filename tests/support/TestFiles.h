#pragma once

#include <QByteArray>
#include <QString>

namespace kaede::test {

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Text encoded as the settings files are (cp932), with CR LF after every line and one more.
QByteArray settingsBytes(const QStringList &lines);

} // namespace kaede::test
