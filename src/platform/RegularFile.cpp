#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kaede::RegularFile {

namespace {

bool isRegularWithin(const struct stat &info, qint64 maxSize)
{
    return S_ISREG(info.st_mode) && info.st_size <= maxSize;
}

// Reads until the end; false when the file grew past the limit meanwhile or a read failed.
bool readAll(int fd, qint64 maxSize, QByteArray *bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (bytes->size() + got > maxSize)
            return false;
        bytes->append(buffer, got);
    }
}

} // namespace

Kind kindOf(const QString &path, qint64 maxSize)
{
    struct stat info;
    // What cannot be looked at counts as missing: opening it fails, and a write says why.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Kind::Missing;
    return isRegularWithin(info, maxSize) ? Kind::Regular : Kind::Foreign;
}

std::optional<QByteArray> read(const QString &path, qint64 maxSize)
{
    // Looked at before opening, as opening some devices already does something; looked at again
    // once open, in case the path was replaced in between.
    if (kindOf(path, maxSize) != Kind::Regular)
        return std::nullopt;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    QByteArray bytes;
    const bool ok =
        ::fstat(fd, &info) == 0 && isRegularWithin(info, maxSize) && readAll(fd, maxSize, &bytes);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

void createIfMissing(const QString &path)
{
    // O_EXCL: an existing path (a FIFO among them, or a dangling link) is left alone unopened.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0)
        ::close(fd);
}

} // namespace kaede::RegularFile
