#include "folderview/FolderViewTable.h"

#include "folderview/FolderViewTexts.h"
#include "settings/MarkerRecord.h"
#include "settings/SettingsFolder.h"

#include <QDir>

namespace kaede {

namespace texts = folderviewTexts;

namespace {

QString lastComponent(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// As the file system gives it: the text after the last dot of the name, empty without a dot.
QString extensionOf(const QString &path)
{
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The folder that holds the item; an item of the root folder is in "/".
QString folderOf(QString path)
{
    const QString scheme = QStringLiteral("file://");
    if (path.startsWith(scheme))
        path = path.mid(scheme.size());
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool isExtensionKey(const QString &key)
{
    return key.startsWith(u'.');
}

bool isFolderKey(const QString &key)
{
    return key.contains(u'/');
}

} // namespace

FolderViewTable::FolderViewTable(SettingsFolder &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
}

QList<ViewRule> FolderViewTable::defaultRules()
{
    return {
        {QStringLiteral(".mp3"), texts::details()},
        {QStringLiteral(".wav"), texts::details()},
        {QStringLiteral(".avi"), texts::thumbnails()},
        {QStringLiteral(".mpg"), texts::thumbnails()},
        {QStringLiteral(".mp4"), texts::thumbnails()},
        {QStringLiteral(".jpg"), texts::thumbnails()},
        {QStringLiteral(".bmp"), texts::thumbnails()},
        {QStringLiteral(".gif"), texts::thumbnails()},
        {texts::folderKey(), texts::details()},
    };
}

QString FolderViewTable::recordLine(const ViewRule &rule)
{
    QString line;
    MarkerRecord::appendField(line, texts::keyOpen(), rule.key, texts::keyClose());
    line.append(rule.mode).append(texts::modeClose());
    return line;
}

QList<ViewRule> FolderViewTable::parse(const QStringList &lines)
{
    QList<ViewRule> rules;
    for (const QString &line : lines) {
        if (line.isEmpty() || rules.size() >= kCapacity)
            break;
        MarkerRecord::Scanner scanner(line);
        if (!scanner.seek(texts::keyOpen()))
            break;
        const std::optional<QStringView> key = scanner.takeUntil(texts::keyClose());
        std::optional<QStringView> mode;
        if (key)
            mode = scanner.takeUntil(texts::modeClose());
        // The table ends at the first rule without a key.
        if (!mode || key->isEmpty())
            break;
        rules.append({key->toString(), mode->toString()});
    }
    return rules;
}

void FolderViewTable::load()
{
    const LineFile file = m_settings.load(texts::tableFile());
    if (file.isNew()) {
        setRules(defaultRules());
        return;
    }
    m_rules = parse(file.content());
    Q_EMIT changed();
}

void FolderViewTable::setRules(const QList<ViewRule> &rules)
{
    m_rules = rules.mid(0, kCapacity);
    save();
    Q_EMIT changed();
}

void FolderViewTable::save()
{
    QStringList lines;
    lines.reserve(m_rules.size());
    for (const ViewRule &rule : std::as_const(m_rules))
        lines.append(recordLine(rule));
    LineFile file;
    file.setContent(lines);
    m_settings.save(texts::tableFile(), file);
}

FolderViewModes::Mode FolderViewTable::modeFor(const QString &focusedItemPath) const
{
    using FolderViewModes::Mode;
    if (focusedItemPath.isEmpty())
        return FolderViewModes::NoMode;
    // Every matching extension rule applies in turn, so the last one counts; a mode name that is
    // none of the five sets nothing.
    Mode mode = FolderViewModes::NoMode;
    const QString dotExtension = u'.' + extensionOf(focusedItemPath);
    for (const ViewRule &rule : m_rules) {
        if (!isExtensionKey(rule.key))
            continue;
        const QString pattern = rule.key == texts::folderKey() ? QStringLiteral(".") : rule.key;
        const Mode number = FolderViewModes::numberOf(rule.mode);
        if (pattern == dotExtension && number != FolderViewModes::NoMode)
            mode = number;
    }
    // A rule for the folder itself comes after, and so wins; a trailing "/" in its key is no
    // reason to miss the folder.
    const QString folder = folderOf(focusedItemPath);
    for (const ViewRule &rule : m_rules) {
        if (isFolderKey(rule.key) && QDir::cleanPath(rule.key) == folder) {
            const Mode number = FolderViewModes::numberOf(rule.mode);
            return number != FolderViewModes::NoMode ? number : mode;
        }
    }
    return mode;
}

} // namespace kaede
