// Editing the registration list entry by entry: moves, deletes, the name sort and the menu items.

#include "browser/RegistrationListEditor.h"
#include "browser/tst_registration_support.h"

#include <QTest>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

namespace {

// Entries named by single letters; their addresses are "/" and the letter.
QList<RegistrationEntry> lettered(const QString &letters)
{
    QList<RegistrationEntry> entries;
    // Letters keep their order, so "abc" gives the list a, b, c, and an empty string gives an
    // empty list.
    for (const QChar c : letters)
        entries.append({"/" + QString(c), QString(c)});
    return entries;
}

// Joining the names with no separator turns the list a, c, b into "acb"; whole orders can be
// compared as one string only because every name in these tests is a single letter.
QString order(const RegistrationList &list)
{
    return list.names().join("");
}

struct EditorBed : RegistrationBed {
    // The base part is built before this member, so the list and the beeper fake already exist
    // when the editor is given them; the tests read the beep count from that same fake.
    RegistrationListEditor editor{*list, fakes.beeper};
};

} // namespace

class TestRegistrationEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives an operation, the list before it as letters, the selected indexes, the
    // expected list, the selection the call should return and the beeps it should cause. For "up
    // apart", selecting b and d in abcde moves each one place up on its own, giving badce with the
    // selection now at 0 and 2.
    void movesKeepTheRelativeOrderAndReselect_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<int>("beeps");
        using L = QList<int>;
        QTest::newRow("up one") << "up"
                                << "abcde" << L{2} << "acbde" << L{1} << 0;
        QTest::newRow("up a block") << "up"
                                    << "abcde" << L{2, 3} << "acdbe" << L{1, 2} << 0;
        QTest::newRow("up apart") << "up"
                                  << "abcde" << L{1, 3} << "badce" << L{0, 2} << 0;
        // A move that cannot apply to every selected entry changes nothing and beeps once: a
        // already sits at index 0, so d stays where it is as well.
        QTest::newRow("up with the first selected")
            << "up"
            << "abcde" << L{0, 3} << "abcde" << L{0, 3} << 1;
        QTest::newRow("up with nothing selected") << "up"
                                                  << "abc" << L{} << "abc" << L{} << 1;
        QTest::newRow("up in a list of one") << "up"
                                             << "a" << L{0} << "a" << L{0} << 1;
        QTest::newRow("down one") << "down"
                                  << "abcde" << L{1} << "acbde" << L{2} << 0;
        QTest::newRow("down a block") << "down"
                                      << "abcde" << L{1, 2} << "adbce" << L{2, 3} << 0;
        QTest::newRow("down with the last selected")
            << "down"
            << "abcde" << L{1, 4} << "abcde" << L{1, 4} << 1;
        // Moving to the top keeps the selected entries in their relative order: b and d go first,
        // then a, c and e follow, and the returned selection is the first two rows.
        QTest::newRow("to top") << "top"
                                << "abcde" << L{1, 3} << "bdace" << L{0, 1} << 0;
        QTest::newRow("to top, nothing selected") << "top"
                                                  << "ab" << L{} << "ab" << L{} << 1;
        // Moving to the bottom keeps b, d and e in front and puts a then c after them, so the
        // selection becomes 3 and 4.
        QTest::newRow("to bottom") << "bottom"
                                   << "abcde" << L{0, 2} << "bdeac" << L{3, 4} << 0;
        QTest::newRow("to bottom in a list of one") << "bottom"
                                                    << "a" << L{0} << "a" << L{0} << 1;
        // Deleting returns an empty selection, since the selected rows are gone.
        QTest::newRow("delete") << "delete"
                                << "abcde" << L{0, 2, 4} << "bd" << L{} << 0;
        QTest::newRow("delete with nothing selected") << "delete"
                                                      << "abc" << L{} << "abc" << L{} << 1;
        // The selection {1} plays no part here: removing all empties the list without a beep.
        QTest::newRow("delete all") << "all"
                                    << "abc" << L{1} << "" << L{} << 0;
    }
    void movesKeepTheRelativeOrderAndReselect()
    {
        QFETCH(QString, operation);
        QFETCH(QString, before);
        QFETCH(QList<int>, selection);
        QFETCH(QString, after);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(int, beeps);
        EditorBed bed;
        bed.list->setEntries(lettered(before));
        QList<int> selected;
        RegistrationListEditor &e = bed.editor;
        // Any operation word other than the five tested falls through to removeAll, which is how
        // the "all" row reaches it.
        if (operation == "up")
            selected = e.moveUp(selection);
        else if (operation == "down")
            selected = e.moveDown(selection);
        else if (operation == "top")
            selected = e.moveToTop(selection);
        else if (operation == "bottom")
            selected = e.moveToBottom(selection);
        else if (operation == "delete")
            selected = e.removeSelected(selection);
        else
            selected = e.removeAll();
        QCOMPARE(order(*bed.list), after);
        QCOMPARE(selected, selectedAfter);
        QCOMPARE(bed.fakes.beeper.count, beeps);
        QCOMPARE(bed.reloaded()->names().join(""), after); // saved at once
    }

    // The first sort is ascending and the second descending. With the names B, a, C the ascending
    // order is a, B, C, that is /2, /1, /3, and the descending order reverses it. Two entries both
    // named "same" differ only by index, so the second sort swaps them.
    void nameSortAlternatesAndUsesTheIndexAsTieBreak_data()
    {
        QTest::addColumn<QList<RegistrationEntry>>("entries");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("case is ignored")
            << QList<RegistrationEntry>{{"/1", "B"}, {"/2", "a"}, {"/3", "C"}}
            << QStringList{"/2", "/1", "/3"} << QStringList{"/3", "/1", "/2"};
        QTest::newRow("equal names keep, then swap")
            << QList<RegistrationEntry>{{"/1", "same"}, {"/2", "same"}} << QStringList{"/1", "/2"}
            << QStringList{"/2", "/1"};
    }
    void nameSortAlternatesAndUsesTheIndexAsTieBreak()
    {
        QFETCH(QList<RegistrationEntry>, entries);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        EditorBed bed;
        bed.list->setEntries(entries);
        // Sorting returns an empty selection and beeps neither time.
        QCOMPARE(bed.editor.sortByName(), QList<int>());
        QCOMPARE(bed.list->addresses(), first);
        bed.editor.sortByName();
        QCOMPARE(bed.list->addresses(), second);
        QCOMPARE(bed.fakes.beeper.count, 0);
    }

    void sortKeyIsTheNameAndAFourDigitIndex()
    {
        // The index is zero-padded to four digits, so 7 becomes 0007; 3000 already has four
        // digits, and an empty name leaves the key as the index alone.
        QCOMPARE(RegistrationListEditor::sortKey("name", 7), "name0007");
        QCOMPARE(RegistrationListEditor::sortKey("", 3000), "3000");
    }

    void linesShowNamesOrFullPaths()
    {
        EditorBed bed;
        bed.list->setEntries(lettered("ab"));
        // Passing false gives the names and true gives the addresses, both in list order.
        QCOMPARE(bed.editor.lines(false), (QStringList{"a", "b"}));
        QCOMPARE(bed.editor.lines(true), (QStringList{"/a", "/b"}));
        QCOMPARE(bed.editor.countText(), rtexts::countText(2));
    }

    void renamingWithFullPathsStoresTheEditedAddressAsName()
    {
        EditorBed bed;
        bed.list->setEntries(lettered("ab"));
        // In full-path mode the second line reads "/b", so the edited line is "/b/edited";
        // renaming stores that as the name, both in memory and on disk, and leaves the address
        // "/b" as it was.
        const QString line = bed.editor.lines(true).at(1) + "/edited";
        bed.editor.rename(1, line);
        QCOMPARE(bed.list->entries().at(1), (RegistrationEntry{"/b", "/b/edited"}));
        QCOMPARE(bed.reloaded()->entries().at(1).name, "/b/edited");
    }

    void theMenuNeedsASelectionAndANonEmptyFocusedLine_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("offered");
        QTest::newRow("selected") << QList<int>{0} << 0 << true;
        QTest::newRow("nothing selected") << QList<int>{} << 0 << false;
        // Entry 1 has an empty name, so focusing it withholds the menu even though a row is
        // selected.
        QTest::newRow("focus on a nameless entry") << QList<int>{0} << 1 << false;
    }
    void theMenuNeedsASelectionAndANonEmptyFocusedLine()
    {
        QFETCH(QList<int>, selection);
        QFETCH(int, focused);
        QFETCH(bool, offered);
        EditorBed bed;
        bed.list->setEntries({{"/a", "a"}, {"/b", ""}});
        QCOMPARE(bed.editor.offersMenu(selection, focused, false), offered);
    }

    void goingToASiteTakesOneEntry()
    {
        EditorBed bed;
        bed.list->setEntries(lettered("abc"));
        // Exactly one selected entry yields its address; selecting two yields no site and the
        // single beep counted below.
        QCOMPARE(bed.editor.siteToVisit({1}, 1), std::optional<QString>("/b"));
        QCOMPARE(bed.editor.siteToVisit({0, 1}, 1), std::nullopt);
        QCOMPARE(bed.fakes.beeper.count, 1);
    }

    void shortcutsStopAtTheFirstEntryWithoutName()
    {
        EditorBed bed;
        bed.list->setEntries({{"/a", "a"}, {"/b", ""}, {"/c", "c"}});
        // Entry 1 has no name. Selecting 0 and 2 skips it and returns both named entries, but once
        // it is among the selection the result ends before it, so c is dropped although it has a
        // name.
        QCOMPARE(bed.editor.shortcutEntries({0, 2}),
                 (QList<RegistrationEntry>{{"/a", "a"}, {"/c", "c"}}));
        QCOMPARE(bed.editor.shortcutEntries({0, 1, 2}), (QList<RegistrationEntry>{{"/a", "a"}}));
    }

    void bookmarksGetTheSelectedEntriesAndTheirNames()
    {
        EditorBed bed;
        bed.list->setEntries(lettered("abc"));
        // An empty selection gives no entries and one beep.
        QCOMPARE(bed.editor.entriesForBookmarks({}), std::nullopt);
        QCOMPARE(bed.fakes.beeper.count, 1);
        // The selection is given as 2 then 0, yet the entries come back in list order, a before c.
        const auto entries = bed.editor.entriesForBookmarks({2, 0});
        QVERIFY(entries);
        QCOMPARE(*entries, (QList<RegistrationEntry>{{"/a", "a"}, {"/c", "c"}}));
        // Each name is followed by CR LF, the last one included.
        QCOMPARE(RegistrationListEditor::namesText(*entries), "a\r\nc\r\n");
    }
};

QTEST_GUILESS_MAIN(TestRegistrationEditor)
#include "tst_registrationeditor.moc"
