// The preview of the page source settings in the real browser engine: the trial page loads, its
// Japanese title reads back as written, and names with markup stay text.

#include "browser/BrowserComponent.h"
#include "browser/PageSourceDialogSize.h"
#include "browser/tst_registration_support.h"
#include "browser/ui/PageSourceDialog.h"
#include "browser/ui/tst_form_support.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QUrl>

#include <optional>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

namespace {
// Milliseconds allowed for each load or read on the real engine.
constexpr int kLoadTimeout = 30000;
}

class TestFormPageSourcePreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A local home page is written first, so the preview's first load needs no network; the
    // players are off, and the list holds one name made of script markup with a quote in its
    // address, and one non-ASCII name.
    void tryingShowsThePreviewInTheEngine()
    {
        RegistrationBed bed;
        bed.embed.values().playersOn = false;
        const QString home = QDir(bed.dir.path()).filePath("home.htm");
        writeBytes(home, "<html><head><title>home</title></head><body>home</body></html>");
        bed.lastRun.values().homeAddress = home;
        bed.list->setEntries({{"/x/it's.htm", "<script>document.title='hacked'</script>"},
                              {"https://example.org/", "例"}});
        PageSourceDialogSize size;
        PageSourceDialog dialog(bed.lastRun, bed.embed, *bed.list, bed.settings, size,
                                bed.fakes.services, &createWebEngineBrowser);
        BrowserComponent *preview = dialog.preview();
        QVERIFY(preview);
        // The spy is attached before show, so the first load, of the home page, is counted.
        QSignalSpy loads(preview, &BrowserComponent::documentComplete);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(loads.count() >= 1, kLoadTimeout);

        // Piece 1 is set to a title, and Label2 writes the trial page and loads it as the second
        // load, whose local file ends with the preview file name.
        child<QLineEdit>(&dialog, "Text1_1")->setText("<title>試作のページ</title>");
        clickLabel(child<ButtonLabel>(&dialog, "Label2"));
        QTRY_VERIFY_WITH_TIMEOUT(loads.count() >= 2, kLoadTimeout);
        QVERIFY(
            QUrl(loads.last().first().toString()).toLocalFile().endsWith(rtexts::previewFile()));

        std::optional<BrowserComponent::DocumentInfo> document;
        // The read is asynchronous; the optional is filled only on success, and the retrying check
        // waits for it.
        preview->readDocument([&document](bool ok, BrowserComponent::DocumentInfo info) {
            if (ok)
                document = info;
        });
        QTRY_VERIFY_WITH_TIMEOUT(document.has_value(), kLoadTimeout);
        // The title reads back exactly as typed, so the script in the first entry's name did not
        // set the title.
        QCOMPARE(document->title, "試作のページ");

        std::optional<QList<BrowserComponent::Link>> links;
        preview->readLinks([&links](bool ok, QList<BrowserComponent::Link> read) {
            if (ok)
                links = read;
        });
        QTRY_VERIFY_WITH_TIMEOUT(links.has_value(), kLoadTimeout);
        QVERIFY(links->size() >= 2);
        // The first link's text is the markup itself and its href still ends with the quoted path,
        // so the name went in as text and the quote survived the attribute.
        QCOMPARE(links->at(0).text, "<script>document.title='hacked'</script>");
        QVERIFY(links->at(0).href.endsWith("/x/it's.htm"));
        QCOMPARE(links->at(1).text, "例");
    }
};

QTEST_MAIN(TestFormPageSourcePreview)
#include "tst_formpagesourcepreview.moc"
