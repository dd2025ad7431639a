/*
 * Holds the registration entries in memory and mirrors every change to disk as a names file and an
 * addresses file, written as one pair with one line per entry, plus the generated page. The page
 * is built from the entries, the page pieces of the last-run values and the embed settings.
 * Mutators pass new entries through cleaned, which strips line breaks, drops entries without an
 * address and respects the capacity; they then save and emit changed. The drop hand-over and the
 * register dialogs feed entries in, and the editor window reorders them through setEntries.
 */
#include "browser/RegistrationList.h"

#include "browser/BrowserComponent.h"
#include "browser/RegistrationPage.h"
#include "browser/RegistrationPrompt.h"
#include "browser/RegistrationTexts.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFolder.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace kaede {

namespace rtexts = browserTexts::registration;

namespace {

const QChar kSeparator = u'/';

} // namespace

RegistrationList::RegistrationList(SettingsFolder &settings, const LastRunFile::Values &options,
                                   const EmbedSettings &embed, const SiteAddresses &sites,
                                   const Services &services, QObject *parent)
    : QObject(parent), m_settings(settings), m_options(options), m_embed(embed), m_sites(sites),
      m_services(services)
{
}

void RegistrationList::load()
{
    // A save cut short by a crash is finished or undone first; the page then follows the list.
    const bool repaired = m_settings.finishPair(rtexts::namesFile(), rtexts::addressesFile());
    const LineFile names = m_settings.load(rtexts::namesFile());
    const LineFile addresses = m_settings.load(rtexts::addressesFile());
    m_entries.clear();
    // Stops at the first empty address, which is also how the saved files mark their end; the
    // matching name line may be empty.
    for (int i = 0; i < kCapacity; ++i) {
        const QString address = addresses.cell(i);
        if (address.isEmpty())
            break;
        m_entries.append({address, names.cell(i)});
    }
    if (repaired)
        regeneratePage();
    // Emitted even when nothing was read, so listeners refill after every load.
    Q_EMIT changed();
}

QByteArray RegistrationList::listFileBytes(const QStringList &lines)
{
    // Every line is followed by the line end and one more line end closes the text, so lines a and
    // b give a, end, b, end, end: the empty last line is where load stops.
    const QString crlf = rtexts::page::lineEnd();
    QString text;
    for (const QString &line : lines)
        text += line + crlf;
    text += crlf;
    return TextCodec::encode(text);
}

bool RegistrationList::save()
{
    // Line i of one file belongs to line i of the other: they are replaced together, or not at all.
    const int saved = std::min(count(), kSavedCount);
    const bool lists =
        m_settings.savePair(rtexts::namesFile(), listFileBytes(names().mid(0, saved)),
                            rtexts::addressesFile(), listFileBytes(addresses().mid(0, saved)));
    // The page is written in its own statement so it is regenerated even when the pair failed; the
    // result is false if either write failed.
    const bool page = regeneratePage();
    return lists && page;
}

bool RegistrationList::regeneratePage()
{
    const RegistrationPage::Sources sources{m_entries, m_options.templatePieces, m_embed.values(),
                                            m_sites};
    return m_settings.saveBytes(rtexts::pageFile(),
                                TextCodec::encode(RegistrationPage::pageText(sources)));
}

QString RegistrationList::pagePath() const
{
    return m_settings.filePath(rtexts::pageFile());
}

QStringList RegistrationList::addresses() const
{
    QStringList list;
    list.reserve(m_entries.size());
    for (const RegistrationEntry &entry : m_entries)
        list.append(entry.address);
    return list;
}

QStringList RegistrationList::names() const
{
    QStringList list;
    list.reserve(m_entries.size());
    for (const RegistrationEntry &entry : m_entries)
        list.append(entry.name);
    return list;
}

bool RegistrationList::contains(const QString &address) const
{
    for (const RegistrationEntry &entry : m_entries) {
        if (entry.address == address)
            return true;
    }
    return false;
}

bool RegistrationList::startsWithPicture() const
{
    return !m_entries.isEmpty() && RegistrationPage::isPictureOrShortcut(m_entries.first().address);
}

QString RegistrationList::singleLine(const QString &text)
{
    QString line = text;
    line.remove(QStringLiteral("\r\n"));
    line.remove(u'\r');
    line.remove(u'\n');
    return line;
}

// An entry without an address would end the list early, so such entries are not taken.
QList<RegistrationEntry> RegistrationList::cleaned(const QList<RegistrationEntry> &entries,
                                                   int room) const
{
    QList<RegistrationEntry> result;
    for (const RegistrationEntry &entry : entries) {
        // room limits the entries taken, not those looked at: with room 2, the entries a, one
        // without an address, b and c give a and b.
        if (result.size() >= room)
            break;
        const RegistrationEntry line{singleLine(entry.address), singleLine(entry.name)};
        if (!line.address.isEmpty())
            result.append(line);
    }
    return result;
}

void RegistrationList::changedAndSaved()
{
    save();
    Q_EMIT changed();
}

void RegistrationList::setEntries(const QList<RegistrationEntry> &entries)
{
    m_entries = cleaned(entries, kCapacity);
    changedAndSaved();
}

void RegistrationList::appendEntries(const QList<RegistrationEntry> &entries)
{
    // Only as many as still fit are appended; a full list appends none but still saves and emits
    // changed.
    m_entries.append(cleaned(entries, kCapacity - count()));
    changedAndSaved();
}

void RegistrationList::rename(int index, const QString &name)
{
    if (index < 0 || index >= count())
        return;
    m_entries[index].name = singleLine(name);
    changedAndSaved();
}

void RegistrationList::clear()
{
    m_entries.clear();
    changedAndSaved();
}

void RegistrationList::placeLastEntry()
{
    if (!m_options.bookmarksInOrder)
        m_entries.move(m_entries.size() - 1, 0);
}

bool RegistrationList::addEntry(const RegistrationEntry &entry)
{
    const QList<RegistrationEntry> added = cleaned({entry}, kCapacity - count());
    // Empty when the list is full or when the entry's address is empty once line breaks are
    // removed.
    if (added.isEmpty()) {
        m_services.beeper.beep();
        return false;
    }
    m_entries.append(added.first());
    placeLastEntry();
    changedAndSaved();
    return true;
}

void RegistrationList::registerCurrentPage(const QString &address, const QString &title,
                                           RegistrationPrompt &prompt)
{
    const RegisterChoice choice = prompt.askToRegister(title);
    if (choice.cancelled)
        return;
    const RegistrationEntry entry{address, choice.name};
    if (choice.toRegistrationList) {
        // A known address stops here, so no bookmark offer is made either.
        if (contains(address)) {
            m_services.prompter.message(rtexts::pageAlreadyRegistered());
            return;
        }
        addEntry(entry);
    }
    if (choice.toBookmarks)
        Q_EMIT bookmarkOfferRequested(entry);
}

QString RegistrationList::addressForDroppedPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return path;
    const QStringList pageMarks = rtexts::pageFileMarks();
    const bool page = std::any_of(pageMarks.begin(), pageMarks.end(),
                                  [&](const QString &mark) { return path.contains(mark); });
    // A folder, a page, a path under five characters or one without a separator is kept as it is.
    // Otherwise the file gives its folder: "/pics/a.png" gives "/pics" and "/a.png" gives "/".
    const qsizetype cut = path.lastIndexOf(kSeparator);
    if (page || path.size() < 5 || cut < 0)
        return path;
    // A file right under the root has the root as its folder.
    return cut == 0 ? QString(kSeparator) : path.left(cut);
}

QString RegistrationList::lastComponent(const QString &address)
{
    // With no separator lastIndexOf gives -1, so the whole address is returned; "/pics" gives
    // "pics".
    return address.mid(address.lastIndexOf(kSeparator) + 1);
}

void RegistrationList::registerDroppedPaths(const QStringList &paths, RegistrationPrompt &prompt)
{
    if (paths.isEmpty())
        return;
    // Only the first dropped path is registered; the rest are ignored.
    const QString address = singleLine(addressForDroppedPath(paths.first()));
    if (address.isEmpty())
        return;
    if (contains(address)) {
        m_services.prompter.message(rtexts::pathAlreadyRegistered());
        return;
    }
    // Checked before the dialog so a full list beeps without asking; addEntry would refuse it too.
    if (count() >= kCapacity) {
        m_services.beeper.beep();
        return;
    }
    const RegisterChoice choice = prompt.askToRegister(lastComponent(address));
    if (choice.cancelled)
        return;
    addEntry({address, choice.name});
}

void RegistrationList::keepPreviousRegistrationList()
{
    m_previous = m_entries;
}

void RegistrationList::replaceRegistrations(const QList<RegistrationEntry> &entries)
{
    setEntries(entries);
    Q_EMIT handedOver(true);
}

void RegistrationList::appendRegistrations(const QList<RegistrationEntry> &entries)
{
    appendEntries(entries);
    Q_EMIT handedOver(false);
}

void RegistrationList::runPageStep(BrowserComponent &browser) const
{
    if (!startsWithPicture())
        return;
    // The callback may run after the browser is gone; the guarded pointer is then null and the
    // zoom is skipped.
    QPointer<BrowserComponent> target(&browser);
    browser.readFirstImageSize([target](bool ok, QSize size) {
        const double zoom = RegistrationPage::pictureZoom(size);
        // The zoom is applied only when the read succeeded and the size gave a positive zoom.
        if (ok && zoom > 0 && target)
            target->setImageZoom(zoom);
    });
}

} // namespace kaede
