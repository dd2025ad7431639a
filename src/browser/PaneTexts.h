#pragma once

#include <QString>
#include <QStringList>

// The texts of the browser pane, its menus, the home address and the Internet shortcuts, each in
// one place. Tests include this header instead of repeating the texts.
namespace kaede::browserTexts::pane {

inline QString lineBreak()
{
    return QStringLiteral("\r\n");
}

// Labels of the pane. The tall labels carry a line break so that their text sits high.
inline QString backArrowCaption()
{
    return QStringLiteral("<");
}
inline QString forwardArrowCaption()
{
    return QStringLiteral(">");
}
inline QString homeLabelCaption()
{
    return QStringLiteral("ホーム") + lineBreak();
}
// The caption after a drop replaced the registration list: nine blanks, then the word.
inline QString homeLabelCaptionAfterReplace()
{
    return QStringLiteral("         ホーム");
}
inline QString homeLabelTip()
{
    return QStringLiteral("フォルダドロップ､左クリック､右クリックメニューが有効です");
}
inline QString homeLabelMoveTip()
{
    return QStringLiteral("フォルダドロップクリック右クリックメニューが有効です");
}
inline QString addLabelCaption()
{
    return QStringLiteral("追加") + lineBreak();
}
inline QString replaceLabelCaption()
{
    return QStringLiteral("書換") + lineBreak();
}
inline QString sideLabelTip()
{
    return QStringLiteral("曲ファイルドロップ左クリック､右クリックメニューが有効です");
}
inline QString fullPathLabelCaption()
{
    return QStringLiteral("ホームのフルパス");
}

// The folder menu.
inline QString folderMenuCaption()
{
    return QStringLiteral("フォルダ");
}
inline QString homeItem()
{
    return QStringLiteral("ホーム");
}
inline QString refreshItem()
{
    return QStringLiteral("更新");
}
inline QString stopItem()
{
    return QStringLiteral("中止");
}
inline QString clipboardUrlItem()
{
    return QStringLiteral("クリップボードのurlへ移動");
}
inline QString oneLevelUpItem()
{
    return QStringLiteral("一つ上の階層へ移動");
}
inline QString separatorCaption()
{
    return QStringLiteral("-");
}
inline QString bookmarkItemCaption()
{
    return QStringLiteral("Hbm");
}
inline QString patrolItem()
{
    return QStringLiteral("このページのリンクを巡回する");
}

// The add menu.
inline QString addMenuCaption()
{
    return QStringLiteral("追加");
}
inline QString copyUrlItem()
{
    return QStringLiteral("URLをコピー");
}
inline QString desktopShortcutItem()
{
    return QStringLiteral("デスクトップにショートカットを作成");
}

// The history menus and the design caption of their items.
inline QString forwardMenuCaption()
{
    return QStringLiteral("進む");
}
inline QString backMenuCaption()
{
    return QStringLiteral("戻る");
}
inline QString forwardItemCaption()
{
    return QStringLiteral("すすみ");
}
inline QString backItemCaption()
{
    return QStringLiteral("もどり");
}

// The home text menu of the full-path label.
inline QString homeTextMenuCaption()
{
    return QStringLiteral("ホームテキスト");
}
inline QString setCurrentPageAsHomeItem()
{
    return QStringLiteral("現在のページをホームに設定");
}
inline QString defaultHomeItem()
{
    return QStringLiteral("ホームのアドレスをデフォルトに戻す");
}

// Addresses that show a picture: their title is their file name and they are fitted to the pane.
inline QStringList pictureMarks()
{
    return {QStringLiteral(".jpg"), QStringLiteral(".JPG"), QStringLiteral(".BMP"),
            QStringLiteral(".bmp"), QStringLiteral(".GIF"), QStringLiteral(".gif"),
            QStringLiteral(".png"), QStringLiteral(".PNG")};
}
// Internet shortcuts are titled by their file name as well.
inline QStringList shortcutMarks()
{
    return {QStringLiteral(".url"), QStringLiteral(".URL")};
}

// Pages the pane knows by name.
inline QString readmeFile()
{
    return QStringLiteral("readme.htm");
}

// Addresses: a local page's address starts with this scheme.
inline QString fileScheme()
{
    return QStringLiteral("file://");
}

// Body style of every page: the scroll bars hidden or left as the page has them, no border, no
// margin.
inline QString overflowHidden()
{
    return QStringLiteral("hidden");
}
inline QString overflowNormal()
{
    return QStringLiteral("Normal");
}
inline QString noBorder()
{
    return QStringLiteral("0");
}
inline QString noMargin()
{
    return QStringLiteral("0");
}
// The background behind a picture fitted to the pane: the colour number 1381632, which is
// 0x151500 with red in the low byte, so a dark blue-green.
inline QString pictureBackground()
{
    return QStringLiteral("#001515");
}

// Internet shortcut files.
inline QString shortcutSection()
{
    return QStringLiteral("[InternetShortcut]");
}
inline QString shortcutUrlKey()
{
    return QStringLiteral("URL=");
}
inline QString shortcutExtension()
{
    return QStringLiteral(".url");
}
// The endings of a file read as a shortcut when dropped.
inline QStringList shortcutFileEndings()
{
    return {QStringLiteral(".url"), QStringLiteral(".URL")};
}
// Followed directly by the path of a dropped shortcut file that could not be opened.
inline QString badShortcutFileName()
{
    return QStringLiteral("ファイル名に不適切な文字が含まれてます");
}
inline QString shortcutNotWritten()
{
    return QStringLiteral("デスクトップにショートカットを作成できませんでした｡");
}

} // namespace kaede::browserTexts::pane
