#pragma once

#include <QString>

// Every text of the collections that the user sees or that goes into a file, written once here.
// Tests include this header instead of retyping the texts.
namespace kaede::collectionsTexts {

// --- Files of the settings folder.
inline QString songCollectionFile()
{
    return QStringLiteral("選曲リスト.txt");
}
inline QString tabCaptionFile()
{
    return QStringLiteral("曲栞.txt");
}
inline QString songWindowLayoutFile()
{
    return QStringLiteral("過リス.txt");
}
inline QString songSearchHistoryFile()
{
    return QStringLiteral("検索履歴のリスト.txt");
}
inline QString bookmarkSearchHistoryFile()
{
    return QStringLiteral("栞検索履歴.txt");
}

// --- The markers that enclose the fields of one song list in its line, 1 to 6: name, song,
// comment (each an opening and a closing marker).
inline QString songMarker(int number)
{
    static const QString markers[] = {QStringLiteral("ЁЖЙ001ЫЭЮ"), QStringLiteral("ЁЖЙ002ЫЭЮ"),
                                      QStringLiteral("ЁЖЙ003ЫЭЮ"), QStringLiteral("ЁЖЙ004ЫЭЮ"),
                                      QStringLiteral("ЁЖЙ005ЫЭЮ"), QStringLiteral("ЁЖЙ006ЫЭЮ")};
    return markers[number - 1];
}

// --- Shown by the windows.
inline QString countText(int count)
{
    return QStringLiteral("%1件").arg(count);
}
// The name shown for a line of the collection file that lacks its markers.
inline QString unreadableListName(int lineNumber)
{
    return QStringLiteral("（読み込めなかった%1行目）").arg(lineNumber);
}

// --- The collection tab of the main window.
inline QString songCollectionTabCaption()
{
    return QStringLiteral("曲リスト集");
}
inline QString bookmarkCollectionTabCaption()
{
    return QStringLiteral("栞リスト集");
}
inline QString tabMenuCaption()
{
    return QStringLiteral("リスト集");
}
inline QString openSongCollectionItem()
{
    return QStringLiteral("曲リスト集呼出");
}
inline QString openBookmarkCollectionItem()
{
    return QStringLiteral("栞リスト集呼出");
}
inline QString restorePreviousSongListItem()
{
    return QStringLiteral("  変更前の曲リストに戻す");
}
inline QString restorePreviousBookmarksItem()
{
    return QStringLiteral("  変更前の栞リストに戻す");
}
inline QString firstSongListItem()
{
    return QStringLiteral("  先頭の曲リストにする");
}
inline QString firstBookmarkListItem()
{
    return QStringLiteral("  先頭の栞リストにする");
}

// --- The song collection window "F過去リスト".
inline QString songWindowCaption()
{
    return QStringLiteral("曲リスト集");
}
inline QString searchLabel()
{
    return QStringLiteral("検索");
}
inline QString toBookmarksLabel()
{
    return QStringLiteral("栞集を出す");
}
inline QString newListLabel()
{
    return QStringLiteral("新規作成");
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

// Menu "こんぼ" of the search label.
inline QString searchMenuCaption()
{
    return QStringLiteral("こんぼ");
}
inline QString searchFromStartItem()
{
    return QStringLiteral("最初から検索");
}
inline QString searchNextItem()
{
    return QStringLiteral("次を検索");
}
inline QString searchListNameItem()
{
    return QStringLiteral("リスト名から検索");
}
inline QString deleteOneHistoryItem()
{
    return QStringLiteral("検索履歴1個削除");
}
inline QString deleteAllHistoryItem()
{
    return QStringLiteral("検索履歴全部削除");
}
// Menu "フォームメニュー" of the window's background.
inline QString formMenuCaption()
{
    return QStringLiteral("フォームメニュー");
}
inline QString fontSettingsItem()
{
    return QStringLiteral("フォント設定");
}
// Menu "メニュー2" of the songs.
inline QString songMenuCaption()
{
    return QStringLiteral("メニュー2");
}
inline QString copyToSongListItem()
{
    return QStringLiteral("曲リストへコピー");
}
inline QString playItem()
{
    return QStringLiteral("再生");
}
inline QString stopItem()
{
    return QStringLiteral("停止");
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
inline QString copyFileNamesItem()
{
    return QStringLiteral("ファイル名をコピー");
}
inline QString sortByNameItem()
{
    return QStringLiteral("名前順に並べ替える");
}
inline QString moveOrCopyItem()
{
    return QStringLiteral("移動 or コピー");
}
inline QString removeSongsItem()
{
    return QStringLiteral("リストから削除");
}
// Menu "メニュー" of the list names.
inline QString listMenuCaption()
{
    return QStringLiteral("メニュー");
}
inline QString makeCurrentItem()
{
    return QStringLiteral("このリストを曲リストにする");
}
inline QString editItem()
{
    return QStringLiteral("編集");
}
inline QString deleteItem()
{
    return QStringLiteral("削除");
}
inline QString deleteHalfMenu()
{
    return QStringLiteral("半削除");
}
inline QString deleteHalfItem()
{
    return QStringLiteral("半分くらい削除");
}
inline QString deleteAllMenu()
{
    return QStringLiteral("全部削除");
}
inline QString deleteAllItem()
{
    return QStringLiteral("ほんとに全部削除");
}

// Messages of the window.
inline QString closeWithoutReplacing()
{
    return QStringLiteral("曲リストを書き換えずに閉じますか？");
}
inline QString emptyListNotSelectable()
{
    return QStringLiteral("登録されてないリストは選べません");
}
inline QString makeCurrentOneOnly()
{
    return QStringLiteral("変更できるのは1つ選択されたときだけです｡");
}
inline QString previewOneOnly()
{
    return QStringLiteral("曲リストからの再生は1曲ずつとなります｡");
}
inline QString editOneOnly()
{
    return QStringLiteral("編集は1個づつやってください");
}
inline QString cannotMoveWithOneList()
{
    return QStringLiteral("曲リスト集が1個の時は移動できません");
}
// Our own: what the collection refuses rather than losing a list or songs.
inline QString collectionFull()
{
    return QStringLiteral("曲リスト集に入るリストは3001個までです｡"
                          "古いリストを削除してから登録してください｡");
}
inline QString unreadableListUnchangeable()
{
    return QStringLiteral("このリストは読み込めなかった行なので変更できません｡"
                          "移動と削除はできます｡");
}
inline QString destinationListFull()
{
    return QStringLiteral("1つのリストに入る曲は3001曲までです｡コピーはしませんでした｡");
}
inline QString songListFull(int notAdded)
{
    return QStringLiteral("曲リストに入る曲は3001曲までです｡%1曲は追加できませんでした｡")
        .arg(notAdded);
}

// --- The name dialog "F選曲登録".
inline QString newListCaption()
{
    return QStringLiteral("新規作成(曲リスト)");
}
inline QString editCaption()
{
    return QStringLiteral("編集");
}
inline QString registerCaption()
{
    return QStringLiteral("選曲登録");
}
inline QString newListName()
{
    return QStringLiteral("新規曲リスト名");
}
inline QString newListComment()
{
    return QStringLiteral("コメント:");
}
inline QString registerComment()
{
    return QStringLiteral("コメント");
}
inline QString nameMissing()
{
    return QStringLiteral("リストの名前を決めてください");
}
inline QString commentMissing()
{
    return QStringLiteral("コメント欄が空白です");
}
inline QString nameExists()
{
    return QStringLiteral("すでにその名前は登録されてます");
}

// --- The move dialog "Fリストの移動".
inline QString moveDialogCaption()
{
    return QStringLiteral("曲の移動 or コピー");
}
inline QString chooseDestinationHint()
{
    return QStringLiteral("↑移動先リストを選んでください｡");
}
inline QString moveButton()
{
    return QStringLiteral("移動");
}
inline QString copyButton()
{
    return QStringLiteral("コピー");
}
inline QString noDestination()
{
    return QStringLiteral("下のリストから移動先を選んでください｡");
}
inline QString sameSourceAndDestination()
{
    return QStringLiteral("同じ栞には移動またはコピーできません｡");
}
// The source's name when the songs come from the player's song list.
inline QString songListSourceName()
{
    return QStringLiteral("曲リスト");
}

// ===== The bookmark collection.

// --- Files of the settings folder.
inline QString bookmarkCollectionFile()
{
    return QStringLiteral("栞集.txt");
}
inline QString bookmarkWindowLayoutFile()
{
    return QStringLiteral("栞リス.txt");
}
inline QString bookmarkDestinationFile()
{
    return QStringLiteral("移先.txt");
}

// --- The markers of one bookmark list's line: 1 to 4 enclose its name, its bookmarks and its
// comment; within the bookmarks, 1 to 3 enclose each address and title.
inline QString bookmarkListMarker(int number)
{
    static const QString markers[] = {QStringLiteral("ЧЩ01ЫЭ"), QStringLiteral("ЧЩ02ЫЭ"),
                                      QStringLiteral("ЧЩ03ЫЭ"), QStringLiteral("ЧЩ04ЫЭ")};
    return markers[number - 1];
}
inline QString bookmarkEntryMarker(int number)
{
    static const QString markers[] = {QStringLiteral("εζ01ηθ"), QStringLiteral("εζ02ηθ"),
                                      QStringLiteral("εζ03ηθ")};
    return markers[number - 1];
}

// --- The window "Fブックマーク集".
inline QString bookmarkWindowCaption()
{
    return QStringLiteral("ブックマーク集");
}
inline QString toSongsLabel()
{
    return QStringLiteral("曲リスト集");
}
inline QString bookmarkSearchMenuCaption()
{
    return QStringLiteral("検索ボタン");
}
inline QString bookmarkNameSearchItem()
{
    return QStringLiteral("ブックマーク名を検索");
}
inline QString bookmarkListMenuCaption()
{
    return QStringLiteral("リスト1");
}
inline QString switchToListItem()
{
    return QStringLiteral("このブックマークに切り替える");
}
inline QString bookmarkEntryMenuCaption()
{
    return QStringLiteral("リスト2");
}
inline QString guideToSiteItem()
{
    return QStringLiteral("このサイトへ誘導");
}
inline QString desktopShortcutItem()
{
    return QStringLiteral("デスクトップにショートカットを作成");
}
inline QString bookmarkSortItem()
{
    return QStringLiteral("名前順に並べ替え");
}
inline QString bookmarkMoveOrCopyItem()
{
    return QStringLiteral("移動orコピー");
}
inline QString switchOneOnly()
{
    return QStringLiteral("ここで選択できるブックマークは1個です");
}
inline QString nothingToMoveOrCopy()
{
    return QStringLiteral("選択されてない場合移動またはコピーできません｡");
}
inline QString bookmarkCollectionFull()
{
    return QStringLiteral("栞リスト集に入るリストは3001個までです｡使わないリストを削除してから"
                          "登録してください｡");
}
inline QString bookmarkListFull()
{
    return QStringLiteral(
        "1つの栞リストに入るブックマークは3001個までです｡コピーはしませんでした｡");
}

// --- The dialog "Fブックマーク集登録", its five captions and proposed texts.
inline QString registerBookmarksCaption()
{
    return QStringLiteral("ブックマーク集へ登録");
}
inline QString editBookmarksCaption()
{
    return QStringLiteral("ブックマーク集編集");
}
inline QString renameBookmarkCaption()
{
    return QStringLiteral("ブックマークの名前の変更");
}
inline QString newBookmarksCaption()
{
    return QStringLiteral("ブックマーク新規作成");
}
inline QString saveLinksCaption()
{
    return QStringLiteral("リンク集の保存");
}
inline QString newBookmarksName()
{
    return QStringLiteral("新規ブックマーク名");
}
inline QString linksListName()
{
    return QStringLiteral("リンク集の名前");
}
inline QString bookmarkComment()
{
    return QStringLiteral("コメント");
}
inline QString bookmarkNameExists()
{
    return QStringLiteral("すでにこの名前は登録されてます");
}

// --- The dialog "Fブックマーク移動".
inline QString bookmarkMoveCaption()
{
    return QStringLiteral("ブックマーク移動コピー");
}
inline QString createBookmarkListFirst()
{
    return QStringLiteral("ブックマーク集を新規作成してください");
}
// The source's name when the bookmarks come from the registration list.
inline QString registrationListSourceName()
{
    return QStringLiteral("登録リスト");
}

} // namespace kaede::collectionsTexts
