#pragma once

#include <QString>
#include <QStringList>

// The texts of the folder display rules and their windows, each in one place. Tests include this
// header instead of repeating the texts.
namespace kaede::folderviewTexts {

// Files in the settings folder.
inline QString tableFile()
{
    return QStringLiteral("フォ設定.txt");
}
inline QString searchHistoryFile()
{
    return QStringLiteral("FHS履歴のリスト.txt");
}
inline QString windowSizeFile()
{
    return QStringLiteral("フォフォ.txt");
}

// The markers around the two fields of a rule's line.
inline QString keyOpen()
{
    return QStringLiteral("Ωδε01ζηθ");
}
inline QString keyClose()
{
    return QStringLiteral("Ωδε02ζηθ");
}
inline QString modeClose()
{
    return QStringLiteral("Ωδε03ζηθ");
}

// The mode names, in the order every mode picker lists them.
inline QString thumbnails()
{
    return QStringLiteral("縮小版");
}
inline QString tiles()
{
    return QStringLiteral("並べて表示");
}
inline QString icons()
{
    return QStringLiteral("アイコン");
}
inline QString list()
{
    return QStringLiteral("一覧");
}
inline QString details()
{
    return QStringLiteral("詳細");
}

// The key that stands for a focused item without an extension, normally a subfolder.
inline QString folderKey()
{
    return QStringLiteral(".フォルダ");
}
// What separates a line's key from its mode in the rule list.
inline QString lineGap()
{
    return QStringLiteral("    ");
}

// The columns of the details view.
inline QStringList columnTitles()
{
    return {QStringLiteral("名前"), QStringLiteral("サイズ"), QStringLiteral("種類"),
            QStringLiteral("更新日時")};
}

// Messages.
inline QString pickModeFromList()
{
    return QStringLiteral("表示方法はプルダウンリストから選んでください");
}
inline QString tableFull(int limit)
{
    return QStringLiteral("表示方法の設定は%1件までです｡これ以上は追加できません｡").arg(limit);
}

// The settings window.
inline QString settingsCaption()
{
    return QStringLiteral("フォルダ表示設定");
}
inline QString search()
{
    return QStringLiteral("検索");
}
inline QString up()
{
    return QStringLiteral("↑");
}
inline QString down()
{
    return QStringLiteral("↓");
}
inline QString instructions()
{
    return QStringLiteral("拡張子は｢.｣から書いてください｡\r\n"
                          "フォルダは便宜上｢.フォルダ｣と書いてください｡\r\n");
}
inline QString pickModeHint()
{
    return QStringLiteral("←表示方法を選んでください");
}
inline QString add()
{
    return QStringLiteral("追加する");
}
inline QString defaults()
{
    return QStringLiteral("初期設定");
}
inline QString ok()
{
    return QStringLiteral("OK");
}
inline QString emptyKeyLines()
{
    return QStringLiteral("\r\n\r\n\r\n\r\n");
}

// The rule list's menu.
inline QString change()
{
    return QStringLiteral("変更");
}
inline QString moveUp()
{
    return QStringLiteral("上へ");
}
inline QString moveToTop()
{
    return QStringLiteral("一番上へ");
}
inline QString moveDown()
{
    return QStringLiteral("下へ");
}
inline QString moveToBottom()
{
    return QStringLiteral("一番下へ");
}
inline QString sortByName()
{
    return QStringLiteral("名前順に並べ替え");
}
inline QString removeMenu()
{
    return QStringLiteral("削除");
}
inline QString remove()
{
    return QStringLiteral("削除する");
}

// The search menu.
inline QString searchFromTop()
{
    return QStringLiteral("最初から検索");
}
inline QString removeOneSearch()
{
    return QStringLiteral("検索履歴1個削除");
}
inline QString removeAllSearches()
{
    return QStringLiteral("検索履歴全部削除");
}

// The change dialog.
inline QString changeCaption()
{
    return QStringLiteral("表示方法の変更");
}
inline QString cancel()
{
    return QStringLiteral("キャンセル");
}

} // namespace kaede::folderviewTexts
