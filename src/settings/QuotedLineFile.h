#pragma once

#include <QByteArray>
#include <QStringList>

namespace kaede::QuotedLineFile {

// The history files: one value a line, enclosed in double quotes, CR LF after each.
// A quote inside a value is doubled so that it reads back as typed.
QByteArray toBytes(const QStringList &values);
QStringList fromBytes(const QByteArray &bytes);

} // namespace kaede::QuotedLineFile
