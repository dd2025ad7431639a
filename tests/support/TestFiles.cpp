/*
 * File helpers for tests: whole-file reading and writing that swallow failures, bytes laid out
 * like a settings file, and files that are not regular files.
 */
#include "support/TestFiles.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>

namespace kaede::test {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing truncates the file; if opening fails, nothing is written and nothing is
    // reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray settingsBytes(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // The extra CR LF ends the list, so an empty list gives one CR LF before encoding.
    text += QStringLiteral("\r\n");
    return TextCodec::encode(text);
}

bool makeForeignFile(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    // Any other kind makes nothing and returns false; "zero" makes a symbolic link to /dev/zero.
    return kind == QLatin1String("zero") && QFile::link(QStringLiteral("/dev/zero"), path);
}

} // namespace kaede::test
