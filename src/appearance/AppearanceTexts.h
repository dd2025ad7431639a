#pragma once

#include <QString>

// The texts of the colour scheme and the font settings, each in one place. Tests include this
// header instead of repeating the texts.
namespace kaede::appearanceTexts {

inline QString schemeFile()
{
    return QStringLiteral("色設定.txt");
}

// The colour mode box and the block of the settings pane that holds it.
inline QString colourModeBox()
{
    return QStringLiteral("色設定する");
}
inline QString colourFontBlock()
{
    return QStringLiteral("色フォント設定");
}
inline QString formColourLabel()
{
    return QStringLiteral("フォームの色");
}
// The label a right click on which picks the colour of the song-list pane's frame.
inline QString frameColourLabel()
{
    return QStringLiteral("フレームの色");
}
inline QString fontSizeTitle()
{
    return QStringLiteral("フォントサイズ");
}

// The pop-up menu "色設定" and its eight items, in menu order.
inline QString colourMenuCaption()
{
    return QStringLiteral("色設定");
}
inline QString backgroundByChooser()
{
    return QStringLiteral("ここの背景の色の設定をする");
}
inline QString backgroundByCode()
{
    return QStringLiteral("背景の色を指定");
}
inline QString textByChooser()
{
    return QStringLiteral("ここの文字色の設定をする");
}
inline QString textByCode()
{
    return QStringLiteral("文字色を指定");
}
inline QString groundByChooser()
{
    return QStringLiteral("地の色の設定をする");
}
inline QString groundByCode()
{
    return QStringLiteral("地の色を指定する");
}
inline QString lineByChooser()
{
    return QStringLiteral("ここのラインの色を設定する");
}
inline QString lineByCode()
{
    return QStringLiteral("ラインの色を指定");
}

// The colour-code dialog "Form3".
inline QString codeDialogCaption()
{
    return QStringLiteral("色指定");
}
inline QString copyLabel()
{
    return QStringLiteral("コピ");
}
inline QString pasteLabel()
{
    return QStringLiteral("貼り");
}
inline QString previewLabel()
{
    return QStringLiteral("反映");
}
inline QString cancelLabel()
{
    return QStringLiteral("キャンセル");
}
inline QString okLabel()
{
    return QStringLiteral("OK");
}
inline QString notAColourCode()
{
    return QStringLiteral("カラーコードじゃなかったみたいです");
}

// The list font dialog "Fリストフォント".
inline QString listFontCaption()
{
    return QStringLiteral("リストのフォント設定");
}
inline QString listFontSample()
{
    return QStringLiteral("文字のサイズ");
}
inline QString listFontCancel()
{
    return QStringLiteral("キャンセル");
}
inline QString listFontOk()
{
    return QStringLiteral("OK");
}

} // namespace kaede::appearanceTexts
