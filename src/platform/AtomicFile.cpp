#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kaede {

namespace {

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A link to a file of ours is followed, so that the file it points to is the one replaced.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

// The new file keeps the permissions of the one it replaces.
mode_t modeFor(const QString &path)
{
    struct stat info;
    if (::stat(nativeName(path).constData(), &info) == 0)
        return info.st_mode & 07777;
    return 0666;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// Writes a fresh temporary in full and puts it on disk before anything is renamed.
bool writeTemporary(const QString &target, const QByteArray &data, QString *error)
{
    const QByteArray name = nativeName(pairTemporaryPath(target));
    ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          modeFor(target));
    if (fd < 0) {
        *error = systemError();
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok)
        *error = systemError();
    if (::close(fd) != 0 && ok) {
        *error = systemError();
        ok = false;
    }
    return ok;
}

bool renameOver(const QString &from, const QString &to)
{
    return ::rename(nativeName(from).constData(), nativeName(to).constData()) == 0;
}

void syncFolderOf(const QString &path)
{
    const int fd = ::open(nativeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(nativeName(path).constData(), &info) == 0;
}

// The second temporary first: the first one standing alone still marks the pair as unfinished.
void removeTemporaries(const QString &firstPath, const QString &secondPath)
{
    ::unlink(nativeName(pairTemporaryPath(secondPath)).constData());
    ::unlink(nativeName(pairTemporaryPath(firstPath)).constData());
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QString pairTemporaryPath(const QString &path)
{
    return path + QStringLiteral(".pair");
}

PairRecovery recoverFilePair(const QString &firstPath, const QString &secondPath)
{
    const QString first = resolved(firstPath);
    const QString second = resolved(secondPath);
    const QString firstTemporary = pairTemporaryPath(first);
    const QString secondTemporary = pairTemporaryPath(second);
    // The first temporary is renamed only once both are complete: while it is there, no file of
    // the pair has been replaced yet. It goes last, so that a cut between the two removals leaves
    // it to say so again, never the second temporary alone, which reads as a pair half renamed.
    if (exists(firstTemporary)) {
        removeTemporaries(first, second);
        return PairRecovery::Discarded;
    }
    if (exists(secondTemporary) && renameOver(secondTemporary, second)) {
        syncFolderOf(second);
        return PairRecovery::Completed;
    }
    return PairRecovery::Clean;
}

bool writeFilePairAtomically(const FileContent &first, const FileContent &second, QString *error)
{
    QString reason;
    // A pair cut short earlier in this run is finished first, so the new one starts clean.
    recoverFilePair(first.path, second.path);
    const QString firstPath = resolved(first.path);
    const QString secondPath = resolved(second.path);
    const bool written = writeTemporary(firstPath, first.data, &reason) &&
                         writeTemporary(secondPath, second.data, &reason);
    if (!written || !renameOver(pairTemporaryPath(firstPath), firstPath)) {
        if (written)
            reason = systemError();
        removeTemporaries(firstPath, secondPath);
        if (error)
            *error = reason;
        return false;
    }
    // From here the new pair stands: a failed second rename is completed by the next recovery.
    const bool renamed = renameOver(pairTemporaryPath(secondPath), secondPath);
    if (!renamed && error)
        *error = systemError();
    syncFolderOf(firstPath);
    return renamed;
}

} // namespace kaede
