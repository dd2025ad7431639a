#include "settings/SettingsFolder.h"

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "settings/SettingsTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

namespace {

QString installedManualFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/kaede"));
}

QString manualName()
{
    return QStringLiteral("readme.htm");
}

// "~/.local/share/Kaede/設定". Earlier versions took Qt's application folder, which names the
// program twice ("Kaede/Kaede"); a folder already there is kept, settings and all.
QString userDataFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder =
        QDir(data).filePath(QStringLiteral("Kaede/") + SettingsFolder::folderName());
    const QString earlier = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .filePath(SettingsFolder::folderName());
    if (!QFileInfo::exists(folder) && QFileInfo(earlier).isDir())
        return earlier;
    return folder;
}

} // namespace

bool SettingsFolder::isInstalledCopy(const QString &programFolder)
{
    return !QFileInfo::exists(QDir(programFolder).filePath(manualName())) &&
           QFileInfo::exists(QDir(installedManualFolder(programFolder)).filePath(manualName()));
}

QString SettingsFolder::manualFolder(const QString &programFolder)
{
    return isInstalledCopy(programFolder) ? installedManualFolder(programFolder)
                                          : QDir::cleanPath(programFolder);
}

QString SettingsFolder::choose(const QString &explicitPath, const QString &programFolder,
                               QString *notice)
{
    if (!explicitPath.isEmpty())
        return QDir(explicitPath).absolutePath();
    const QString fallback = userDataFolder();
    // Root may write into /usr/bin; a settings folder there would still be wrong.
    if (isInstalledCopy(programFolder))
        return fallback;
    const QString beside = QDir(programFolder).filePath(folderName());
    if (isWritableFolder(beside))
        return beside;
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
    removeStaleTemporaries(fileName);
    RegularFile::createIfMissing(filePath(fileName));
}

// An atomic write names its temporary after the file and six random letters or digits; a crash
// between writing and renaming leaves it behind. Only such names of files the program itself
// reads or writes are removed, and only those that were there before this run touched the folder.
void SettingsFolder::removeStaleTemporaries(const QString &fileName) const
{
    if (!m_staleTemporaries) {
        static const QRegularExpression temporaryName(QStringLiteral("^.+\\.[A-Za-z0-9]{6}$"));
        m_staleTemporaries = QDir(m_path)
                                 .entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)
                                 .filter(temporaryName);
    }
    const QString prefix = fileName + u'.';
    QStringList &names = *m_staleTemporaries;
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        const QString &name = names.at(i);
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix)) {
            QFile::remove(filePath(name));
            names.removeAt(i);
        }
    }
}

QByteArray SettingsFolder::loadBytes(const QString &fileName) const
{
    ensureFile(fileName);
    return RegularFile::read(filePath(fileName), sizeLimit(fileName)).value_or(QByteArray());
}

QString SettingsFolder::preparedFilePath(const QString &fileName) const
{
    ensureFile(fileName);
    return filePath(fileName);
}

void SettingsFolder::setSizeLimit(const QString &fileName, qint64 maxSize)
{
    m_sizeLimits.insert(fileName, maxSize);
}

qint64 SettingsFolder::sizeLimit(const QString &fileName) const
{
    return m_sizeLimits.value(fileName, RegularFile::kMaxSize);
}

// A FIFO, a device or a huge file was put there by someone on purpose and is left alone; a folder
// in a file's place is a mistake the write reports.
bool SettingsFolder::isReplaceable(const QString &fileName) const
{
    const QString path = filePath(fileName);
    return RegularFile::kindOf(path, sizeLimit(fileName)) != RegularFile::Kind::Foreign ||
           QFileInfo(path).isDir();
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
    removeStaleTemporaries(fileName);
    if (!isReplaceable(fileName))
        return false;
    QString reason;
    if (writeFileAtomically(filePath(fileName), bytes, &reason)) {
        m_reported.remove(fileName);
        m_reported.remove(QString());
        return true;
    }
    reportFailure(fileName, reason);
    return false;
}

bool SettingsFolder::savePair(const QString &firstName, const QByteArray &firstBytes,
                              const QString &secondName, const QByteArray &secondBytes)
{
    QDir().mkpath(m_path);
    removeStaleTemporaries(firstName);
    removeStaleTemporaries(secondName);
    if (!isReplaceable(firstName) || !isReplaceable(secondName))
        return false;
    QString reason;
    if (writeFilePairAtomically({filePath(firstName), firstBytes},
                                {filePath(secondName), secondBytes}, &reason)) {
        m_reported.remove(firstName);
        m_reported.remove(QString());
        return true;
    }
    reportFailure(firstName, reason);
    return false;
}

bool SettingsFolder::finishPair(const QString &firstName, const QString &secondName)
{
    return recoverFilePair(filePath(firstName), filePath(secondName)) != PairRecovery::Clean;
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
