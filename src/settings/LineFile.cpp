/*
 * Holds one settings file as a fixed table of text cells and converts it to and from text and
 * bytes. fromText fills the cells line by line, while toText and content stop at the first empty
 * cell, so an empty value in the middle cuts off every line after it.
 */
#include "settings/LineFile.h"

#include "platform/TextCodec.h"

namespace kaede {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
}

LineFile::LineFile() : m_cells(kCellCount) {}

QString LineFile::cell(int index) const
{
    // Indexes outside 0..3000 read as empty, and setCell ignores them.
    return index >= 0 && index < kCellCount ? m_cells.at(index) : QString();
}

void LineFile::setCell(int index, const QString &value)
{
    if (index >= 0 && index < kCellCount)
        m_cells[index] = value;
}

void LineFile::clear()
{
    for (QString &cell : m_cells)
        cell.clear();
}

QStringList LineFile::content() const
{
    QStringList values;
    for (const QString &cell : m_cells) {
        if (cell.isEmpty())
            break;
        values.append(cell);
    }
    return values;
}

void LineFile::setContent(const QStringList &values)
{
    clear();
    const qsizetype count = std::min<qsizetype>(values.size(), kCellCount);
    for (qsizetype i = 0; i < count; ++i)
        m_cells[i] = values.at(i);
}

LineFile LineFile::fromText(const QString &text)
{
    LineFile file;
    int index = 0;
    qsizetype start = 0;
    const qsizetype length = text.size();
    while (start < length && index < kCellCount) {
        qsizetype end = start;
        // Example: "a\r\nb\nc" fills "a", "b" and "c"; a last line without a break is still read.
        while (end < length && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        file.m_cells[index++] = text.mid(start, end - start);
        // CR LF counts as one break, so "a\r\n\r\nb" gives "a", "" and "b" rather than an extra
        // empty cell.
        if (end < length && text.at(end) == u'\r' && end + 1 < length && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
    return file;
}

QString LineFile::toText() const
{
    QString text;
    for (const QString &cell : m_cells) {
        if (cell.isEmpty())
            break;
        text += cell;
        text += kLineEnd;
    }
    // Example: the cells "x" and "y" give "x\r\ny\r\n\r\n".
    text += kLineEnd;
    return text;
}

LineFile LineFile::fromBytes(const QByteArray &bytes)
{
    return fromText(TextCodec::decode(bytes));
}

QByteArray LineFile::toBytes() const
{
    return TextCodec::encode(toText());
}

} // namespace kaede
