/*
 * Reads and writes Internet shortcut files. For writing, fileNameFor turns a title into a cleaned
 * file name and fileText turns the address into encoded text, and both go to an atomic write into
 * the desktop folder. writeAll loops writeOne over the targets, counts the successes and shows one
 * message for the first failure. For reading, the name's ending is checked, then at most one
 * megabyte of a regular file is read and decoded, and its second line is used.
 */
#include "browser/InternetShortcut.h"

#include "browser/PaneTexts.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QRegularExpression>

namespace kaede {

namespace {

// Each character is replaced one occurrence at a time, at most this many times, as names have
// always been cleaned.
constexpr int kMaxReplacements = 3001;

// A shortcut is a few lines; a larger file is not one.
constexpr qint64 kMaxShortcutSize = 1024 * 1024;

// Only the first occurrence is replaced on each pass, so a name holding more than 3001 of one
// character keeps the rest.
void replaceEach(QString &name, QChar character, const QString &replacement)
{
    for (int i = 0; i < kMaxReplacements; ++i) {
        const qsizetype at = name.indexOf(character);
        if (at < 0)
            return;
        name.replace(at, 1, replacement);
    }
}

} // namespace

InternetShortcut::InternetShortcut(Services &services) : m_services(services) {}

bool InternetShortcut::isShortcutFile(const QString &path)
{
    // Only the last path segment is tested, so for "a/b.url/c.jpg" the name is "c.jpg"; a path
    // without a slash is tested whole.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    for (const QString &suffix : browserTexts::pane::shortcutFileEndings())
        if (name.endsWith(suffix, Qt::CaseSensitive))
            return true;
    return false;
}

QString InternetShortcut::readAddress(const QString &path, bool *ok, bool *complete)
{
    *ok = false;
    // Both outputs are cleared first so every early return leaves them false; complete may be
    // null.
    if (complete)
        *complete = false;
    // A dropped name ending in .url may be anything: a FIFO or a device is never opened.
    const std::optional<QByteArray> bytes = RegularFile::read(path, kMaxShortcutSize);
    if (!bytes)
        return {};
    *ok = true;
    const QString text = TextCodec::decode(*bytes);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // CRLF, CR and LF all end a line, so a file with any of them gives the same second line.
    const QStringList lines = text.split(lineEnd);
    if (lines.size() < 2 || lines.at(1).isEmpty())
        return {};
    if (complete)
        *complete = true;
    const QString &line = lines.at(1);
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : line.mid(equals + 1);
}

QString InternetShortcut::fileNameFor(const QString &title)
{
    // The extension goes through the same replacements as the title; writeOne checks afterwards
    // that the name still ends with it.
    QString name = title + browserTexts::pane::shortcutExtension();
    const QString dash = QStringLiteral("-");
    const struct {
        char character;
        QString replacement;
    } steps[] = {{':', dash}, {'|', {}}, {'\\', dash}, {'/', dash}, {'*', dash},
                 {'?', dash}, {'"', {}}, {'<', {}},    {'>', {}}};
    for (const auto &step : steps)
        replaceEach(name, QLatin1Char(step.character), step.replacement);
    return name;
}

QByteArray InternetShortcut::fileText(const QString &address)
{
    QString oneLine = address;
    oneLine.remove(QLatin1Char('\r'));
    oneLine.remove(QLatin1Char('\n'));
    const QString text = browserTexts::pane::shortcutSection() + browserTexts::pane::lineBreak() +
                         browserTexts::pane::shortcutUrlKey() + oneLine +
                         browserTexts::pane::lineBreak();
    return TextCodec::encode(text);
}

InternetShortcut::Outcome InternetShortcut::writeOne(const QString &title, const QString &address,
                                                     QString *error)
{
    const QString name = fileNameFor(title);
    // A refusal is not counted as a failure, so writeAll shows no message for it.
    if (!name.endsWith(browserTexts::pane::shortcutExtension())) {
        m_services.beeper.beep();
        return Outcome::Refused;
    }
    const QString desktop = m_services.desktop.path();
    // mkpath succeeds when the folder already exists and creates it otherwise; on failure the
    // desktop path itself becomes the error text that is shown.
    if (desktop.isEmpty() || !QDir().mkpath(desktop)) {
        *error = desktop;
        return Outcome::Failed;
    }
    const bool written =
        writeFileAtomically(QDir(desktop).filePath(name), fileText(address), error);
    return written ? Outcome::Written : Outcome::Failed;
}

bool InternetShortcut::write(const QString &title, const QString &address)
{
    // Going through writeAll gives a single shortcut the same failure message as a batch.
    return writeAll({{title, address}}) == 1;
}

int InternetShortcut::writeAll(const QList<Target> &targets)
{
    int written = 0;
    QString firstError;
    bool failed = false;
    for (const Target &target : targets) {
        QString error;
        const Outcome outcome = writeOne(target.name, target.address, &error);
        if (outcome == Outcome::Written) {
            ++written;
        } else if (outcome == Outcome::Failed && !failed) {
            failed = true;
            firstError = error;
        }
    }
    // The message comes once, after every target was tried, so one failure does not stop the
    // others.
    if (failed)
        m_services.prompter.message(browserTexts::pane::shortcutNotWritten() +
                                    browserTexts::pane::lineBreak() + firstError);
    return written;
}

} // namespace kaede
