#pragma once

#include "tray/ExitTimer.h"

namespace kaede {

class SettingsFolder;

// "タイマー.txt": the exit timer's own options, "1" or "0" a line: line 0 wait for the song that
// plays, line 1 fade out. Both off in a new file and for anything but "1".
namespace TimerOptionsFile {

ExitTimer::Options load(SettingsFolder &settings);
bool save(SettingsFolder &settings, const ExitTimer::Options &options);

} // namespace TimerOptionsFile

} // namespace kaede
