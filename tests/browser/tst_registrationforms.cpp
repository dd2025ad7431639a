// The rules of the register dialog and of the page source settings window, without windows.

#include "browser/PageSourceDialogSize.h"
#include "browser/PageSourceForm.h"
#include "browser/RegisterPageForm.h"
#include "browser/tst_registration_support.h"

#include <QTest>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

class TestRegistrationForms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Building the form writes the conditions file at once: the list box line, then the bookmarks
    // box line, then the final empty line, with 1 for ticked and 0 for clear.
    void conditionsStartTickedForTheListOnly()
    {
        RegistrationBed bed;
        RegisterPageForm form(bed.settings, "Title");
        QVERIFY(form.toRegistrationList());
        QVERIFY(!form.toBookmarks());
        QCOMPARE(bed.fileBytes(rtexts::conditionsFile()), QByteArray("1\r\n0\r\n\r\n"));
    }

    // The choice reports the two boxes and the name as given. The file then holds 0 for the list
    // and 1 for the bookmarks, and a new form starts from those values.
    void conditionsAreRememberedOnOk()
    {
        RegistrationBed bed;
        {
            RegisterPageForm form(bed.settings, "Title");
            form.setToRegistrationList(false);
            form.setToBookmarks(true);
            const RegisterChoice choice = form.accept();
            QVERIFY(!choice.cancelled);
            QVERIFY(!choice.toRegistrationList);
            QVERIFY(choice.toBookmarks);
            QCOMPARE(choice.name, "Title");
        }
        QCOMPARE(bed.fileBytes(rtexts::conditionsFile()), QByteArray("0\r\n1\r\n\r\n"));
        RegisterPageForm again(bed.settings, "x");
        QVERIFY(!again.toRegistrationList());
        QVERIFY(again.toBookmarks());
    }

    // With both boxes clear, OK acts as cancel and the conditions file keeps the bytes it had
    // before, so the cleared boxes are not remembered.
    void okWithBothBoxesClearIsCancel()
    {
        RegistrationBed bed;
        RegisterPageForm form(bed.settings, "Title");
        const QByteArray before = bed.fileBytes(rtexts::conditionsFile());
        form.setToRegistrationList(false);
        const RegisterChoice choice = form.accept();
        QVERIFY(choice.cancelled);
        QVERIFY(!choice.toRegistrationList && !choice.toBookmarks);
        QCOMPARE(bed.fileBytes(rtexts::conditionsFile()), before);
        QVERIFY(form.cancel().cancelled);
    }

    void theNameLosesItsLineBreaks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        // Line breaks are removed rather than replaced, so a, b and c on three lines become "abc".
        QTest::newRow("pasted with a line end") << "Kaede\r\n"
                                                << "Kaede";
        QTest::newRow("two lines") << "a\r\nb\r\nc"
                                   << "abc";
    }
    void theNameLosesItsLineBreaks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        RegistrationBed bed;
        RegisterPageForm form(bed.settings, typed);
        QCOMPARE(form.text(), name);
        // Pasting from the clipboard strips the same breaks, and the result equals the cleaned
        // text without "other" in front of it.
        bed.fakes.clipboard.content = typed;
        form.setText("other");
        form.paste(bed.fakes.clipboard);
        QCOMPARE(form.text(), name);
    }

    void pageSourceBoxesStartFromTheLastRunValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hidden");
        // Only "0" clears the hide scroll bars box; "1", an empty value and any value that cannot
        // be read all leave it ticked.
        QTest::newRow("ticked") << "1" << true;
        QTest::newRow("clear") << "0" << false;
        QTest::newRow("empty counts as ticked") << "" << true;
        QTest::newRow("unreadable counts as ticked") << "x" << true;
    }
    void pageSourceBoxesStartFromTheLastRunValues()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hidden);
        RegistrationBed bed;
        bed.lastRun.values().hideScrollBars = stored;
        // A piece holding the unset word shows as an empty box, while box 0 shows its stored
        // piece.
        bed.lastRun.values().templatePieces[3] = LineFile::unsetWord();
        PageSourceForm form(bed.lastRun, bed.embed, *bed.list, bed.settings);
        QCOMPARE(form.hideScrollBars(), hidden);
        QCOMPARE(form.box(0), bed.lastRun.values().templatePieces.at(0));
        QCOMPARE(form.box(3), "");
    }

    void okStoresTheBoxesRegeneratesThePageAndWritesTheLastRunFile()
    {
        RegistrationBed bed;
        bed.list->setEntries({{"/a", "a"}});
        PageSourceForm form(bed.lastRun, bed.embed, *bed.list, bed.settings);
        for (int i = 0; i < PageSourceForm::kBoxCount; ++i)
            form.setBox(i, QString("<p%1>").arg(i));
        form.setBox(6, "\r\n"); // a box holding only a line break becomes empty
        form.setHideScrollBars(false);
        form.accept();

        // The form's values change as well as the last run file. In that file cell 20 holds the
        // scroll bar switch and cells 21 to 28 hold the eight pieces, so the emptied piece 6
        // appears in cell 27, written as the unset word.
        QCOMPARE(bed.lastRun.values().hideScrollBars, "0");
        QCOMPARE(bed.lastRun.values().templatePieces.at(6), "");
        const LineFile lastRun = bed.settings.load(LastRunFile::fileName());
        QCOMPARE(lastRun.cell(20), "0");
        QCOMPARE(lastRun.cell(21), "<p0>");
        QCOMPARE(lastRun.cell(27), LineFile::unsetWord());
        QCOMPARE(lastRun.cell(28), "<p7>");
        // The page is pieces 0 to 3, a line break, the entries, then pieces 4 to 7; the empty
        // piece 6 therefore leaves <p5> and <p7> side by side.
        QVERIFY(
            bed.fileText(rtexts::pageFile()).startsWith("<p0><p1><p2><p3>\r\n<br><A href='/a'>"));
        QVERIFY(bed.fileText(rtexts::pageFile()).endsWith("<p4><p5><p7>\r\n"));
    }

    void previewIsWrittenFromTheBoxesAsTheyStand()
    {
        RegistrationBed bed;
        bed.list->setEntries({{"/a", "a"}});
        const QByteArray page = bed.pageBytes();
        PageSourceForm form(bed.lastRun, bed.embed, *bed.list, bed.settings);
        form.setBox(0, "<trial>");
        // The preview is built from the boxes as they stand and written to its own file, while the
        // stored piece 0 keeps its default until OK.
        QVERIFY(form.writePreview());
        QCOMPARE(form.previewPath(), bed.settings.filePath(rtexts::previewFile()));
        QVERIFY(bed.fileText(rtexts::previewFile()).startsWith("<trial>\r\n"));
        QCOMPARE(bed.pageBytes(), page); // the page itself waits for OK
        QCOMPARE(bed.lastRun.values().templatePieces.at(0),
                 LastRunFile::defaultTemplatePieces(bed.programFolder).at(0));
    }

    void resetPiecesDifferInTheTableAndFooterPieces()
    {
        RegistrationBed bed;
        PageSourceForm form(bed.lastRun, bed.embed, *bed.list, bed.settings);
        form.setBox(0, "x");
        form.resetBoxes();
        const QStringList start = LastRunFile::defaultTemplatePieces(bed.programFolder);
        const QStringList reset = form.boxes();
        // Resetting gives eight pieces. Every piece except 2 and 4 equals its start default, those
        // two get their own reset texts, and piece 5 refers to readme.htm in the program folder.
        QCOMPARE(reset.size(), 8);
        for (int i : {0, 1, 3, 5, 6, 7})
            QCOMPARE(reset.at(i), start.at(i));
        QCOMPARE(reset.at(2), rtexts::pageSource::resetPiece2());
        QCOMPARE(reset.at(4), rtexts::pageSource::resetPiece4());
        QVERIFY(reset.at(5).contains(QDir(bed.programFolder).filePath("readme.htm")));
    }

    void thePlayersSwitchIsWrittenAtOnce()
    {
        RegistrationBed bed;
        // The embed settings are loaded first so that the form starts from the stored switch,
        // which is on.
        bed.embed.load(bed.settings);
        PageSourceForm form(bed.lastRun, bed.embed, *bed.list, bed.settings);
        QVERIFY(form.playersOn());
        form.setPlayersOn(false);
        // A fresh EmbedSettings reads the switch back as off even though the form was never
        // accepted, so the change was written when it was set.
        EmbedSettings reread;
        reread.load(bed.settings);
        QVERIFY(!reread.values().playersOn);
    }

    void windowSizeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("afterLoad");
        // An empty file yields the default height and width, and both values are written back to
        // it.
        QTest::newRow("new file gets the defaults")
            << QByteArray() << 5415 << 8730 << QByteArray("5415\r\n8730\r\n\r\n");
        QTest::newRow("saved size") << QByteArray("6000\r\n9000\r\n\r\n") << 6000 << 9000
                                    << QByteArray("6000\r\n9000\r\n\r\n");
        // A width that cannot be read falls back to its default, but the file is left as it was
        // and still holds "wide".
        QTest::newRow("unreadable width keeps its default")
            << QByteArray("6000\r\nwide\r\n\r\n") << 6000 << 8730
            << QByteArray("6000\r\nwide\r\n\r\n");
    }
    void windowSizeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(QByteArray, afterLoad);
        RegistrationBed bed;
        // The settings folder has to exist before the size file can be written into it.
        QDir().mkpath(bed.settings.path());
        writeBytes(bed.settings.filePath(rtexts::pageSourceSizeFile()), bytes);
        const PageSourceDialogSize size = PageSourceDialogSize::load(bed.settings);
        QCOMPARE(size.height, height);
        QCOMPARE(size.width, width);
        QCOMPARE(bed.fileBytes(rtexts::pageSourceSizeFile()), afterLoad);
    }
};

QTEST_GUILESS_MAIN(TestRegistrationForms)
#include "tst_registrationforms.moc"
