#pragma once

#include <QByteArray>
#include <QString>

namespace kaede::TextCodec {

// Settings files are Shift_JIS (code page 932) so that they stay readable by the Windows
// program they come from. A text that cp932 cannot give back unchanged (é, emoji, Hangul, or
// "〜" and "¥", whose codes read back as other characters) is written as UTF-8 with a
// byte-order mark instead, so nothing is lost or changed.
QByteArray encode(const QString &text);

// Accepts both forms: UTF-8 with a byte-order mark, else cp932. Bytes that are not valid cp932
// become U+FFFD and reading goes on.
QString decode(const QByteArray &bytes);

// True when every character of the text has a cp932 code.
bool fitsCp932(const QString &text);

} // namespace kaede::TextCodec
