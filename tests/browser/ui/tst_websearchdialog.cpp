// The web search window over its rules: what it shows when it opens, and how Enter, 検索, the
// site buttons, the proposal list, paste, clear and the history menu reach the form.
#include "browser/SearchOptions.h"
#include "browser/WebSearchTexts.h"
#include "browser/ui/WebSearchDialog.h"
#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::browserTexts::webSearch;

namespace {

struct Bed {
    QTemporaryDir dir;
    test::FakeServices fakes;
    SettingsFolder settings{QDir(dir.path()).filePath(SettingsFolder::folderName()), dir.path()};
    SearchOptions options;

    // The history is written newest first, before open() builds the dialog. LastKeyword and the
    // Niconico enter site are the starting options that the tests below check against.
    Bed(const QStringList &history)
    {
        QDir().mkpath(settings.path());
        test::writeBytes(settings.filePath(texts::historyFile()), QuotedLineFile::toBytes(history));
        options.setProposal(SearchOptions::LastKeyword);
        options.setEnterSite(WebSearchSite::Niconico);
    }
    std::unique_ptr<WebSearchDialog> open()
    {
        // The first source always gives "song", and choosing proposal 0 puts that text into the
        // box. The second source gives an empty string.
        auto dialog = std::make_unique<WebSearchDialog>(
            settings, options, fakes.services,
            WebSearchForm::Sources{[] { return QString("song"); }, [] { return QString(); }});
        dialog->show();
        return dialog;
    }
};

// The keyword box is the editable combo "Cb1". "Cb2" is the proposal list.
QComboBox *keywordBox(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>("Cb1");
}

} // namespace

class WebSearchDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheHistoryTheProposalAndTheSite()
    {
        Bed bed({"newest", "older"});
        auto dialog = bed.open();
        QCOMPARE(dialog->windowTitle(), texts::caption());
        QComboBox *keyword = keywordBox(dialog.get());
        // The box opens on the first history entry, so the newest keyword is ready to search.
        QCOMPARE(keyword->currentText(), QString("newest"));
        QCOMPARE(keyword->count(), 2);
        QCOMPARE(keyword->itemText(1), QString("older"));
        auto *proposal = dialog->findChild<QComboBox *>("Cb2");
        QCOMPARE(proposal->count(), 5);
        // Bed sets the LastKeyword option, and the caption at index 1 is the one shown for it.
        QCOMPARE(proposal->currentText(), texts::proposalCaptions().at(1));
        // "Op1_1" is the Niconico radio and "Op1_2" the YouTube one, so the ticked radio follows
        // the enter site set in Bed.
        QVERIFY(dialog->findChild<QRadioButton *>("Op1_1")->isChecked());
    }

    void enterSearchesTheEnterKeySiteAndAnEmptyBoxBeeps()
    {
        Bed bed({"newest"});
        auto dialog = bed.open();
        // Keys go to the box, which hands them to its line.
        QComboBox *keyword = keywordBox(dialog.get());
        keyword->clearEditText();
        // Return in an empty box beeps once and leaves the window open, with no request made.
        QTest::keyClick(keyword, Qt::Key_Return);
        QCOMPARE(bed.fakes.beeper.count, 1);
        QVERIFY(dialog->isVisible());
        // "<b>" is typed as plain text. The request must carry it unchanged, tag and all.
        keyword->lineEdit()->insert("楓 <b>");
        // Key_Enter acts like Return, so either Enter key searches the enter-key site.
        QTest::keyClick(keyword, Qt::Key_Enter);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->request(),
                 (WebSearchForm::Request{WebSearchSite::Niconico, QString("楓 <b>")}));
    }

    void searchButtonSearchesTheTickedSite()
    {
        Bed bed({"newest"});
        auto dialog = bed.open();
        dialog->findChild<QRadioButton *>("Op1_2")->click();
        // Ticking a radio writes the site into the options at once, before any search runs.
        QCOMPARE(bed.options.enterSite(), WebSearchSite::Youtube);
        dialog->findChild<QPushButton *>("Command1")->click();
        // 検索 searches the ticked site with whatever the box shows, here the history entry
        // "newest", and accepts the dialog.
        QCOMPARE(dialog->request(), (WebSearchForm::Request{WebSearchSite::Youtube, "newest"}));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    void theProposalListPasteAndClearFillTheBox()
    {
        Bed bed({"newest"});
        bed.fakes.clipboard.content = "from\r\nthe clipboard";
        auto dialog = bed.open();
        QComboBox *keyword = keywordBox(dialog.get());
        auto *proposal = dialog->findChild<QComboBox *>("Cb2");
        proposal->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which Qt raises only for a user's choice.
        // The signal is sent by hand so the dialog acts on it.
        Q_EMIT proposal->activated(0);
        QCOMPARE(keyword->currentText(), QString("song"));
        QCOMPARE(bed.options.proposal(), SearchOptions::SelectedSong);
        QTest::mouseClick(dialog->findChild<ButtonLabel *>("貼り付け"), Qt::LeftButton);
        // Paste drops the line break: "from\r\nthe clipboard" becomes "fromthe clipboard".
        QCOMPARE(keyword->currentText(), QString("fromthe clipboard"));
        QTest::mouseClick(dialog->findChild<ButtonLabel *>("切り取り"), Qt::LeftButton);
        QCOMPARE(keyword->currentText(), QString());
    }

    void theHistoryMenuDeletesFromTheBox()
    {
        Bed bed({"newest", "middle", "oldest"});
        auto dialog = bed.open();
        auto *cancel = dialog->findChild<QPushButton *>("キャンセル");
        // A right click on キャンセル opens the history menu.
        QTest::mouseClick(cancel, Qt::RightButton);
        QTRY_VERIFY(dialog->menu()->isVisible());
        // The menu is closed first and its actions are triggered directly, so no click inside the
        // menu is needed.
        dialog->menu()->close();
        dialog->menu()->findChild<QAction *>("検索履歴の1個削除")->trigger();
        QComboBox *keyword = keywordBox(dialog.get());
        // After one of the three entries is deleted, two remain, the box shows "oldest" and the
        // window stays open.
        QCOMPARE(keyword->currentText(), QString("oldest"));
        QCOMPARE(keyword->count(), 2);
        QVERIFY(dialog->isVisible());
        dialog->menu()->findChild<QAction *>("検索履歴の全部削除")->trigger();
        QCOMPARE(keyword->count(), 0);
        // Deleting the whole history empties the list but leaves the edit text as it was.
        QCOMPARE(keyword->currentText(), QString("oldest"));
    }
};

QTEST_MAIN(WebSearchDialogTest)
#include "tst_websearchdialog.moc"
