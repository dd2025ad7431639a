/*
 * Classifies paths by searching them for fixed lists of text pieces. Each list is built once, on
 * first use, and kept in a function-local static. Dropped files are tested against wider lists
 * than files found in folders. Dropped songs also match the upper-case MP3 piece, except on the
 * add label. Dropped registration files also match the long page piece.
 */
#include "player/DropRules.h"

#include "player/PlayerTexts.h"

#include <QStringList>

namespace kaede::DropRules {

namespace {

bool containsAny(const QString &path, const QStringList &pieces)
{
    // The first piece found anywhere in the path decides; the order of the pieces does not change
    // the result.
    for (const QString &piece : pieces)
        if (path.contains(piece, Qt::CaseSensitive))
            return true;
    return false;
}

const QStringList &folderSongPieces()
{
    static const QStringList pieces = playerTexts::songPieces();
    return pieces;
}

const QStringList &droppedSongPieces()
{
    static const QStringList pieces =
        playerTexts::songPieces() + QStringList{playerTexts::upperCaseMp3Piece()};
    return pieces;
}

const QStringList &folderRegistrationPieces()
{
    static const QStringList pieces =
        playerTexts::shortcutPieces() + playerTexts::pictureAndPagePieces();
    return pieces;
}

const QStringList &droppedRegistrationPieces()
{
    static const QStringList pieces =
        folderRegistrationPieces() + QStringList{playerTexts::longPagePiece()};
    return pieces;
}

} // namespace

bool isDroppedSong(const QString &path, DropTarget target)
{
    // The add label never took ".MP3"; the song list and the rewrite label do.
    if (target == DropTarget::AddLabel)
        return containsAny(path, folderSongPieces());
    return containsAny(path, droppedSongPieces());
}

bool isDroppedRegistrationFile(const QString &path, DropTarget target)
{
    // For the song list this is false whatever the path.
    return target != DropTarget::SongList && containsAny(path, droppedRegistrationPieces());
}

bool isFolderSong(const QString &path)
{
    return containsAny(path, folderSongPieces());
}

bool isFolderRegistrationFile(const QString &path)
{
    return containsAny(path, folderRegistrationPieces());
}

bool fitsListFile(const QString &path)
{
    // An empty path is refused as well as one with either kind of line break.
    return !path.isEmpty() && !path.contains(u'\n') && !path.contains(u'\r');
}

} // namespace kaede::DropRules
