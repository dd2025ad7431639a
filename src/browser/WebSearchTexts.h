#pragma once

#include <QString>
#include <QStringList>

// The texts of the web search window, its options and its menus, each in one place. Tests include
// this header instead of repeating the texts.
namespace kaede::browserTexts::webSearch {

// Files in the settings folder.
inline QString optionsFile()
{
    return QStringLiteral("オプ.txt");
}
inline QString historyFile()
{
    return QStringLiteral("ウエブ倹のリスト.txt");
}

// The window "Fウエブ検索".
inline QString caption()
{
    return QStringLiteral("ウエブ検索");
}
// The sites of the option buttons, in the order of the Enter-key site lines of the options.
inline QStringList siteCaptions()
{
    return {QStringLiteral("google"), QStringLiteral("にこにこ"), QStringLiteral("youtube")};
}
inline QString searchButton()
{
    return QStringLiteral("検索");
}
inline QString cancelButton()
{
    return QStringLiteral("キャンセル");
}
inline QString pasteLabel()
{
    return QStringLiteral("貼り付け");
}
inline QString clearLabel()
{
    return QStringLiteral("切り取り");
}

// The proposal modes (the choice list of the window and options lines 0 to 4), then the
// Enter-key sites (options lines 5 to 7), as the hidden settings window names them.
inline QStringList proposalCaptions()
{
    return {QStringLiteral("選択した曲名を表示"), QStringLiteral("前回検索したキーワードを表示"),
            QStringLiteral("クリップボードの内容を表示"),
            QStringLiteral("ブラウザのタイトルを表示"), QStringLiteral("なし")};
}
inline QStringList enterSiteCaptions()
{
    return {QStringLiteral("Googleで検索"), QStringLiteral("ニコニコ動画で検索"),
            QStringLiteral("Youtubeで検索")};
}
inline QString proposalGroupCaption()
{
    return QStringLiteral("検索時のテキスト部分表示設定");
}
inline QString enterSiteGroupCaption()
{
    return QStringLiteral("Enterキーを押したときの検索サイト");
}

// The window's own menu "メニュー".
inline QString deleteOneItem()
{
    return QStringLiteral("検索履歴の1個削除");
}
inline QString deleteAllItem()
{
    return QStringLiteral("検索履歴の全部削除");
}

// The only message of a search: the site's page did not come.
inline QString siteDidNotAnswer()
{
    return QStringLiteral("接続先のサーバーのエラーと思います｡時間をおいて再度試してみてください");
}

// Where a site's search goes when its page lacks the form the search fills: the site's root
// followed by this and the keyword, percent-encoded.
inline QString googleSearchPath()
{
    return QStringLiteral("search?q=");
}
inline QString youtubeSearchPath()
{
    return QStringLiteral("results?search_query=");
}
inline QString niconicoSearchPath()
{
    return QStringLiteral("search/");
}

} // namespace kaede::browserTexts::webSearch
