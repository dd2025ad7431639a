/*
 * Turns player operations into command texts for the media device. Each text is built by
 * MediaCommandText::build from a keyword, the song path and an optional suffix, and sent one call
 * at a time. Only length, position and mode look at the reply. Numeric replies pass through
 * readNumber and are divided by 1000, since the device counts milliseconds and callers count
 * seconds.
 */
#include "player/MediaCommands.h"

#include "player/MediaCommandText.h"
#include "player/MediaDevice.h"
#include "player/PlayerTexts.h"

#include <cmath>

namespace kaede {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the run of digits starting at `from`.
qsizetype digitRun(const QString &text, qsizetype from)
{
    // Stops at the end of the text, so a run that reaches the end has length size minus `from`; a
    // non-digit at `from` gives 0.
    qsizetype end = from;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    return end - from;
}

} // namespace

QString MediaCommands::send(const QString &keyword, const QString &path, const QString &suffix)
{
    return m_device.send(MediaCommandText::build(keyword, path, suffix));
}

void MediaCommands::close(const QString &path)
{
    send(playerTexts::closeKeyword(), path);
}

void MediaCommands::openAndPlay(const QString &path)
{
    send(playerTexts::openKeyword(), path);
    send(playerTexts::playKeyword(), path);
}

void MediaCommands::pause(const QString &path)
{
    send(playerTexts::pauseKeyword(), path);
}

void MediaCommands::resume(const QString &path)
{
    send(playerTexts::resumeKeyword(), path);
}

double MediaCommands::length(const QString &path)
{
    // The device must be open before its status can be asked, so length opens it, asks, and closes
    // it again.
    send(playerTexts::openKeyword(), path);
    const QString reply = send(playerTexts::statusKeyword(), path, playerTexts::lengthSuffix());
    send(playerTexts::closeKeyword(), path);
    // A reply of "183500" gives 183.5 seconds; an error text reads as 0 and gives 0.
    return readNumber(reply) / 1000.0;
}

double MediaCommands::position(const QString &path)
{
    return readNumber(send(playerTexts::statusKeyword(), path, playerTexts::positionSuffix())) /
           1000.0;
}

QString MediaCommands::mode(const QString &path)
{
    QString reply = send(playerTexts::statusKeyword(), path, playerTexts::modeSuffix());
    // Cutting at the first NUL keeps trailing characters out of the result, so it can be compared
    // with the known mode names.
    const qsizetype nul = reply.indexOf(QChar(0));
    if (nul >= 0)
        reply.truncate(nul);
    return reply.toUpper();
}

void MediaCommands::seekAndPlay(const QString &path, double seconds)
{
    // Rounded to the nearest millisecond: 12.3456 s gives 12346, appended as digits to the seek
    // suffix.
    const long long milliseconds = std::llround(seconds * 1000.0);
    send(playerTexts::seekKeyword(), path,
         playerTexts::seekToSuffix() + QString::number(milliseconds));
    send(playerTexts::playKeyword(), path);
}

void MediaCommands::setVolume(const QString &path, int perMille)
{
    send(playerTexts::setAudioKeyword(), path,
         playerTexts::volumeToSuffix() + QString::number(perMille));
}

double MediaCommands::readNumber(const QString &reply)
{
    qsizetype i = 0;
    // Only spaces and tabs are skipped; `start` marks where the number text begins, including any
    // sign.
    while (i < reply.size() && (reply.at(i) == u' ' || reply.at(i) == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < reply.size() && (reply.at(i) == u'+' || reply.at(i) == u'-'))
        ++i;
    const qsizetype wholeDigits = digitRun(reply, i);
    i += wholeDigits;
    qsizetype fractionDigits = 0;
    if (i < reply.size() && reply.at(i) == u'.') {
        fractionDigits = digitRun(reply, i + 1);
        // A lone dot with no digits on either side is not taken, so "." and "-." fall through to
        // the check below and give 0.
        if (wholeDigits > 0 || fractionDigits > 0)
            i += 1 + fractionDigits;
    }
    if (wholeDigits == 0 && fractionDigits == 0)
        return 0;
    // An exponent counts only when digits follow it ("1e" reads as 1).
    if (i < reply.size() && (reply.at(i) == u'e' || reply.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < reply.size() && (reply.at(j) == u'+' || reply.at(j) == u'-'))
            ++j;
        const qsizetype exponentDigits = digitRun(reply, j);
        if (exponentDigits > 0)
            i = j + exponentDigits;
    }
    bool ok = false;
    // Example: "  -12.5e3ms" is cut to "-12.5e3" and gives -12500; a number too large for a double
    // gives 0, because of the finiteness check.
    const double value = reply.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace kaede
