/*
 * Reads and writes the two timer options as "1"/"0" lines through the settings folder. A missing
 * file is created with both options off.
 */
#include "tray/TimerOptionsFile.h"

#include "settings/SettingsFolder.h"
#include "tray/TrayTexts.h"

namespace kaede {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ExitTimer::Options TimerOptionsFile::load(SettingsFolder &settings)
{
    const LineFile file = settings.load(trayTexts::timerOptionsFile());
    ExitTimer::Options options;
    // A new file is written at once with the defaults.
    if (file.isNew()) {
        save(settings, options);
        return options;
    }
    // Trimmed before comparing, so " 1 " counts as on; "yes" or an empty line counts as off.
    options.finishSong = file.cell(0).trimmed() == flag(true);
    options.fadeOut = file.cell(1).trimmed() == flag(true);
    return options;
}

bool TimerOptionsFile::save(SettingsFolder &settings, const ExitTimer::Options &options)
{
    LineFile file;
    file.setContent({flag(options.finishSong), flag(options.fadeOut)});
    return settings.save(trayTexts::timerOptionsFile(), file);
}

} // namespace kaede
