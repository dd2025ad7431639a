#pragma once

#include "player/MediaCommandText.h"
#include "player/MediaDevice.h"
#include "player/PlayerTexts.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace kaede::test {

// A media device that plays nothing: it records every command text and answers like the real one.
// A song "plays" from "play" until the test ends it with finish(); files listed as missing cannot
// be opened, files listed as broken open but never play (their mode reads empty).
class FakeMediaDevice final : public MediaDevice {
public:
    QString send(const QString &command) override
    {
        commands.append(command);
        const MediaCommandText parsed = MediaCommandText::parse(command);
        const QString &path = parsed.path;
        const QString &keyword = parsed.keyword;
        if (keyword == playerTexts::openKeyword()) {
            if (!missing.contains(path)) {
                open.insert(path);
                modes[path] = playerTexts::modeStopped();
            }
            return {};
        }
        if (!open.contains(path))
            return {};
        if (keyword == playerTexts::closeKeyword()) {
            open.remove(path);
            positions.remove(path);
        } else if (keyword == playerTexts::playKeyword()) {
            // A "play" after a seek keeps playing; only a play from the stop is a new start.
            if (modes.value(path) == playerTexts::modeStopped())
                started.append(path);
            modes[path] = playerTexts::modePlaying();
        } else if (keyword == playerTexts::resumeKeyword()) {
            modes[path] = playerTexts::modePlaying();
        } else if (keyword == playerTexts::pauseKeyword()) {
            modes[path] = playerTexts::modePaused();
        } else if (keyword == playerTexts::seekKeyword()) {
            positions[path] = parsed.suffix.section(u' ', 1).toLongLong();
        } else if (keyword == playerTexts::statusKeyword()) {
            return status(path, parsed.suffix);
        }
        return {};
    }

    // The song plays to its end.
    void finish(const QString &path) { modes[path] = playerTexts::modeStopped(); }
    void setPositionMs(const QString &path, qint64 ms) { positions[path] = ms; }
    bool isOpen(const QString &path) const { return open.contains(path); }
    QString modeOf(const QString &path) const
    {
        return open.contains(path) ? modes.value(path) : QString();
    }
    // The command texts sent since the last call.
    QStringList takeCommands()
    {
        QStringList taken = commands;
        commands.clear();
        return taken;
    }

    QStringList commands;
    QStringList started; // paths in the order they started playing from the beginning
    QHash<QString, qint64> lengthsMs;
    QSet<QString> missing;
    QSet<QString> broken;

private:
    QString status(const QString &path, const QString &suffix) const
    {
        if (suffix == playerTexts::lengthSuffix().trimmed())
            return QString::number(lengthsMs.value(path, 0));
        if (suffix == playerTexts::positionSuffix().trimmed())
            return QString::number(positions.value(path, 0));
        if (suffix == playerTexts::modeSuffix().trimmed())
            return broken.contains(path) ? QString() : modes.value(path);
        return {};
    }

    QSet<QString> open;
    QHash<QString, QString> modes;
    QHash<QString, qint64> positions;
};

} // namespace kaede::test
