#pragma once

#include <QString>

// The texts of the link collection, its patrol through the home label and the saving of links as
// a bookmark list, each in one place. Tests include this header instead of repeating the texts.
namespace kaede::browserTexts::links {

// Files in the settings folder.
inline QString formSizeFile()
{
    return QStringLiteral("リンク集フォーム.txt");
}
inline QString bookmarkCollectionFile()
{
    return QStringLiteral("栞集.txt");
}

// The window "Fリンク集".
inline QString caption()
{
    return QStringLiteral("当該ページリンク集");
}
inline QString hint()
{
    return QStringLiteral("巡回しないリンクは削除してください｡");
}
inline QString upArrow()
{
    return QStringLiteral("↑");
}
inline QString downArrow()
{
    return QStringLiteral("↓");
}
inline QString ok()
{
    return QStringLiteral("OK");
}
inline QString cancel()
{
    return QStringLiteral("キャンセル");
}
inline QString selectAll()
{
    return QStringLiteral("すべて選択");
}
inline QString save()
{
    return QStringLiteral("保存");
}

// Its menu "メニュー".
inline QString removeItem()
{
    return QStringLiteral("削除");
}
inline QString keepSelectedItem()
{
    return QStringLiteral("選択したリンクのリスト以外を削除");
}
inline QString sortByNameItem()
{
    return QStringLiteral("名前順に並べ替える");
}
inline QString moveItem()
{
    return QStringLiteral("移動");
}
inline QString upItem()
{
    return QStringLiteral("上へ");
}
inline QString toTopItem()
{
    return QStringLiteral("一番上へ");
}
inline QString downItem()
{
    return QStringLiteral("下へ");
}
inline QString toBottomItem()
{
    return QStringLiteral("一番下へ");
}
inline QString desktopShortcutItem()
{
    return QStringLiteral("デスクトップにショートカットを作成");
}
inline QString closeItem()
{
    return QStringLiteral("閉じる");
}

// The home label while a patrol runs, and after it stopped (ten and nine blanks before the word).
inline QString patrolCaption()
{
    return QStringLiteral("          巡回");
}
inline QString homeCaption()
{
    return QStringLiteral("         ホーム");
}
// The tool tip when the patrol starts: the page's title, then this.
inline QString patrolStartedTip()
{
    return QStringLiteral("巡回中");
}
// The tool tip while it runs: the page's title, this, the next link's name and the end.
inline QString patrolNextTip()
{
    return QStringLiteral("巡回中｡  次は ");
}
inline QString patrolTipEnd()
{
    return QStringLiteral(" です｡");
}

// The dialog that saves the links as a bookmark list.
inline QString saveCaption()
{
    return QStringLiteral("リンク集の保存");
}
inline QString proposedListName()
{
    return QStringLiteral("リンク集の名前");
}
inline QString proposedComment()
{
    return QStringLiteral("コメント");
}
inline QString nameTaken()
{
    return QStringLiteral("すでにこの名前は登録されてます");
}
inline QString collectionFull()
{
    return QStringLiteral("栞リスト集がいっぱいです｡使わないリストを削除してから保存してください｡");
}

// The markers of a bookmark list's line in "栞集.txt": the list, then each of its entries.
inline QString listNameOpen()
{
    return QStringLiteral("ЧЩ01ЫЭ");
}
inline QString listEntriesOpen()
{
    return QStringLiteral("ЧЩ02ЫЭ");
}
inline QString listCommentOpen()
{
    return QStringLiteral("ЧЩ03ЫЭ");
}
inline QString listEnd()
{
    return QStringLiteral("ЧЩ04ЫЭ");
}
inline QString entryAddressOpen()
{
    return QStringLiteral("εζ01ηθ");
}
inline QString entryTitleOpen()
{
    return QStringLiteral("εζ02ηθ");
}
inline QString entryEnd()
{
    return QStringLiteral("εζ03ηθ");
}

} // namespace kaede::browserTexts::links
