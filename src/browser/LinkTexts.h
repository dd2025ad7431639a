#pragma once

#include <QString>

// The texts of the link collection and its patrol through the home label, each in one place.
// Tests include this header instead of repeating the texts.
namespace kaede::browserTexts::links {

// Files in the settings folder.
inline QString formSizeFile()
{
    return QStringLiteral("リンク集フォーム.txt");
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

} // namespace kaede::browserTexts::links
