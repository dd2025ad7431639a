#include "settings/SettingsFolder.h"

#include "platform/AtomicFile.h"
#include "platform/Services.h"
#include "settings/SettingsTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kaede {

namespace {

bool isWritableFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    QFile probe(QDir(path).filePath(QStringLiteral(".kaede-write-test")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

} // namespace

SettingsFolder::SettingsFolder(const QString &path, const QString &programFolder,
                               Prompter *reporter)
    : m_path(QDir::cleanPath(path)), m_programFolder(QDir::cleanPath(programFolder)),
      m_reporter(reporter)
{
}

QString SettingsFolder::choose(const QString &explicitPath, const QString &programFolder,
                               QString *notice)
{
    if (!explicitPath.isEmpty())
        return QDir(explicitPath).absolutePath();
    const QString beside = QDir(programFolder).filePath(folderName());
    if (isWritableFolder(beside))
        return beside;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString fallback = QDir(data).filePath(folderName());
    if (notice)
        *notice =
            QStringLiteral("プログラムのフォルダに「%1」を作れないため、設定は %2 に保存します。")
                .arg(folderName(), fallback);
    return fallback;
}

QString SettingsFolder::filePath(const QString &fileName) const
{
    return QDir(m_path).filePath(fileName);
}

void SettingsFolder::ensureFile(const QString &fileName) const
{
    QDir().mkpath(m_path);
    QFile file(filePath(fileName));
    if (file.open(QIODevice::Append))
        file.close();
}

QByteArray SettingsFolder::loadBytes(const QString &fileName) const
{
    ensureFile(fileName);
    QFile file(filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

LineFile SettingsFolder::load(const QString &fileName) const
{
    return LineFile::fromBytes(loadBytes(fileName));
}

bool SettingsFolder::save(const QString &fileName, const LineFile &file)
{
    return saveBytes(fileName, file.toBytes());
}

bool SettingsFolder::saveBytes(const QString &fileName, const QByteArray &bytes)
{
    QDir().mkpath(m_path);
    QString reason;
    if (writeFileAtomically(filePath(fileName), bytes, &reason)) {
        m_reported.remove(fileName);
        m_reported.remove(QString());
        return true;
    }
    reportFailure(fileName, reason);
    return false;
}

void SettingsFolder::reportFailure(const QString &fileName, const QString &reason)
{
    // When the folder itself is missing or not writable every file fails: say so once.
    const QFileInfo folder(m_path);
    const bool folderBroken = !folder.isDir() || !folder.isWritable();
    const QString key = folderBroken ? QString() : fileName;
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    if (!m_reporter)
        return;
    if (folderBroken)
        m_reporter->message(settingsTexts::settingsFolderNotWritable(m_path));
    else
        m_reporter->message(settingsTexts::settingsFileNotWritable(filePath(fileName), reason));
}

} // namespace kaede
