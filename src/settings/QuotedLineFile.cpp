/*
 * Writes and reads quoted one-value lines, with TextCodec converting between text and bytes.
 */
#include "settings/QuotedLineFile.h"

#include "platform/TextCodec.h"

#include <QRegularExpression>

namespace kaede::QuotedLineFile {

QByteArray toBytes(const QStringList &values)
{
    QString text;
    for (QString value : values) {
        // Example: say "hi" is written as "say ""hi""".
        value.replace(u'"', QStringLiteral("\"\""));
        text += u'"' + value + QStringLiteral("\"\r\n");
    }
    return TextCodec::encode(text);
}

QStringList fromBytes(const QByteArray &bytes)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList values;
    const QStringList lines = TextCodec::decode(bytes).split(lineBreak);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // The final CR LF leaves one empty piece after the split, and only that last empty piece
        // is dropped.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        // Lines not enclosed in quotes are kept as they stand, and so is a lone quote.
        if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"'))
            line =
                line.mid(1, line.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        values.append(line);
    }
    return values;
}

} // namespace kaede::QuotedLineFile
