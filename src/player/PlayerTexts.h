#pragma once

#include <QString>
#include <QStringList>

// Every text of the player that the user sees or that goes into a file or to the media device,
// written once here. Tests include this header instead of retyping the texts.
namespace kaede::playerTexts {

// --- Commands of the media device. Note the capital S of "Status": the device is addressed the way
// the old string-command interface was, so the texts stay exactly as they were.
inline QString openKeyword()
{
    return QStringLiteral("open");
}
inline QString playKeyword()
{
    return QStringLiteral("play");
}
inline QString pauseKeyword()
{
    return QStringLiteral("pause");
}
inline QString resumeKeyword()
{
    return QStringLiteral("resume");
}
inline QString closeKeyword()
{
    return QStringLiteral("close");
}
inline QString statusKeyword()
{
    return QStringLiteral("Status");
}
inline QString seekKeyword()
{
    return QStringLiteral("seek");
}
// The volume of the device, for every song it plays: "setaudio "path" volume to 0..1000".
inline QString setAudioKeyword()
{
    return QStringLiteral("setaudio");
}
inline QString volumeToSuffix()
{
    return QStringLiteral(" volume to ");
}
inline QString lengthSuffix()
{
    return QStringLiteral(" length");
}
inline QString positionSuffix()
{
    return QStringLiteral(" position");
}
inline QString modeSuffix()
{
    return QStringLiteral(" mode");
}
inline QString seekToSuffix()
{
    return QStringLiteral(" to ");
}
// Replies of the mode query.
inline QString modePlaying()
{
    return QStringLiteral("playing");
}
inline QString modePaused()
{
    return QStringLiteral("paused");
}
inline QString modeStopped()
{
    return QStringLiteral("stopped");
}
inline QString modeNotReady()
{
    return QStringLiteral("not ready");
}
// The mode reply, upper-cased, that tells a song has played to its end.
inline QString endedMode()
{
    return QStringLiteral("STOPPED");
}
inline QString playingMode()
{
    return QStringLiteral("PLAYING");
}

// --- The song list.
inline QString songListFileName()
{
    return QStringLiteral("リスト.txt");
}
// Between the folder name and the song name in a row of the list: two ideographic spaces.
inline QString rowSeparator()
{
    return QStringLiteral("\u3000\u3000");
}
// Between the folder name and the song name in the sample label: two ordinary spaces.
inline QString sampleSeparator()
{
    return QStringLiteral("  ");
}
inline QString songLabelPlaceholder()
{
    return QStringLiteral("曲名");
}
inline QString folderLabelPlaceholder()
{
    return QStringLiteral("フォルダ名");
}

// --- Player states.
inline QString statePlaying()
{
    return QStringLiteral("再生中");
}
inline QString statePaused()
{
    return QStringLiteral("一時停止");
}
inline QString stateStopped()
{
    return QStringLiteral("停止中");
}
// The tray menu's play item reads "一時停止" while a song plays and "再生" otherwise.
inline QString trayPauseCaption()
{
    return QStringLiteral("一時停止");
}
inline QString trayPlayCaption()
{
    return QStringLiteral("再生");
}

// --- Player button captions.
inline QString playButton()
{
    return QStringLiteral("▲");
}
inline QString pauseButton()
{
    return QStringLiteral("||");
}
inline QString stopButton()
{
    return QStringLiteral("■");
}
inline QString previousButton()
{
    return QStringLiteral("<<");
}
inline QString nextButton()
{
    return QStringLiteral(">>");
}
inline QString whereNowButton()
{
    return QStringLiteral("？");
}
inline QString upButton()
{
    return QStringLiteral("↑");
}
inline QString downButton()
{
    return QStringLiteral("↓");
}

// --- Pop-up menus of the list and of the arrow labels.
inline QString catalogueMenuTitle()
{
    return QStringLiteral("目録");
}
inline QString arrowUpMenuTitle()
{
    return QStringLiteral("矢印上");
}
inline QString arrowDownMenuTitle()
{
    return QStringLiteral("矢印下");
}
inline QString playItem()
{
    return QStringLiteral("再生");
}
inline QString copyFileNameItem()
{
    return QStringLiteral("ファイル名をコピー");
}
inline QString moveWithinListMenu()
{
    return QStringLiteral("リスト内移動");
}
inline QString oneUpItem()
{
    return QStringLiteral("ひとつ上へ");
}
inline QString toTopItem()
{
    return QStringLiteral("一番上へ");
}
inline QString oneDownItem()
{
    return QStringLiteral("ひとつ下へ");
}
inline QString toBottomItem()
{
    return QStringLiteral("一番下へ");
}
inline QString sortByNameItem()
{
    return QStringLiteral("名前順に並べ替える");
}
inline QString moveOrCopyItem()
{
    return QStringLiteral("移動 or コピー");
}
inline QString googleItem()
{
    return QStringLiteral("Googleで検索");
}
inline QString niconicoItem()
{
    return QStringLiteral("ニコニコ動画");
}
inline QString youtubeItem()
{
    return QStringLiteral("Youtube");
}
inline QString showFolderItem()
{
    return QStringLiteral("このファイルのフォルダを表示");
}
inline QString keepSelectedItem()
{
    return QStringLiteral("選択した曲以外リストから削除");
}
inline QString deleteItem()
{
    return QStringLiteral("リストから削除");
}
inline QString saveM3u8Item()
{
    return QStringLiteral("m3u8で保存");
}

// --- Saving the list as a playlist file.
inline QString playlistSaveTitle()
{
    return QStringLiteral("曲リストをm3u8で保存");
}
inline QString playlistDefaultName()
{
    return QStringLiteral("曲リスト.m3u8");
}
inline QString playlistSuffix()
{
    return QStringLiteral(".m3u8");
}
inline QString playlistFilter()
{
    return QStringLiteral("プレイリスト (*.m3u8)");
}
inline QString playlistSaveFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 に保存できませんでした。\n%2").arg(path, reason);
}

// --- The resume question at exit.
inline QString resumeDialogTitle()
{
    return QStringLiteral("レジューム確認");
}
inline QString resumeQuestion()
{
    return QStringLiteral("次回起動時レジュームしますか？");
}
inline QString resumeCancel()
{
    return QStringLiteral("cancel");
}
inline QString resumeNo()
{
    return QStringLiteral("No");
}
inline QString resumeYes()
{
    return QStringLiteral("Yes");
}

// --- What a dropped path is, by the pieces of text it contains (case-sensitive).
// Songs in dropped folders, and single songs dropped on the label "追加".
inline QStringList songPieces()
{
    return {QStringLiteral(".wav"), QStringLiteral(".mp3")};
}
// Single songs dropped on the list or on the label "書換" may also be ".MP3".
inline QString upperCaseMp3Piece()
{
    return QStringLiteral(".MP3");
}
// An Internet shortcut file.
inline QStringList shortcutPieces()
{
    return {QStringLiteral(".url"), QStringLiteral(".URL")};
}
// Pictures and pages, besides the shortcuts, for the browser's registration list.
inline QStringList pictureAndPagePieces()
{
    return {QStringLiteral(".jpg"), QStringLiteral(".JPG"), QStringLiteral(".BMP"),
            QStringLiteral(".bmp"), QStringLiteral(".GIF"), QStringLiteral(".gif"),
            QStringLiteral(".png"), QStringLiteral(".PNG"), QStringLiteral(".htm")};
}
// Only single dropped files are tested for it; ".htm" finds it anyway.
inline QString longPagePiece()
{
    return QStringLiteral(".html");
}

} // namespace kaede::playerTexts
