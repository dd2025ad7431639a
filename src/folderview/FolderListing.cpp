/*
 * Reads a folder's entries and orders them for the folder view. read lists names, sizes, dates and
 * the folder flag; typeOf names an entry's kind through the MIME database and caches the answer
 * per extension behind a mutex, so any thread may call it. sort orders row indices rather than
 * entries, so that type names worked out once per entry stay matched to their rows, and it then
 * rebuilds the list in that order. Name comparison everywhere falls back to naturalCompare.
 */
#include "folderview/FolderListing.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kaede::FolderListing {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Runs of digits compare by their value, everything else by its case-folded character, so that
// "Track 2" comes before "track 10" whatever the system's language.
int naturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    // Walks both names side by side; a digit in both starts a number comparison, anything else
    // compares one case-folded character.
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && isAsciiDigit(a[i]))
                ++i;
            while (j < b.size() && isAsciiDigit(b[j]))
                ++j;
            QStringView numberA = a.mid(startA, i - startA);
            QStringView numberB = b.mid(startB, j - startB);
            // Leading zeros are dropped but one digit is kept, so "007" and "7" both compare as
            // "7" and "000" as "0".
            while (numberA.size() > 1 && numberA.front() == u'0')
                numberA = numberA.mid(1);
            while (numberB.size() > 1 && numberB.front() == u'0')
                numberB = numberB.mid(1);
            // Without leading zeros a longer run is a larger number; for "Track 2" against "track
            // 10", "2" is shorter than "10", so the result is -1.
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size() ? -1 : 1;
            // Runs of equal length compare digit by digit, which matches their numeric order.
            if (const int compared = numberA.compare(numberB))
                return compared;
            // Equal numbers let the walk continue after both runs.
            continue;
        }
        // Case folding makes "T" and "t" equal.
        const char32_t x = QChar::toCaseFolded(a[i].unicode());
        const char32_t y = QChar::toCaseFolded(b[j].unicode());
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // When one name is a prefix of the other in this sense, the shorter one comes first.
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Names that read alike still get one order.
    return a.compare(b);
}

} // namespace

QList<FolderEntry> read(const QString &folder)
{
    QList<FolderEntry> entries;
    // Hidden entries are left out because QDir::Hidden is not among the filters.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        entries.append(
            {info.fileName(), info.size(), info.lastModified().toMSecsSinceEpoch(), info.isDir()});
    }
    return entries;
}

QString typeOf(const FolderEntry &entry)
{
    static QMutex mutex;
    static QHash<QString, QString> known; // by extension; "/" stands for a folder
    const qsizetype dot = entry.name.lastIndexOf(u'.');
    // The key is "/" for a folder, the lowercased text from the last dot for a file ("Song.MP3"
    // gives ".mp3"), and empty when there is no dot or the name starts with its only dot, so such
    // files share one cached type.
    const QString key = entry.isDir ? QStringLiteral("/")
                        : dot > 0   ? entry.name.mid(dot).toLower()
                                    : QString();
    // The lock covers both the lookup and the insertion, so two threads never fill the cache at
    // once.
    QMutexLocker lock(&mutex);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const QMimeDatabase mimes;
    const QMimeType type = entry.isDir
                               ? mimes.mimeTypeForName(QStringLiteral("inode/directory"))
                               : mimes.mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension);
    // insert returns an iterator to the stored comment, which is both cached and returned.
    return *known.insert(key, type.comment());
}

void sort(QList<FolderEntry> &entries, int column, Qt::SortOrder order)
{
    const qsizetype count = entries.size();
    QStringList types;
    // Types are worked out only for the type column, once per entry, and are indexed by the
    // entry's original row.
    if (column == TypeColumn) {
        for (const FolderEntry &entry : std::as_const(entries))
            types.append(typeOf(entry));
    }
    std::vector<qsizetype> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    const auto less = [&](qsizetype a, qsizetype b) {
        const FolderEntry &x = entries.at(a);
        const FolderEntry &y = entries.at(b);
        // Folders come before files in every column.
        if (x.isDir != y.isDir)
            return x.isDir;
        switch (column) {
        case SizeColumn:
            // Folder sizes are ignored, so folders of the size column fall through to the name
            // order.
            if (!x.isDir && x.size != y.size)
                return x.size < y.size;
            break;
        case TypeColumn:
            if (const int compared = types.at(a).compare(types.at(b), Qt::CaseInsensitive))
                return compared < 0;
            break;
        case ModifiedColumn:
            if (x.modified != y.modified)
                return x.modified < y.modified;
            break;
        default:
            break;
        }
        return naturalCompare(x.name, y.name) < 0;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
    // Reversing the whole ascending order puts folders last in descending order.
    if (order == Qt::DescendingOrder)
        std::reverse(rows.begin(), rows.end());
    QList<FolderEntry> sorted;
    sorted.reserve(count);
    for (qsizetype row : rows)
        sorted.append(entries.at(row));
    entries = sorted;
}

} // namespace kaede::FolderListing
