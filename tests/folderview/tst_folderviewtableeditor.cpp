// The edits of the folder display settings window: adding, changing, moving, sorting, removing
// and searching the rules, each written at once.
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTableEditor.h"
#include "folderview/FolderViewTexts.h"
#include "platform/NameSortDirection.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::folderviewTexts;
using AddResult = FolderViewTableEditor::AddResult;

namespace {

QList<ViewRule> rulesOf(const QStringList &keys)
{
    QList<ViewRule> rules;
    for (const QString &key : keys)
        rules.append({key, texts::details()});
    return rules;
}

QStringList keysOf(const QList<ViewRule> &rules)
{
    QStringList keys;
    for (const ViewRule &rule : rules)
        keys.append(rule.key);
    return keys;
}

} // namespace

class TestFolderViewTableEditor : public QObject {
    Q_OBJECT

    struct Fixture {
        // The members are built in declaration order. settings, fakes and direction must come
        // before table and editor, which hold references to them.
        explicit Fixture(const QString &folder) : settings(folder, folder) {}
        SettingsFolder settings;
        test::FakeServices fakes;
        NameSortDirection direction;
        FolderViewTable table{settings};
        // The editor gets the table, the settings, both fakes and the shared name-sort direction
        // in one brace-built argument.
        FolderViewTableEditor editor{{table, settings, fakes.beeper, fakes.prompter, direction}};

        // Keys of the rules held in memory.
        QStringList keys() const { return keysOf(table.rules()); }
        // What the next start would read.
        QStringList storedKeys()
        {
            // A fresh table loaded from disk, to prove each edit was written at once.
            FolderViewTable stored(settings);
            stored.load();
            return keysOf(stored.rules());
        }
    };

    QTemporaryDir m_dir;
    std::unique_ptr<Fixture> f;

private Q_SLOTS:
    void init()
    {
        // m_dir lives for the whole test object, so it is emptied and remade to clear the previous
        // test's files.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        f = std::make_unique<Fixture>(m_dir.path());
        // Every test starts from .a to .e, all with details mode, and setRules has already written
        // them to the file.
        f->table.setRules(rulesOf({".a", ".b", ".c", ".d", ".e"}));
    }

    void showsKeyFourSpacesAndMode()
    {
        f->table.setRules({{".mp3", texts::details()}, {"/m/x", texts::thumbnails()}});
        // Folder keys are shown the same way as extension keys, with the mode text exactly as
        // stored.
        QCOMPARE(f->editor.lines(), (QStringList{".mp3    詳細", "/m/x    縮小版"}));
    }

    void adds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("messages");
        const QStringList before{".a", ".b", ".c", ".d", ".e"};
        // With no text typed, add refuses with a beep before the mode is looked at.
        QTest::newRow("no keys") << "" << texts::list() << int(AddResult::Refused) << before
                                 << QList<int>{} << 1 << 0;
        QTest::newRow("no mode") << ".x"
                                 << "" << int(AddResult::Refused) << before << QList<int>{} << 1
                                 << 0;
        // A mode that is no picker name gives WrongMode and the pick-from-list message (586)
        // instead of a beep.
        QTest::newRow("wrong mode")
            << ".x"
            << "大" << int(AddResult::WrongMode) << before << QList<int>{} << 0 << 1;
        // Empty lines and lines starting with neither a dot nor a slash are skipped. The result is
        // still Added, with nothing changed and no beep.
        QTest::newRow("only empty lines and lines that are no key")
            << "\r\n\r\nmp3\r\nfolder\r\n"
            << texts::list() << int(AddResult::Added) << before << QList<int>{} << 0 << 0;
        // Lines split on CR LF or on LF alone. " .y " is trimmed, the inner space of "/home/a b"
        // is kept, and new keys follow the old ones in the order typed.
        QTest::newRow("new keys at the end, in the order typed")
            << ".z\r\n/home/a b\n\n .y \r\n"
            << texts::list() << int(AddResult::Added)
            << before + QStringList{".z", "/home/a b", ".y"} << QList<int>{} << 0 << 0;
        // Existing keys are not added again but selected. .d is at 3 and .b at 1, so the selection
        // comes back in ascending order {1, 3}, and the repeated .x is added once.
        QTest::newRow("existing keys stay and are selected")
            << ".d\r\n.x\r\n.b\r\n.x" << texts::list() << int(AddResult::Added)
            << before + QStringList{".x"} << QList<int>{1, 3} << 0 << 0;
        // Keys that contain a key-close or mode-close marker are dropped, since they could not be
        // written as one record.
        QTest::newRow("a key holding a marker of the file is no key")
            << ".x" + texts::keyClose() + "y\n/m/" + texts::modeClose() << texts::list()
            << int(AddResult::Added) << before << QList<int>{} << 0 << 0;
        // ".A" is new because keys are compared with case.
        QTest::newRow("keys are compared exactly")
            << ".A" << texts::list() << int(AddResult::Added) << before + QStringList{".A"}
            << QList<int>{} << 0 << 0;
    }
    void adds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mode);
        QFETCH(int, outcome);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, selection);
        QFETCH(int, beeps);
        QFETCH(int, messages);
        // add returns both an outcome and the indexes of existing keys to select.
        const AddResult result = f->editor.add(typed, mode);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.selection, selection);
        QCOMPARE(f->keys(), keys);
        QCOMPARE(f->storedKeys(), keys);
        QCOMPARE(f->fakes.beeper.count, beeps);
        QCOMPARE(f->fakes.prompter.messages.size(), messages);
        if (messages)
            QCOMPARE(f->fakes.prompter.messages.first(), texts::pickModeFromList());
        // Existing rules keep their mode; new ones take the mode picked.
        for (const ViewRule &rule : f->table.rules())
            QCOMPARE(rule.mode, keys.indexOf(rule.key) < 5 ? texts::details() : mode);
    }

    void addsNoMoreThanTheTableHolds()
    {
        QStringList typed;
        for (int i = 0; i < FolderViewTable::kCapacity; ++i)
            typed.append(QStringLiteral(".n%1").arg(i));
        // The table already holds 5 rules, so only kCapacity - 5 of the typed keys fit. With
        // kCapacity 1001 that is 996 keys, .n0 to .n995.
        f->editor.add(typed.join("\r\n"), texts::icons());
        QCOMPARE(f->table.count(), FolderViewTable::kCapacity);
        QCOMPARE(f->keys().last(), QStringLiteral(".n995"));
        // The table-full message is shown once, however many keys were left over.
        QCOMPARE(f->fakes.prompter.messages, QStringList{texts::tableFull(1001)});
    }

    void moves_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("selected");
        const QStringList same{".a", ".b", ".c", ".d", ".e"};
        // Each selected row swaps with the row above it, and the selection follows: {1, 3} becomes
        // {0, 2}.
        QTest::newRow("up") << "up" << QList<int>{1, 3} << QStringList{".b", ".a", ".d", ".c", ".e"}
                            << QList<int>{0, 2};
        // Adjacent selected rows move as one block: .b drops below .c and .d.
        QTest::newRow("up moves a block")
            << "up" << QList<int>{2, 3} << QStringList{".a", ".c", ".d", ".b", ".e"}
            << QList<int>{1, 2};
        // If any selected row is already at the edge, nothing moves, the selection comes back
        // unchanged and there is a beep.
        QTest::newRow("up with the first line only beeps")
            << "up" << QList<int>{0, 3} << same << QList<int>{0, 3};
        QTest::newRow("up with nothing beeps") << "up" << QList<int>{} << same << QList<int>{};
        QTest::newRow("down") << "down" << QList<int>{0, 2}
                              << QStringList{".b", ".a", ".d", ".c", ".e"} << QList<int>{1, 3};
        QTest::newRow("down with the last line only beeps")
            << "down" << QList<int>{1, 4} << same << QList<int>{1, 4};
        // Selected rows go to the top in their existing order, then the unselected rows follow.
        QTest::newRow("top") << "top" << QList<int>{1, 3}
                             << QStringList{".b", ".d", ".a", ".c", ".e"} << QList<int>{0, 1};
        QTest::newRow("top with nothing beeps") << "top" << QList<int>{} << same << QList<int>{};
        QTest::newRow("bottom") << "bottom" << QList<int>{0, 2}
                                << QStringList{".b", ".d", ".e", ".a", ".c"} << QList<int>{3, 4};
        // Removing clears the selection, so an empty list comes back.
        QTest::newRow("remove") << "remove" << QList<int>{0, 4} << QStringList{".b", ".c", ".d"}
                                << QList<int>{};
        QTest::newRow("remove with nothing beeps")
            << "remove" << QList<int>{} << same << QList<int>{};
    }
    void moves()
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, selection);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, selected);
        FolderViewTableEditor &e = f->editor;
        // Maps each row's edit name to the editor call. Every call takes the selection and returns
        // the new one.
        const QMap<QString, std::function<QList<int>(const QList<int> &)>> edits{
            {"up", [&e](const QList<int> &s) { return e.moveUp(s); }},
            {"down", [&e](const QList<int> &s) { return e.moveDown(s); }},
            {"top", [&e](const QList<int> &s) { return e.moveToTop(s); }},
            {"bottom", [&e](const QList<int> &s) { return e.moveToBottom(s); }},
            {"remove", [&e](const QList<int> &s) { return e.removeSelected(s); }},
        };
        const QStringList before = f->keys();
        QCOMPARE(edits.value(edit)(selection), selected);
        QCOMPARE(f->keys(), keys);
        QCOMPARE(f->storedKeys(), keys);
        // In these rows each edit either changes the list or is refused with one beep, so an
        // unchanged list means exactly one beep.
        QCOMPARE(f->fakes.beeper.count, keys == before ? 1 : 0);
    }

    // The whole record lines are compared without regard to case, so the markers after a key
    // put ".mp3" before ".mp"; equal lines keep their order.
    void sortsAscendingThenDescending()
    {
        f->table.setRules({{".mp", texts::details()},
                           {".B", texts::list()},
                           {".mp3", texts::details()},
                           {".b", texts::list()},
                           {"/m", texts::icons()}});
        // Sorting returns an empty selection, whatever was selected before.
        QCOMPARE(f->editor.sortByName({1, 2}), QList<int>{});
        QCOMPARE(f->keys(), (QStringList{".B", ".b", ".mp3", ".mp", "/m"}));
        QCOMPARE(f->storedKeys(), f->keys());
        // The second sort runs in the opposite direction. ".B" and ".b" are equal lines, so they
        // keep their order instead of being reversed.
        f->editor.sortByName({});
        QCOMPARE(f->keys(), (QStringList{"/m", ".mp", ".mp3", ".B", ".b"}));
        // Each sort flips the shared direction, so two sorts bring it back to ascending.
        QVERIFY(f->direction.isAscending());
    }

    // One direction for the program's name sorts: a song-list sort in between turns it.
    void sortsInTheSharedDirection()
    {
        // Flipping the direction here stands for a sort of another list. This sort then runs
        // descending and flips the direction back.
        f->direction.flip();
        f->editor.sortByName({});
        QCOMPARE(f->keys(), (QStringList{".e", ".d", ".c", ".b", ".a"}));
        QVERIFY(f->direction.isAscending());
    }

    void sortsNothingOfOneRule()
    {
        f->table.setRules(rulesOf({".a"}));
        // A single rule is not sorted: it beeps, and the direction does not flip.
        f->editor.sortByName({0});
        QCOMPARE(f->fakes.beeper.count, 1);
        QVERIFY(f->direction.isAscending());
    }

    void opensTheChangeDialogForTheOneFocusedRule_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("opens");
        // The change dialog opens only when exactly one row is selected and it is the focused row;
        // otherwise it beeps.
        QTest::newRow("focused and selected") << QList<int>{2} << 2 << true;
        QTest::newRow("selected elsewhere") << QList<int>{1} << 2 << false;
        QTest::newRow("two selected") << QList<int>{1, 2} << 2 << false;
        QTest::newRow("nothing selected") << QList<int>{} << 2 << false;
    }
    void opensTheChangeDialogForTheOneFocusedRule()
    {
        QFETCH(QList<int>, selection);
        QFETCH(int, focused);
        QFETCH(bool, opens);
        QCOMPARE(f->editor.mayChange(selection, focused), opens);
        QCOMPARE(f->fakes.beeper.count, opens ? 0 : 1);
    }

    void changesTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("messages");
        QTest::newRow("a picker name") << texts::tiles() << texts::tiles() << 0 << 0;
        // An empty mode beeps, and an unknown name gives a message. In both cases the rule keeps
        // details and changeMode returns false.
        QTest::newRow("empty") << "" << texts::details() << 1 << 0;
        QTest::newRow("wrong name") << "タイル" << texts::details() << 0 << 1;
    }
    void changesTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, stored);
        QFETCH(int, beeps);
        QFETCH(int, messages);
        // changeMode returns true only when the mode was applied, which here is exactly when the
        // stored mode differs from details.
        QCOMPARE(f->editor.changeMode(1, mode), stored != texts::details());
        QCOMPARE(f->table.rules().at(1).mode, stored);
        FolderViewTable again(f->settings);
        again.load();
        QCOMPARE(again.rules().at(1).mode, stored);
        QCOMPARE(f->fakes.beeper.count, beeps);
        QCOMPARE(f->fakes.prompter.messages.size(), messages);
    }

    void searchesOnAndStartsAgainAtTheTop()
    {
        // The search matches text anywhere in the key and goes on after the last hit. ".wav" is
        // skipped, so the hits are at 0, 2 and 3.
        f->table.setRules(rulesOf({".mp3", ".wav", "/m/mp", ".mp4"}));
        FolderViewTableEditor &e = f->editor;
        QCOMPARE(e.search("mp"), std::optional<int>(0));
        QCOMPARE(e.search("mp"), std::optional<int>(2));
        QCOMPARE(e.search("mp"), std::optional<int>(3));
        QCOMPARE(f->fakes.beeper.count, 0);
        // After the last hit the search returns nullopt with a beep, then wraps round to the top
        // on the next call.
        QCOMPARE(e.search("mp"), std::nullopt);
        QCOMPARE(f->fakes.beeper.count, 1);
        QCOMPARE(e.search("mp"), std::optional<int>(0));
        QCOMPARE(e.search("MP"), std::nullopt); // case-sensitive
        e.search("mp");
        e.resetSearchPosition();
        QCOMPARE(e.search("mp"), std::optional<int>(0));
        // Any change of the list starts the search over.
        e.search("mp");
        e.moveUp({3});
        // Any change to the list puts the search position back at 0.
        QCOMPARE(e.searchPosition(), 0);
    }

    void resetsToTheDefaults()
    {
        f->editor.resetToDefaults();
        QCOMPARE(f->table.rules(), FolderViewTable::defaultRules());
        QCOMPARE(f->storedKeys(), keysOf(FolderViewTable::defaultRules()));
        // Resetting asks no question and gives no beep.
        QCOMPARE(f->fakes.beeper.count + f->fakes.prompter.questions.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFolderViewTableEditor)
#include "tst_folderviewtableeditor.moc"
