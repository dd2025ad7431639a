#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kaede {

class Prompter;
class SongCollection;

// The rules of the dialog "F選曲登録" that asks for a list's name and comment, in its three
// modes: a new empty list, the name and comment of a saved list, and saving the current song list
// as a new list.
class SongListNameForm {
public:
    enum class Mode { NewList, Edit, Register };
    enum class Outcome { StayOpen, Close };

    static SongListNameForm forNewList(SongCollection &collection, Prompter &prompter);
    static SongListNameForm forEdit(SongCollection &collection, Prompter &prompter, int list);
    // `songs` are the current song list's; `selectedSong` the one selected in it (may be empty).
    static SongListNameForm forRegister(SongCollection &collection, Prompter &prompter,
                                        const QStringList &songs, const QString &selectedSong,
                                        const QDateTime &now);

    // "yyyy年mm月dd日(aaa)  hh時mm分ss秒", then two spaces and the name of the selected song's
    // folder (nothing more when no song is selected).
    static QString proposedName(const QDateTime &now, const QString &selectedSong);
    // A name or comment is one line: line breaks are removed at once.
    static QString withoutLineBreaks(const QString &text);

    Mode mode() const { return m_mode; }
    QString caption() const;
    QString name() const { return m_name; }
    QString comment() const { return m_comment; }
    void setName(const QString &text) { m_name = withoutLineBreaks(text); }
    void setComment(const QString &text) { m_comment = withoutLineBreaks(text); }

    // "OK": a button other than the left one closes without a change; an empty name or comment
    // keeps the dialog open with a message; otherwise the list is made or changed.
    Outcome confirm(bool leftButton = true);

private:
    SongListNameForm(Mode mode, SongCollection &collection, Prompter &prompter);
    Outcome insert();

    Mode m_mode;
    SongCollection &m_collection;
    Prompter &m_prompter;
    int m_list = -1;
    QStringList m_songs;
    QString m_name;
    QString m_comment;
};

} // namespace kaede
