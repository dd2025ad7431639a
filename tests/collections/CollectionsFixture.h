/*
 * Builds, for each test, a player on a fake media device, a browser and the collections wired to
 * both, all rooted in a temporary directory that is deleted with the fixture. Members are built in
 * declaration order, so the settings folder object exists before the player, browser and
 * collections take it. The constructor body then creates the folder on disk. Helpers write the
 * song collection file and reload it, set and refresh the player's song list, and read the song
 * list file back.
 */
#pragma once

#include "browser/Browser.h"
#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/SongListRecord.h"
#include "player/FakeMediaDevice.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace kaede::test {

// A player over a silent device and the collections over it, in a fresh settings folder.
struct CollectionsFixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.filePath("settings"), dir.path()};
    LastRunFile::Values options;
    FakeServices services;
    // Declared before player so the pointer is set when the player is built; the unique_ptr hands
    // it over, so the fixture must not delete it.
    FakeMediaDevice *device = new FakeMediaDevice;
    Player player{settings, options, services.services, std::unique_ptr<MediaDevice>(device)};
    Browser browser{settings, options, services.services};
    Collections collections{settings, services.services, player, browser.registrations(), options};

    CollectionsFixture() { QDir().mkpath(settings.path()); }

    SongCollection &collection() { return collections.songCollection(); }
    SongList &songList() { return player.songList(); }

    // Writes "選曲リスト.txt" and reads it.
    void setLists(const QList<SongListRecord> &records)
    {
        QStringList lines;
        for (const SongListRecord &record : records)
            lines.append(record.toLine());
        writeBytes(settings.filePath(collectionsTexts::songCollectionFile()), settingsBytes(lines));
        collection().load();
    }
    void setSongList(const QStringList &paths)
    {
        songList().setPaths(paths);
        songList().refresh();
    }
    QByteArray songListFile() const
    {
        return readBytes(settings.filePath(QStringLiteral("リスト.txt")));
    }
};

} // namespace kaede::test
