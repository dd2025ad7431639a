#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kaede {

// The in-memory image of one settings file: 3001 text cells, one value per line. The content is
// the run of non-empty cells from cell 0; the first empty cell ends it, and nothing after it is
// ever written. An empty cell 0 marks a new file.
class LineFile {
public:
    static constexpr int kCellCount = 3001;
    // Stands for an optional value that is not set, so that no cell in the middle is empty.
    static QString unsetWord() { return QStringLiteral("未設定"); }

    LineFile();

    QString cell(int index) const;
    void setCell(int index, const QString &value);
    void clear();
    bool isNew() const { return m_cells.at(0).isEmpty(); }

    // The run of non-empty cells from cell 0.
    QStringList content() const;
    // Clears the table, then copies the values into cells 0, 1, ... (at most 3001).
    void setContent(const QStringList &values);

    // Lines end with CR LF (a lone CR or LF is accepted too); lines past cell 3000 are dropped.
    static LineFile fromText(const QString &text);
    // Each content cell followed by CR LF, then one more CR LF.
    QString toText() const;

    static LineFile fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

private:
    QList<QString> m_cells;
};

} // namespace kaede
