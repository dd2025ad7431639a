#pragma once

#include <QString>
#include <QStringList>

// The texts of the registration list, its pages, its dialogs and the embedded players, each in
// one place. Tests include this header instead of repeating the texts.
namespace kaede::browserTexts::registration {

// Files in the settings folder.
inline QString namesFile()
{
    return QStringLiteral("登録おなまえ.txt");
}
inline QString addressesFile()
{
    return QStringLiteral("登録アドレス.txt");
}
inline QString conditionsFile()
{
    return QStringLiteral("登録条件.txt");
}
inline QString pageFile()
{
    return QStringLiteral("ブラウザ登録リスト.htm");
}
inline QString previewFile()
{
    return QStringLiteral("試作版ブラウザ登録リスト.htm");
}
inline QString embedSettingsFile()
{
    return QStringLiteral("NT.txt");
}
inline QString pageSourceSizeFile()
{
    return QStringLiteral("B設定.txt");
}

// A dropped file whose path holds one of these is registered itself, not its folder.
inline QStringList pageFileMarks()
{
    return {QStringLiteral(".htm"), QStringLiteral(".html")};
}

// Messages.
inline QString pageAlreadyRegistered()
{
    return QStringLiteral("このアドレスはすでにブラウザ登録リストに登録されてます");
}
inline QString pathAlreadyRegistered()
{
    return QStringLiteral("このアドレスはすでに登録されてます");
}
inline QString sizesMustBeNumbers()
{
    return QStringLiteral("すべてのテキストボックスに数値を入れてください｡");
}
inline QString sizesMustBePositive()
{
    return QStringLiteral("すべてのテキストボックスに1以上の数値を入れてください｡");
}

// Counts: the number followed by this word.
inline QString countSuffix()
{
    return QStringLiteral("件");
}
inline QString countText(int count)
{
    return QString::number(count) + countSuffix();
}

// Pieces of the generated pages.
namespace page {
// An address holding one of these is a picture or an Internet shortcut; as the first entry it is
// shown above the list.
inline QStringList pictureOrShortcutMarks()
{
    return {QStringLiteral(".url"), QStringLiteral(".URL"), QStringLiteral(".jpg"),
            QStringLiteral(".JPG"), QStringLiteral(".BMP"), QStringLiteral(".bmp"),
            QStringLiteral(".GIF"), QStringLiteral(".gif"), QStringLiteral(".png"),
            QStringLiteral(".PNG")};
}
inline QString lineEnd()
{
    return QStringLiteral("\r\n");
}
inline QString pictureStart()
{
    return QStringLiteral("<BR><img src='");
}
inline QString pictureEnd()
{
    return QStringLiteral("'  >");
}
inline QString linkStart()
{
    return QStringLiteral("<br><A href='");
}
inline QString linkMiddle()
{
    return QStringLiteral("'>");
}
inline QString linkEnd()
{
    return QStringLiteral("</a>");
}
inline QString lineBreak()
{
    return QStringLiteral("<br>");
}
inline QString totalStart()
{
    return lineBreak() + lineBreak();
}
inline QString totalWord()
{
    return QStringLiteral("合計");
}
inline QString videoSpacing()
{
    return lineBreak() + lineBreak();
}
} // namespace page

// The embedded players and frames of the video sites.
namespace embed {
inline QString niconicoWatch()
{
    return QStringLiteral("watch/");
}
inline QString youtubeWatch()
{
    return QStringLiteral("watch");
}
inline QString fragmentStart()
{
    return page::lineBreak();
}

inline QString niconicoPlayerStart()
{
    return QStringLiteral("<script type='text/javascript' src='");
}
inline QString niconicoPlayerPath()
{
    return QStringLiteral("thumb_watch/");
}
inline QString niconicoPlayerMiddle()
{
    return QStringLiteral("'></script><noscript><a href='");
}
inline QString niconicoPlayerEnd()
{
    return QStringLiteral("</a></noscript>");
}

// The start of an iframe, for the niconico information frame and the YouTube player alike.
inline QString frameStart()
{
    return QStringLiteral("<iframe width='");
}
inline QString frameHeight()
{
    return QStringLiteral("' height='");
}
inline QString frameSource()
{
    return QStringLiteral("' src='");
}
inline QString niconicoFramePath()
{
    return QStringLiteral("thumb/");
}
inline QString niconicoFrameMiddle()
{
    return QStringLiteral(
        "' scrolling='no' style='border:solid 1px #CCC;' frameborder='0'><a href='");
}
inline QString niconicoFrameEnd()
{
    return QStringLiteral("</a></iframe>");
}

// The site's own iframe player (its Flash object no longer plays anywhere).
inline QString youtubePlayerPath()
{
    return QStringLiteral("embed/");
}
inline QString youtubePlayerEnd()
{
    return QStringLiteral("' title='YouTube video player' frameborder='0' allow='accelerometer; "
                          "autoplay; clipboard-write; encrypted-media; gyroscope; "
                          "picture-in-picture; web-share' allowfullscreen></iframe>");
}
} // namespace embed

// The register dialog.
namespace registerPage {
inline QString caption()
{
    return QStringLiteral("現在のページを登録");
}
inline QString heading()
{
    return QStringLiteral("サイト名の確認");
}
inline QString toRegistrationList()
{
    return QStringLiteral("ブラウザの登録リストへ登録");
}
inline QString toBookmarks()
{
    return QStringLiteral("栞リスト集へ登録");
}
} // namespace registerPage

// Buttons shared by the dialogs.
inline QString paste()
{
    return QStringLiteral("貼り付け");
}
inline QString ok()
{
    return QStringLiteral("OK");
}
inline QString cancel()
{
    return QStringLiteral("キャンセル");
}
inline QString defaults()
{
    return QStringLiteral("初期設定");
}

// The window that edits the list entry by entry, and its menu.
namespace order {
inline QString caption()
{
    return QStringLiteral("ブラウザのリスト並べ替え");
}
inline QString fullPath()
{
    return QStringLiteral("フルパス表示");
}
inline QString up()
{
    return QStringLiteral("上へ");
}
inline QString down()
{
    return QStringLiteral("下へ");
}
inline QString remove()
{
    return QStringLiteral("削除");
}
inline QString goToSite()
{
    return QStringLiteral("このサイトへ飛ぶ");
}
inline QString createShortcut()
{
    return QStringLiteral("デスクトップにショートカットを作成");
}
inline QString toTop()
{
    return QStringLiteral("一番上へ");
}
inline QString toBottom()
{
    return QStringLiteral("一番下へ");
}
inline QString sortByName()
{
    return QStringLiteral("名前順に並べ替え");
}
inline QString rename()
{
    return QStringLiteral("名前の変更");
}
inline QString moveToBookmarks()
{
    return QStringLiteral("栞リスト集へ移動");
}
inline QString removeAll()
{
    return QStringLiteral("全部削除");
}
// How the move-or-copy dialog of the bookmark lists names this list as a source.
inline QString sourceName()
{
    return QStringLiteral("登録リスト");
}
} // namespace order

// The page source settings window.
namespace pageSource {
inline QString caption()
{
    return QStringLiteral("ブラウザのリスト集のソース設定");
}
inline QString generatedList()
{
    return QStringLiteral("リスト(自動生成)");
}
inline QString hideScrollBars()
{
    return QStringLiteral("スクロールバーを表示しない。");
}
inline QString playersOn()
{
    return QStringLiteral("ニコニコ動画Youtubeは外部プレーヤー表示する(埋め込みコード)｡");
}
inline QString tryIt()
{
    return QStringLiteral("試してみる");
}
inline QString playerDetails()
{
    return QStringLiteral("外部プレーヤーの詳細設定");
}
inline QString folderViewSettings()
{
    return QStringLiteral("フォルダ表示設定");
}
inline QString resetSize()
{
    return QStringLiteral("このフォームのサイズの初期化");
}
// The "初期設定" pieces differ from the start-up defaults in pieces 2 and 4.
inline QString resetPiece2()
{
    return QStringLiteral("<center><TABLE BORDER=0 width=90%>");
}
inline QString resetPiece4()
{
    return QStringLiteral("</font></center></TABLE>");
}
} // namespace pageSource

// The embedded player settings window.
namespace embedSettings {
inline QString linkOnly()
{
    return QStringLiteral("従来通りリンクのみ表示");
}
inline QString caption()
{
    return QStringLiteral("ニコニコYoutubeリンク詳細設定");
}
inline QString niconicoFrame()
{
    return QStringLiteral("ニコニコ動画関連設定");
}
inline QString youtubeFrame()
{
    return QStringLiteral("Youtube関連設定");
}
inline QStringList niconicoOptions()
{
    return {QStringLiteral("外部プレーヤーとリンクで表示"),
            QStringLiteral("動画情報とリンクで表示"),
            QStringLiteral("外部プレーヤーと動画情報とリンクで表示"), QStringLiteral("全部表示"),
            linkOnly()};
}
inline QStringList youtubeOptions()
{
    return {QStringLiteral("外部プレーヤー(埋め込みコード)とリンクを使う"), linkOnly()};
}
} // namespace embedSettings

} // namespace kaede::browserTexts::registration
