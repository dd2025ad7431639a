/*
 * Each function returns a new QString built from a literal, so every caption, tooltip, menu item
 * and message has its text in one place. The texts cover the geometry messages, the pane and frame
 * captions, the settings pane's header labels, the reset menu and the tab menus. Functions that
 * return lists give their items in the order callers index them by. Some functions return the same
 * text, such as the reset caption and the action caption, but each stays a separate function.
 */
#pragma once

#include <QString>
#include <QStringList>

// The main window's own texts, each in one place.
namespace kaede::shellTexts {

inline QString geometrySaved()
{
    // The sentence ends in a half-width full stop, as do several tips below.
    return QStringLiteral("現在の位置とサイズを保存しました｡");
}
inline QString geometryRefusedWhileMaximized()
{
    return QStringLiteral("サイズ、位置の設定は最大化してないときにしてください。");
}

// Pane captions, in pane order.
inline QStringList paneCaptions()
{
    // Indexed by PaneLayout::Pane: song list, browser, settings. A new pane needs a matching entry
    // here.
    return {QStringLiteral("曲リスト"), QStringLiteral("Kaedeブラウザ"), QStringLiteral("設定")};
}
inline QString browserPathFrameCaption()
{
    return QStringLiteral("ブラウザのパスその他");
}
inline QString optionsFrameCaption()
{
    return QStringLiteral("動作");
}

inline QString songCollectionTabCaption()
{
    return QStringLiteral("曲リスト集");
}
inline QString bookmarkCollectionTabCaption()
{
    return QStringLiteral("栞リスト集");
}

inline QString swapLabelCaption()
{
    // In the maximized header layout, PaneLayout places the reset button so that this whole
    // caption fits.
    return QStringLiteral("ブラウザ<=>曲リスト");
}
inline QString swapLabelTip()
{
    return QStringLiteral("曲リストとブラウザを位置を入れ替えます｡");
}
inline QString resetButtonCaption()
{
    // Same text as resetMenuCaption, kept as its own function.
    return QStringLiteral("初期化");
}
inline QString resetButtonTip()
{
    return QStringLiteral("右クリックでその他のいろいろな初期化ができます");
}
inline QString actionLabelCaption()
{
    // Same text as optionsFrameCaption.
    return QStringLiteral("動作");
}
inline QString otherLabelCaption()
{
    return QStringLiteral("その他");
}
inline QString saveGeometryCaption()
{
    return QStringLiteral("位置保存");
}
inline QString saveGeometryTip()
{
    return QStringLiteral("起動時のサイズと位置の保存ボタンです｡");
}

// The reset menu and its items, in menu order.
inline QString resetMenuCaption()
{
    return QStringLiteral("初期化");
}
inline QString resetColoursItem()
{
    return QStringLiteral("色設定の初期化");
}
inline QString resetSettingsItem()
{
    return QStringLiteral("設定の初期化");
}
inline QString resetSongListItem()
{
    return QStringLiteral("曲リストの初期化");
}
inline QString resetRegistrationItem()
{
    return QStringLiteral("ブラウザ登録リストの初期化");
}
inline QString resetAllItem()
{
    return QStringLiteral("全部初期化");
}

// The menus of the song-list and browser tabs.
inline QString songListTabMenuCaption()
{
    return QStringLiteral("リストタブ");
}
inline QString saveSongListItem()
{
    return QStringLiteral("現在の曲リストを保存");
}
inline QString openSongCollectionItem()
{
    return QStringLiteral("曲リスト集呼出");
}
inline QString clearSongListItem()
{
    return QStringLiteral("曲リスト初期化");
}
inline QString browserTabMenuCaption()
{
    return QStringLiteral("ウエブ検索");
}
inline QString saveRegistrationListItem()
{
    return QStringLiteral("ブラウザ登録リストを保存");
}
inline QString bookmarkCollectionItem()
{
    return QStringLiteral("栞リスト集呼出");
}
inline QString editRegistrationListItem()
{
    return QStringLiteral("ブラウザ登録リストのリスト編集");
}
inline QString resetRegistrationListItem()
{
    return QStringLiteral("ブラウザ登録リストを初期化");
}
inline QString pageSourceSettingsItem()
{
    return QStringLiteral("ブラウザの設定");
}
// The search tab's menu: the text the search window proposes this once, in the order of the
// window's own proposal choices.
inline QString searchTabMenuCaption()
{
    return QStringLiteral("検索ボタン");
}
inline QStringList searchProposalItems()
{
    // Five items, the last one proposing nothing.
    return {QStringLiteral("選択中の曲名を表示"), QStringLiteral("検索履歴を表示"),
            QStringLiteral("クリップボードを表示"), QStringLiteral("ブラウザのタイトルを表示"),
            QStringLiteral("なし")};
}

// The settings tab's menu.
inline QString settingsTabMenuCaption()
{
    return QStringLiteral("設定ボタン");
}
inline QString timerSettingsItem()
{
    return QStringLiteral("タイマー設定");
}
inline QString allPanesTabMenuCaption()
{
    return QStringLiteral("全部");
}
inline QString songListOnlyMaximizedItem()
{
    return QStringLiteral("曲リストのみで最大化");
}
inline QString browserOnlyMaximizedItem()
{
    return QStringLiteral("ブラウザのみで最大化");
}

inline QString songSampleText()
{
    // A sample song row, with the folder name, two spaces and then the title.
    return QStringLiteral("フォルダ名  曲名");
}
inline QString songTitleSampleText()
{
    // The title alone, without a folder name.
    return QStringLiteral("曲名");
}

} // namespace kaede::shellTexts
