/*
 * Holds the name and comment typed into the list dialog and applies them to the SongCollection on
 * confirm. One of three factories sets the mode and fills the starting texts, and the setters
 * strip line breaks as text arrives. confirm checks the texts in a fixed order, then either edits
 * the saved list or hands over to insert, which adds a new list at the top. Messages go through
 * the Prompter, and each path returns whether the dialog stays open.
 */
#include "collections/SongListNameForm.h"

#include "collections/CollectionsTexts.h"
#include "collections/SongCollection.h"
#include "platform/PathNames.h"
#include "platform/Services.h"

namespace kaede {

namespace texts = collectionsTexts;

SongListNameForm::SongListNameForm(Mode mode, SongCollection &collection, Prompter &prompter)
    : m_mode(mode), m_collection(collection), m_prompter(prompter)
{
}

SongListNameForm SongListNameForm::forNewList(SongCollection &collection, Prompter &prompter)
{
    SongListNameForm form(Mode::NewList, collection, prompter);
    // Starts from fixed texts; m_list stays -1, since only Edit uses it.
    form.m_name = texts::newListName();
    form.m_comment = texts::newListComment();
    return form;
}

SongListNameForm SongListNameForm::forEdit(SongCollection &collection, Prompter &prompter, int list)
{
    SongListNameForm form(Mode::Edit, collection, prompter);
    form.m_list = list;
    // Filled from the saved list, so confirming without typing writes back the same name and
    // comment.
    form.m_name = collection.name(list);
    form.m_comment = collection.comment(list);
    return form;
}

SongListNameForm SongListNameForm::forRegister(SongCollection &collection, Prompter &prompter,
                                               const QStringList &songs,
                                               const QString &selectedSong, const QDateTime &now)
{
    SongListNameForm form(Mode::Register, collection, prompter);
    // The songs are copied when the form is made, so later changes to the caller's list are not
    // seen.
    form.m_songs = songs;
    form.m_name = proposedName(now, selectedSong);
    form.m_comment = texts::registerComment();
    return form;
}

QString SongListNameForm::proposedName(const QDateTime &now, const QString &selectedSong)
{
    static const QString weekdays[] = {
        QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"), QStringLiteral("木"),
        QStringLiteral("金"), QStringLiteral("土"), QStringLiteral("日")};
    const QDate date = now.date();
    const QTime time = now.time();
    const auto two = [](int value) {
        // Pads to two digits with zeros: 9 becomes "09" and 12 stays "12"; the year is not padded.
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    QString name = QStringLiteral("%1年%2月%3日(%4)  %5時%6分%7秒")
                       .arg(QString::number(date.year()), two(date.month()), two(date.day()),
                            weekdays[date.dayOfWeek() - 1], two(time.hour()), two(time.minute()),
                            two(time.second()));
    // A song at the root has no folder of its own to name.
    const QString folder = PathNames::folderName(selectedSong);
    if (!folder.isEmpty() && folder != QStringLiteral("/"))
        name += QStringLiteral("  ") + folder;
    return name;
}

QString SongListNameForm::withoutLineBreaks(const QString &text)
{
    QString clean = text;
    // Example: "a\r\nb\rc\nd" becomes "abcd".
    clean.remove(QStringLiteral("\r\n"));
    // A lone CR or LF would break the collection's line in two just the same.
    clean.remove(u'\r');
    clean.remove(u'\n');
    return clean;
}

QString SongListNameForm::caption() const
{
    switch (m_mode) {
    case Mode::NewList:
        return texts::newListCaption();
    case Mode::Edit:
        return texts::editCaption();
    case Mode::Register:
        // Register leaves the switch and takes the caption after it, which any other value would
        // reach as well.
        break;
    }
    return texts::registerCaption();
}

SongListNameForm::Outcome SongListNameForm::confirm(bool leftButton)
{
    // Checked first, so a button other than the left one closes even when the fields are empty.
    if (!leftButton)
        return Outcome::Close;
    if (m_name.isEmpty()) {
        m_prompter.message(texts::nameMissing());
        return Outcome::StayOpen;
    }
    if (m_comment.isEmpty()) {
        m_prompter.message(texts::commentMissing());
        return Outcome::StayOpen;
    }
    if (m_mode == Mode::Edit) {
        // A failed edit still closes after its message; the form does not stay open for another
        // try.
        if (!m_collection.edit(m_list, m_name, m_comment))
            m_prompter.message(texts::unreadableListUnchangeable());
        return Outcome::Close;
    }
    return insert();
}

SongListNameForm::Outcome SongListNameForm::insert()
{
    const bool registering = m_mode == Mode::Register;
    // Register adds the collected songs, while NewList makes an empty list.
    const auto result = registering ? m_collection.insertAtTop(m_name, m_comment, m_songs)
                                    : m_collection.insertEmptyAtTop(m_name, m_comment);
    switch (result) {
    case SongCollection::InsertResult::Inserted:
        break;
    case SongCollection::InsertResult::NameExists:
        m_prompter.message(texts::nameExists());
        // Registering keeps the typed texts for another try; a new list is simply not made.
        return registering ? Outcome::StayOpen : Outcome::Close;
    case SongCollection::InsertResult::Full:
        m_prompter.message(texts::collectionFull());
        // A full collection closes after its message in either mode, with nothing added.
        break;
    }
    return Outcome::Close;
}

} // namespace kaede
