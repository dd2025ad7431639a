#pragma once

#include "app/Program.h"
#include "player/FakeMediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "settings/SettingsFolder.h"
#include "support/FakePowerManager.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"

#include <QStringList>

#include <memory>

namespace kaede::test {

// The whole program over a fresh settings folder, with a media device that plays nothing, a clock
// moved by hand, a login manager that never powers anything off, and an ender that only counts.
struct ProgramRun {
    explicit ProgramRun(const QString &folder) : settings(folder, folder, &fakes.prompter)
    {
        auto fakeDevice = std::make_unique<FakeMediaDevice>();
        device = fakeDevice.get();
        program = std::make_unique<Program>(settings, fakes.services, std::move(fakeDevice), &clock,
                                            &power);
        program->setProgramEnder([this] { ++ends; });
        window = &program->window();
    }
    ~ProgramRun()
    {
        if (program && !program->hasShutDown())
            program->shutDownQuietly();
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Starts the program with these songs in the list, each 200 s long.
    void startWithSongs(const QStringList &paths)
    {
        program->startUp();
        for (const QString &path : paths)
            device->lengthsMs[path] = 200000;
        songs().setPaths(paths);
    }
    SongList &songs() { return program->player().songList(); }
    PlaybackController &controller() { return program->player().controller(); }

    FakeServices fakes;
    ManualClock clock;
    FakePowerManager power;
    SettingsFolder settings;
    FakeMediaDevice *device = nullptr;
    std::unique_ptr<Program> program;
    MainWindow *window = nullptr;
    int ends = 0;
};

} // namespace kaede::test
