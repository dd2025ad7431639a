#pragma once

#include <QString>

// Which dropped paths are songs and which are files for the browser's registration list. Every test
// is a case-sensitive search for a piece of text anywhere in the full path, as it always was: a
// file in a folder named "x.mp3.bak" counts as a song, "b.WAV" does not.
namespace kaede::DropRules {

enum class DropTarget { SongList, AddLabel, ReplaceLabel };

// A single dropped file that becomes a song.
bool isDroppedSong(const QString &path, DropTarget target);
// A single dropped file that goes to the registration list (never for the song list itself).
bool isDroppedRegistrationFile(const QString &path, DropTarget target);
// A file found in a dropped folder, for every target.
bool isFolderSong(const QString &path);
bool isFolderRegistrationFile(const QString &path);

// A path with a line break cannot be written into a one-path-per-line list file.
bool fitsListFile(const QString &path);

} // namespace kaede::DropRules
