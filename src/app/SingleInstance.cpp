#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>

namespace kaede {

SingleInstance::SingleInstance(const QString &settingsFolder)
{
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(settingsFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    const QString path =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("kaede-%1.lock").arg(QString::fromLatin1(key)));
    m_lock = std::make_unique<QLockFile>(path);
    // A lock left by a crashed instance is taken over (QLockFile checks the owner's process).
    m_lock->setStaleLockTime(0);
    m_first = m_lock->tryLock(0);
}

} // namespace kaede
