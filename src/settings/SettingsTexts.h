/*
 * Builds the messages about the settings folder and its files, each filling in the folder or file
 * path, and for a failed save the reason, through QString::arg.
 */
#pragma once

#include <QString>

// Messages about the settings folder, each in one place.
namespace kaede::settingsTexts {

inline QString settingsFolderNotWritable(const QString &folder)
{
    return QStringLiteral("設定フォルダ %1 に書き込めません。設定とリストは保存されません。")
        .arg(folder);
}

inline QString settingsFileNotWritable(const QString &path, const QString &reason)
{
    return QStringLiteral("設定ファイル %1 を保存できませんでした。(%2)").arg(path, reason);
}

inline QString settingsFolderMoved(const QString &folder)
{
    return QStringLiteral("プログラムのフォルダに「設定」を作れないため、設定は %1 に保存します。")
        .arg(folder);
}

} // namespace kaede::settingsTexts
