/*
 * Tests the two bookmark dialogs as forms without widgets. The name form has five modes: it
 * proposes a caption, name and comment, checks them on confirm and then changes the collection.
 * The move form copies or moves bookmarks from a list, the registration list or a page into a
 * chosen list and remembers that choice in a file. Each test starts from a Fixture holding lists
 * Alpha and Beta and two registrations. It sees the results through the collection, its file, the
 * fake beeper and prompter, and a counter that the move form's removal callback increments.
 */
#include "CollectionsFixture.h"
#include "browser/RegistrationList.h"
#include "collections/BookmarkCollection.h"
#include "collections/BookmarkMoveForm.h"
#include "collections/BookmarkNameForm.h"
#include "collections/RegistrationListSwitch.h"
#include "platform/TextCodec.h"

#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using Entries = QList<BookmarkEntry>;
using Mode = BookmarkNameForm::Mode;
using Outcome = BookmarkNameForm::Outcome;
using Source = BookmarkMoveRequest::Source;

namespace {

Entries entries(const QStringList &titles)
{
    Entries list;
    for (const QString &title : titles)
        list.append({"http://x/" + title, title});
    return list;
}

struct Fixture : test::CollectionsFixture {
    Fixture()
    {
        bookmarks().load();
        // Position 0 "Alpha" (a, b), position 1 "Beta" (c).
        bookmarks().insertAtTop("Beta", "second", entries({"c"}));
        bookmarks().insertAtTop("Alpha", "first", entries({"a", "b"}));
        // The first registration's title becomes the register mode's proposed name, and both
        // registrations become its bookmarks.
        browser.registrations().setEntries({{"http://r/1", "登録1"}, {"http://r/2", "登録2"}});
    }
    BookmarkCollection &bookmarks() { return collections.bookmarkCollection(); }
    QByteArray fileBytes() const
    {
        return test::readBytes(settings.filePath(texts::bookmarkCollectionFile()));
    }
    QByteArray destinationFile() const
    {
        return test::readBytes(settings.filePath(texts::bookmarkDestinationFile()));
    }
    // Builds each mode's form over the fixture's lists: edit targets list 0 (Alpha), rename
    // targets its bookmark 1 ("b"), and links gets two made-up bookmarks, l1 and l2.
    BookmarkNameForm form(Mode mode)
    {
        Services &s = services.services;
        switch (mode) {
        case Mode::RegisterRegistrations:
            return BookmarkNameForm::forRegistrations(
                bookmarks(), s, collections.registrationSwitch().registrationEntries());
        case Mode::EditList:
            return BookmarkNameForm::forEdit(bookmarks(), s, 0);
        case Mode::RenameEntry:
            return BookmarkNameForm::forRename(bookmarks(), s, 0, 1);
        case Mode::NewList:
            return BookmarkNameForm::forNewList(bookmarks(), s);
        case Mode::SaveLinks:
            return BookmarkNameForm::forLinks(bookmarks(), s, entries({"l1", "l2"}));
        }
        Q_UNREACHABLE();
    }
    // Counts calls of the move form's removal callback, so tests see whether the form asked to
    // take the bookmarks out of the registration list.
    int removedFromRegistrations = 0;
    BookmarkMoveForm moveForm(Source source, const QString &sourceName = QString())
    {
        BookmarkMoveRequest request;
        request.source = source;
        request.sourceName = sourceName;
        // A list source takes Alpha's bookmark at position 1 ("b"); the other sources carry one
        // fresh bookmark titled moved.
        if (source == Source::BookmarkList) {
            request.sourceList = 0;
            request.positions = {1};
            request.entries = {bookmarks().entries(0).at(1)};
        } else {
            request.entries = entries({"moved"});
        }
        return BookmarkMoveForm(bookmarks(), settings, services.services, request,
                                [this] { ++removedFromRegistrations; });
    }
};

} // namespace

class TestBookmarkDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachCaptionProposesItsTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("hasComment");
        // Register proposes the first registration's title, edit proposes the list's own texts,
        // and rename proposes the bookmark's title with no comment box.
        QTest::newRow("register") << int(Mode::RegisterRegistrations)
                                  << texts::registerBookmarksCaption() << "登録1"
                                  << texts::bookmarkComment() << true;
        QTest::newRow("edit") << int(Mode::EditList) << texts::editBookmarksCaption() << "Alpha"
                              << "first" << true;
        QTest::newRow("rename") << int(Mode::RenameEntry) << texts::renameBookmarkCaption() << "b"
                                << QString() << false;
        QTest::newRow("new") << int(Mode::NewList) << texts::newBookmarksCaption()
                             << texts::newBookmarksName() << texts::bookmarkComment() << true;
        QTest::newRow("links") << int(Mode::SaveLinks) << texts::saveLinksCaption()
                               << texts::linksListName() << texts::bookmarkComment() << true;
    }
    void eachCaptionProposesItsTexts()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QFETCH(bool, hasComment);
        Fixture f;
        const BookmarkNameForm form = f.form(Mode(mode));
        QCOMPARE(form.caption(), caption);
        QCOMPARE(form.name(), name);
        QCOMPARE(form.comment(), comment);
        QCOMPARE(form.hasComment(), hasComment);
    }

    // Names must differ from every name, the edited list's own included; a title from every
    // title of its list, its own included. Letter case counts.
    void okChecksTheBoxesThenTheName_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("exists");
        // Four rows per mode: an empty name beeps once, an empty comment beeps only where
        // needsComment is set, a taken name brings the exists message, and the same name in upper
        // case is accepted.
        const auto rows = [](Mode mode, const char *label, const QString &taken,
                             bool needsComment) {
            const QString tag = QString::fromUtf8(label);
            QTest::newRow(qPrintable(tag + ": empty name")) << int(mode) << ""
                                                            << "c" << 1 << false;
            QTest::newRow(qPrintable(tag + ": empty comment"))
                << int(mode) << "Fresh"
                << "" << (needsComment ? 1 : 0) << false;
            QTest::newRow(qPrintable(tag + ": taken")) << int(mode) << taken << "c" << 0 << true;
            QTest::newRow(qPrintable(tag + ": other case"))
                << int(mode) << taken.toUpper() << "c" << 0 << false;
        };
        rows(Mode::RegisterRegistrations, "register", "Beta", true);
        rows(Mode::EditList, "edit, its own name", "Alpha", true);
        rows(Mode::EditList, "edit", "Beta", true);
        rows(Mode::RenameEntry, "rename, its own title", "b", false);
        rows(Mode::RenameEntry, "rename", "a", false);
        rows(Mode::NewList, "new", "Alpha", false);
        rows(Mode::SaveLinks, "links", "Beta", false);
    }
    void okChecksTheBoxesThenTheName()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QFETCH(int, beeps);
        QFETCH(bool, exists);
        Fixture f;
        const QByteArray before = f.fileBytes();
        BookmarkNameForm form = f.form(Mode(mode));
        form.setName(name);
        form.setComment(comment);
        // A beep or an existing name keeps the form open and leaves the file as it was; otherwise
        // confirm closes the form and the file changes.
        const bool refused = beeps > 0 || exists;
        QCOMPARE(form.confirm(), refused ? Outcome::StayOpen : Outcome::Close);
        QCOMPARE(f.services.beeper.count, beeps);
        QCOMPARE(f.services.prompter.messages,
                 exists ? QStringList{texts::bookmarkNameExists()} : QStringList{});
        if (refused)
            QCOMPARE(f.fileBytes(), before);
        else
            QVERIFY(f.fileBytes() != before);
    }

    void eachModeChangesWhatItShould_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("firstTitles");
        QTest::addColumn<QString>("firstComment");
        QTest::newRow("register") << int(Mode::RegisterRegistrations)
                                  << QStringList{"New", "Alpha", "Beta"}
                                  << QStringList{"登録1", "登録2"} << "memo";
        // Edit renames Alpha to New in place, keeping its bookmarks; register, new and links put
        // New at the top instead.
        QTest::newRow("edit keeps the bookmarks")
            << int(Mode::EditList) << QStringList{"New", "Beta"} << QStringList{"a", "b"} << "memo";
        // Rename changes only Alpha's bookmark 1, and the comment stays "first", since rename has
        // no comment box.
        QTest::newRow("rename") << int(Mode::RenameEntry) << QStringList{"Alpha", "Beta"}
                                << QStringList{"a", "New"} << "first";
        QTest::newRow("new") << int(Mode::NewList) << QStringList{"New", "Alpha", "Beta"}
                             << QStringList{} << "memo";
        QTest::newRow("links") << int(Mode::SaveLinks) << QStringList{"New", "Alpha", "Beta"}
                               << QStringList{"l1", "l2"} << "memo";
    }
    void eachModeChangesWhatItShould()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        QFETCH(QStringList, firstTitles);
        QFETCH(QString, firstComment);
        Fixture f;
        const QByteArray page = test::readBytes(f.browser.registrations().pagePath());
        const QList<RegistrationEntry> registered = f.browser.registrations().entries();
        BookmarkNameForm form = f.form(Mode(mode));
        // Pasted line breaks go at once.
        form.setName("Ne\r\nw");
        form.setComment("me\nmo");
        QCOMPARE(form.name(), QStringLiteral("New"));
        QCOMPARE(form.confirm(), Outcome::Close);
        QCOMPARE(f.bookmarks().names(), names);
        QStringList titles;
        for (const BookmarkEntry &entry : f.bookmarks().entries(0))
            titles.append(entry.title);
        QCOMPARE(titles, firstTitles);
        QCOMPARE(f.bookmarks().comment(0), firstComment);
        // None of them touches the registration list or its page.
        QCOMPARE(f.browser.registrations().entries(), registered);
        QCOMPARE(test::readBytes(f.browser.registrations().pagePath()), page);
    }

    void savedLinksMayHoldAnyText()
    {
        Fixture f;
        const Entries links{{"http://x/a?b=1&c=2", "A & <B>"}, {"file:///x/é.htm", "é"}};
        BookmarkNameForm form =
            BookmarkNameForm::forLinks(f.bookmarks(), f.services.services, links);
        // A name holding markup and quotes is stored as typed, as the reload below shows.
        form.setName("Links <b>&amp; \"楓\"");
        QCOMPARE(form.confirm(), Outcome::Close);
        QCOMPARE(f.bookmarks().entries(0), links);
        // "é" has no cp932 code: the whole file goes to UTF-8 with its mark, nothing is lost.
        QVERIFY(f.fileBytes().startsWith("\xEF\xBB\xBF"));
        // A second fixture reads the UTF-8 file, showing nothing was lost in the encoding.
        Fixture again;
        test::writeBytes(again.settings.filePath(texts::bookmarkCollectionFile()), f.fileBytes());
        again.bookmarks().load();
        QCOMPARE(again.bookmarks().name(0), QStringLiteral("Links <b>&amp; \"楓\""));
        QCOMPARE(again.bookmarks().entries(0), links);
    }

    void aFullCollectionRefusesWithAMessage()
    {
        Fixture f;
        // Fills the collection up to kMaxLists, starting from the fixture's two lists.
        for (int i = f.bookmarks().count(); i < BookmarkCollection::kMaxLists; ++i)
            f.bookmarks().insertEmptyAtTop(QString::number(i), "c");
        const QByteArray before = f.fileBytes();
        BookmarkNameForm form = f.form(Mode::SaveLinks);
        // Links mode inserts a list, so a full collection keeps the form open with the full
        // message and leaves the file unchanged.
        QCOMPARE(form.confirm(), Outcome::StayOpen);
        QCOMPARE(f.services.prompter.messages, QStringList{texts::bookmarkCollectionFull()});
        QCOMPARE(f.fileBytes(), before);
    }

    // --- The move dialog.

    void copiesAndMovesByMode_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("alpha");
        QTest::addColumn<QStringList>("beta");
        QTest::addColumn<int>("registrationRemovals");
        // destination is a list index, with -1 meaning none chosen.
        const QStringList ab{"a", "b"}, c{"c"};
        const int list = int(Source::BookmarkList), reg = int(Source::RegistrationList),
                  page = int(Source::AddPage);
        // Copying Alpha's "b" into Beta appends it after "c" and leaves Alpha whole; moving also
        // takes it out of Alpha.
        QTest::newRow("list: copy")
            << list << "Alpha" << 1 << false << QString() << ab << QStringList{"c", "b"} << 0;
        QTest::newRow("list: move") << list << "Alpha" << 1 << true << QString() << QStringList{"a"}
                                    << QStringList{"c", "b"} << 0;
        // Moving into the source list itself is refused with a message and changes nothing.
        QTest::newRow("list: into itself")
            << list << "Alpha" << 0 << true << texts::sameSourceAndDestination() << ab << c << 0;
        QTest::newRow("list: no destination")
            << list << "Alpha" << -1 << true << texts::noDestination() << ab << c << 0;
        // Only a move from the registration list calls the removal callback; a copy leaves the
        // count at 0.
        QTest::newRow("registrations: move")
            << reg << texts::registrationListSourceName() << 1 << true << QString() << ab
            << QStringList{"c", "moved"} << 1;
        QTest::newRow("registrations: copy")
            << reg << texts::registrationListSourceName() << 0 << false << QString()
            << QStringList{"a", "b", "moved"} << c << 0;
        QTest::newRow("registrations: no destination")
            << reg << texts::registrationListSourceName() << -1 << true << texts::noDestination()
            << ab << c << 0;
        // A page source adds its bookmark even when moving, and has nothing to remove.
        QTest::newRow("page: move adds") << page << QString() << 0 << true << QString()
                                         << QStringList{"a", "b", "moved"} << c << 0;
        QTest::newRow("page: no destination")
            << page << QString() << -1 << false << texts::noDestination() << ab << c << 0;
    }
    void copiesAndMovesByMode()
    {
        QFETCH(int, source);
        QFETCH(QString, sourceName);
        QFETCH(int, destination);
        QFETCH(bool, move);
        QFETCH(QString, message);
        QFETCH(QStringList, alpha);
        QFETCH(QStringList, beta);
        QFETCH(int, registrationRemovals);
        Fixture f;
        BookmarkMoveForm form = f.moveForm(Source(source), sourceName);
        // Each row starts with no remembered destination.
        QCOMPARE(form.loadDestination(), -1);
        form.setDestination(destination);
        // move and copy return true exactly when no message was shown, so the expected result
        // follows from message.
        QCOMPARE(move ? form.move() : form.copy(), message.isEmpty());
        QCOMPARE(f.services.prompter.messages,
                 message.isEmpty() ? QStringList{} : QStringList{message});
        const auto titlesOf = [&f](int list) {
            QStringList titles;
            for (const BookmarkEntry &entry : f.bookmarks().entries(list))
                titles.append(entry.title);
            return titles;
        };
        QCOMPARE(titlesOf(0), alpha);
        QCOMPARE(titlesOf(1), beta);
        QCOMPARE(f.removedFromRegistrations, registrationRemovals);
        // The destination is kept for next time, except by a page's move.
        const bool kept = !(Source(source) == Source::AddPage && move);
        // The file holds one line, the index or -1, in settings encoding, so "1" after a copy into
        // Beta.
        QCOMPARE(f.destinationFile(),
                 test::settingsBytes({QString::number(kept ? destination : -1)}));
    }

    void anEmptyCollectionAsksForANewListFirst()
    {
        Fixture f;
        // With both lists removed there is nothing to choose, so each source gets the create-first
        // message and nothing is removed from the registrations.
        f.bookmarks().removeLists({0, 1});
        for (Source source : {Source::RegistrationList, Source::AddPage}) {
            BookmarkMoveForm form = f.moveForm(source);
            QVERIFY(!form.move());
        }
        QCOMPARE(f.services.prompter.messages, QStringList(2, texts::createBookmarkListFirst()));
        QCOMPARE(f.removedFromRegistrations, 0);
    }

    void theLastDestinationIsCurrentAgainWhileItExists()
    {
        Fixture f;
        BookmarkMoveForm first = f.moveForm(Source::AddPage);
        // A missing file is made with no list current.
        QCOMPARE(first.loadDestination(), -1);
        QCOMPARE(f.destinationFile(), test::settingsBytes({"-1"}));
        first.setDestination(1);
        QVERIFY(first.copy());
        // A new form on the same folder reads the saved index back.
        QCOMPARE(f.moveForm(Source::AddPage).loadDestination(), 1);
        f.bookmarks().removeLists({1});
        // Once list 1 is gone, the saved index names no list and reads as -1.
        QCOMPARE(f.moveForm(Source::AddPage).loadDestination(), -1);
        test::writeBytes(f.settings.filePath(texts::bookmarkDestinationFile()),
                         test::settingsBytes({"zero"}));
        // A non-numeric file also reads as -1.
        QCOMPARE(f.moveForm(Source::AddPage).loadDestination(), -1);
    }

    void showsTheTitlesEachOnALine()
    {
        Fixture f;
        BookmarkMoveRequest request;
        request.entries = entries({"one", "two"});
        // No callback is given, since this test only reads the form's texts.
        const BookmarkMoveForm form(f.bookmarks(), f.settings, f.services.services, request, {});
        // Each title is followed by CRLF, the last one included.
        QCOMPARE(form.entriesText(), QStringLiteral("one\r\ntwo\r\n"));
        QCOMPARE(form.destinations(), (QStringList{"Alpha", "Beta"}));
    }
};

QTEST_GUILESS_MAIN(TestBookmarkDialogs)
#include "tst_bookmarkdialogs.moc"
