// The WebEngine browser against local pages: forms, links, frames, pictures, folders, and its
// history over web pages and folders alike.
#include "browser/ui/FixtureHttpServer.h"
#include "browser/ui/WebEngineBrowser.h"
#include "folderview/ui/FolderView.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

#include <optional>

using namespace kaede;

namespace {

// Milliseconds allowed for each page load, each script result and each QTRY wait that goes through
// evaluate().
constexpr int kLoadTimeout = 20000;

QString dataPage(const QString &name)
{
    // KAEDE_TEST_DATA is a path from the build; every page named here lives in its browser
    // subfolder.
    return QStringLiteral(KAEDE_TEST_DATA "/browser/") + name;
}

QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// A value of a submitted form: forms write a blank as "+".
QString formValue(const QUrl &url, const QString &key)
{
    // Read fully encoded so that a typed "+" stays "%2B" and only a blank's "+" is turned into
    // "%20": "a+b%2B" becomes "a%20b%2B", then decodes to "a b+".
    QString encoded = QUrlQuery(url).queryItemValue(key, QUrl::FullyEncoded);
    encoded.replace(QLatin1Char('+'), QLatin1String("%20"));
    return QUrl::fromPercentEncoding(encoded.toUtf8());
}

// Waits for a read's answer; the reads answer later, through the callback.
template <typename T> struct Answer {
    // Empty until the read answers; then it holds the success flag and the value read.
    std::optional<std::pair<bool, T>> value;
    auto callback()
    {
        // The lambda keeps this, so the Answer must stay alive until the read answers; each test
        // waits with QTRY_VERIFY before it returns.
        return [this](bool ok, T v) { value = std::make_pair(ok, v); };
    }
};

} // namespace

// init() builds a fresh 400 by 300 window and browser before every test and cleanup() destroys
// them after it, so no history, page or folder view carries from one test to the next.
class BrowserComponentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void readsTheDocument();
    void fillsAFieldAndSubmitsTheForm_data();
    void fillsAFieldAndSubmitsTheForm();
    void clicksANamedButton();
    void reportsWhetherAFormStepFoundItsElement();
    void readsTheLinks();
    void readsAFrameAndFailsForAMissingOne();
    void readsTheFirstPictureAndTheClientArea();
    void writesTheBodyStyleAndZoom();
    void showsAFolderWithItsFirstItemFocused();
    void setsTheFolderViewModes();
    void goesBackAndForwardOverPagesAndFolders();
    void survivesAnUnreadableFolder();
    void survivesAnAddressThatDoesNotExist_data();
    void survivesAnAddressThatDoesNotExist();
    void pagesCannotGoToScriptOrDataAddresses_data();
    void pagesCannotGoToScriptOrDataAddresses();
    void aLocalPageCannotReadOtherLocalFiles_data();
    void aLocalPageCannotReadOtherLocalFiles();
    void aLocalPageStillShowsLocalPicturesAndLinks();
    void failsEveryReadWhileNothingIsShown();
    void reportsLocalAddressesReadably();

private:
    // Waits for one documentComplete after navigating; false means the page did not complete
    // within kLoadTimeout.
    bool load(const QString &address);
    // Runs a script in the current page and waits for its value; gives an invalid QVariant if none
    // comes within kLoadTimeout.
    QVariant evaluate(const QString &script);

    QWidget *m_window = nullptr;
    std::unique_ptr<BrowserComponent> m_browser;
    // The same object as m_browser, seen as its WebEngine class to reach engine(); it owns
    // nothing.
    WebEngineBrowser *m_engine = nullptr;
};

void BrowserComponentTest::init()
{
    m_window = new QWidget;
    m_window->resize(400, 300);
    // The browser is made inside m_window.
    m_browser = createWebEngineBrowser(m_window);
    m_engine = qobject_cast<WebEngineBrowser *>(m_browser.get());
    // The tests that evaluate scripts need the WebEngine class behind the interface.
    QVERIFY(m_engine);
    QVERIFY(m_engine->engine()); // the engine's module was found and loaded
    m_browser->setSilent(true);
    // This size is the one readsTheFirstPictureAndTheClientArea expects back as the client area.
    m_browser->widget()->setGeometry(0, 0, 400, 300);
    m_window->show();
    // The page must be shown before loads and size reads give stable results.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void BrowserComponentTest::cleanup()
{
    // The browser is released before the window it was created in is deleted.
    m_browser.reset();
    delete m_window;
    m_window = nullptr;
}

bool BrowserComponentTest::load(const QString &address)
{
    // The spy exists before navigate() is called, so a completion signalled during the call is
    // still counted.
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    m_browser->navigate(address);
    return complete.wait(kLoadTimeout);
}

QVariant BrowserComponentTest::evaluate(const QString &script)
{
    std::optional<QVariant> result;
    // The result arrives later through the callback; qWaitFor spins the event loop until it does.
    m_engine->engine()->runScript(script, [&](const QVariant &v) { result = v; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, kLoadTimeout))
        return {};
    return result.value_or(QVariant());
}

void BrowserComponentTest::readsTheDocument()
{
    QVERIFY(load(dataPage("form.html")));
    Answer<BrowserComponent::DocumentInfo> info;
    m_browser->readDocument(info.callback());
    // readDocument never answers inside the call, so callers must not expect the value right after
    // it.
    QVERIFY(!info.value); // answers later, never inside the call
    QTRY_VERIFY(info.value);
    QVERIFY(info.value->first);
    QVERIFY(info.value->second.isHtml);
    QCOMPARE(info.value->second.title, QString("Form page"));
    QCOMPARE(info.value->second.url, fileUrl(dataPage("form.html")));
    QCOMPARE(m_browser->locationUrl(), fileUrl(dataPage("form.html")));
    QCOMPARE(m_browser->locationName(), QString("Form page"));
    QVERIFY(!m_browser->isFolderView());
}

void BrowserComponentTest::fillsAFieldAndSubmitsTheForm_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "kaede";
    // Quotes, a backslash and a script fragment must arrive as the field's text, with the page's
    // own script untouched.
    QTest::newRow("quotes and script text") << "a\"b'c\\\"); document.title='x'; //";
    QTest::newRow("line break and markup") << "one\ntwo </script><b>";
    QTest::newRow("japanese") << "楓の曲";
}

void BrowserComponentTest::fillsAFieldAndSubmitsTheForm()
{
    QFETCH(QString, value);
    QVERIFY(load(dataPage("form.html")));
    m_browser->setFieldValue("q", value);
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    m_browser->submitForm(0);
    QVERIFY(complete.wait(kLoadTimeout));
    const QUrl url(m_browser->locationUrl());
    QCOMPARE(url.fileName(), QString("result.html"));
    // A text field drops line breaks from its value, as it would if they had been typed.
    QString expected = value;
    // The row "one\ntwo </script><b>" is expected back as "onetwo </script><b>".
    expected.remove(QLatin1Char('\n'));
    QCOMPARE(formValue(url, "q"), expected);
    // The form's other field is sent along with the value that was set.
    QCOMPARE(formValue(url, "fixed"), QString("1"));
}

void BrowserComponentTest::clicksANamedButton()
{
    QVERIFY(load(dataPage("form.html")));
    m_browser->clickNamed("mark");
    // The click's effect on the title shows up later, so the check retries.
    QTRY_COMPARE(evaluate("document.title").toString(), QString("clicked"));
    // Input 2 is the same button; clicking a missing one is ignored.
    QVERIFY(load(dataPage("form.html")));
    m_browser->clickInput(99);
    m_browser->clickInput(2);
    QTRY_COMPARE(evaluate("document.title").toString(), QString("clicked"));
    // Neither call may change the page: the title is still the one the earlier click set.
    m_browser->submitForm(7); // no such form: nothing happens
    m_browser->setFieldValue("missing", "x");
    QCOMPARE(evaluate("document.title").toString(), QString("clicked"));
}

void BrowserComponentTest::reportsWhetherAFormStepFoundItsElement()
{
    QVERIFY(load(dataPage("form.html")));
    QList<bool> found;
    const auto note = [&found](bool ok) { found << ok; };
    // Each step reports once, in call order, with true only when its element exists: field "q",
    // input 0 and button "mark" are found, the rest are not.
    m_browser->setFieldValue("q", "x", note);
    m_browser->setFieldValue("missing", "x", note);
    m_browser->setInputValue(0, "typed \"in\" <b>", note);
    m_browser->setInputValue(9, "x", note);
    m_browser->clickNamed("mark", note);
    m_browser->clickNamed("missing", note);
    m_browser->clickInput(9, note);
    m_browser->submitForm(5, note);
    QTRY_COMPARE(found, (QList<bool>{true, false, true, false, true, false, false, false}));
    QCOMPARE(evaluate("document.getElementsByName('q')[0].value").toString(),
             QString("typed \"in\" <b>"));
    // A form whose field named "submit" hides its submit() is sent all the same.
    QVERIFY(load(dataPage("form.html")));
    // The script ends with "1" so that evaluate() gets a value back; the added input named
    // "submit" covers the form's submit method.
    evaluate("var s=document.createElement('input');s.name='submit';document.forms[0].append(s);"
             "1");
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    m_browser->submitForm(0, note);
    QVERIFY(complete.wait(kLoadTimeout));
    QCOMPARE(QUrl(m_browser->locationUrl()).fileName(), QString("result.html"));
    // The submit step still reports that it found its form.
    QCOMPARE(found.last(), true);
}

void BrowserComponentTest::readsTheLinks()
{
    QVERIFY(load(dataPage("links.html")));
    Answer<QList<BrowserComponent::Link>> links;
    m_browser->readLinks(links.callback());
    QTRY_VERIFY(links.value);
    QVERIFY(links.value->first);
    // Links are read in document order; the local ones come back as absolute file URLs, and the
    // outside one keeps its query as written.
    const QList<BrowserComponent::Link> expected{
        {fileUrl(dataPage("form.html")), "To the form"},
        {"https://example.invalid/a?b=1&c=2", "Outside"},
        {fileUrl(dataPage("result.html")), "Bold result"},
    };
    QCOMPARE(links.value->second.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(links.value->second[i].href, expected[i].href);
        QCOMPARE(links.value->second[i].text, expected[i].text);
    }
}

void BrowserComponentTest::readsAFrameAndFailsForAMissingOne()
{
    // Local pages may not frame local pages: the page and its frame come from a site.
    test::FixtureHttpServer site;
    // Each file of the folder is served at "/<name>", so frames.html can frame a page from the
    // same site.
    site.serveFolder(QStringLiteral(KAEDE_TEST_DATA "/browser"));
    QVERIFY(site.listen());
    QVERIFY(load(site.root() + "frames.html"));
    Answer<QString> body;
    m_browser->readFrameBody(0, body.callback());
    QTRY_VERIFY(body.value);
    QVERIFY(body.value->first);
    QVERIFY(body.value->second.contains("inside the frame"));

    Answer<QString> missing;
    // Index 1 has no frame on this page, so the read fails instead of answering empty.
    m_browser->readFrameBody(1, missing.callback());
    QTRY_VERIFY(missing.value);
    QVERIFY(!missing.value->first);

    Answer<QList<BrowserComponent::Link>> links;
    m_browser->readFrameLinks(0, links.callback());
    QTRY_VERIFY(links.value);
    QVERIFY(links.value->first);
    QCOMPARE(links.value->second.size(), 1);
    // The frame's relative link is resolved against the site root.
    QCOMPARE(links.value->second[0].href, site.root() + "links.html");
    QCOMPARE(links.value->second[0].text, QString("Frame link"));

    Answer<QList<BrowserComponent::Link>> missingLinks;
    m_browser->readFrameLinks(3, missingLinks.callback());
    QTRY_VERIFY(missingLinks.value);
    QVERIFY(!missingLinks.value->first);
}

void BrowserComponentTest::readsTheFirstPictureAndTheClientArea()
{
    QVERIFY(load(dataPage("picture.html")));
    Answer<QSize> picture;
    m_browser->readFirstImageSize(picture.callback());
    QTRY_VERIFY(picture.value);
    QVERIFY(picture.value->first);
    // 40 by 30 is the size of the first picture on picture.html.
    QCOMPARE(picture.value->second, QSize(40, 30));

    Answer<QSize> client;
    m_browser->readClientSize(client.callback());
    QTRY_VERIFY(client.value);
    QVERIFY(client.value->first);
    // The client area equals the 400 by 300 geometry given in init().
    QCOMPARE(client.value->second, QSize(400, 300));

    // A page without pictures has no first picture.
    QVERIFY(load(dataPage("links.html")));
    Answer<QSize> none;
    m_browser->readFirstImageSize(none.callback());
    QTRY_VERIFY(none.value);
    QVERIFY(!none.value->first);
}

void BrowserComponentTest::writesTheBodyStyleAndZoom()
{
    QVERIFY(load(dataPage("picture.html")));
    m_browser->setBodyStyle("hidden", "0", "0");
    m_browser->setImageZoom(2.5);
    m_browser->setBackgroundColor("#001515");
    QTRY_COMPARE(evaluate("document.body.style.overflow").toString(), QString("hidden"));
    QCOMPARE(evaluate("document.body.style.margin").toString(), QString("0px"));
    QCOMPARE(evaluate("document.images[0].style.zoom").toString(), QString("2.5"));
    // "#001515" reads back as rgb(0, 21, 21), since hex 15 is 21.
    QCOMPARE(evaluate("getComputedStyle(document.body).backgroundColor").toString(),
             QString("rgb(0, 21, 21)"));
    // A value the engine does not know leaves the style as it was, and nothing breaks.
    m_browser->setBodyStyle("Normal", "0", "0");
    QTRY_COMPARE(evaluate("document.body.style.overflow").toString(), QString("hidden"));
}

void BrowserComponentTest::showsAFolderWithItsFirstItemFocused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The files are created empty; the names are given out of order so the sorting below is
    // tested.
    for (const char *name : {"b.txt", "a.txt", "c.mp3"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // A plain folder path opens the folder view instead of a web page.
    QVERIFY(load(dir.path()));
    QVERIFY(m_browser->isFolderView());
    QCOMPARE(m_browser->locationUrl(), dir.path());
    QCOMPARE(m_browser->locationName(), QFileInfo(dir.path()).fileName());
    // Folders come first, then files by name.
    QCOMPARE(m_browser->focusedItemPath(), dir.filePath("sub"));

    Answer<BrowserComponent::DocumentInfo> info;
    m_browser->readDocument(info.callback());
    QTRY_VERIFY(info.value);
    // A folder view has no document, so the read fails.
    QVERIFY(!info.value->first);

    // The "file://" form opens the same folder.
    QVERIFY(load(fileUrl(dir.filePath("sub"))));
    QCOMPARE(m_browser->locationUrl(), dir.filePath("sub"));
    // An empty folder leaves the focused path empty.
    QCOMPARE(m_browser->focusedItemPath(), QString()); // empty folder: nothing focused
}

void BrowserComponentTest::setsTheFolderViewModes()
{
    QVERIFY(load(QStringLiteral(KAEDE_TEST_DATA "/browser")));
    // Every mode from SmallIcons to Tiles is accepted and read back, and each one keeps an item
    // focused.
    for (int mode = BrowserComponent::SmallIcons; mode <= BrowserComponent::Tiles; ++mode) {
        m_browser->setFolderViewMode(mode);
        QCOMPARE(m_browser->folderViewMode(), mode);
        QVERIFY(!m_browser->focusedItemPath().isEmpty());
    }
    m_browser->setFolderViewMode(1);
    m_browser->setFolderViewMode(7);
    // After both calls the mode is still Tiles, the last one the loop set.
    QCOMPARE(m_browser->folderViewMode(), int(BrowserComponent::Tiles));
}

void BrowserComponentTest::goesBackAndForwardOverPagesAndFolders()
{
    const QString folder = QStringLiteral(KAEDE_TEST_DATA "/browser");
    // Nothing has been loaded yet, so there is nowhere to go back to.
    QVERIFY(!m_browser->goBack());
    QVERIFY(load(dataPage("page1.html")));
    QVERIFY(load(folder));
    QVERIFY(load(dataPage("page2.html")));
    // At the newest entry there is nothing ahead.
    QVERIFY(!m_browser->goForward());

    // One spy for every step; each wait returns on the next completion after it is called.
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    QVERIFY(m_browser->goBack());
    QVERIFY(complete.wait(kLoadTimeout));
    QCOMPARE(m_browser->locationUrl(), folder);
    QVERIFY(m_browser->isFolderView());
    QVERIFY(m_browser->goBack());
    QVERIFY(complete.wait(kLoadTimeout));
    QCOMPARE(m_browser->locationUrl(), fileUrl(dataPage("page1.html")));
    QVERIFY(!m_browser->goBack());
    QVERIFY(m_browser->goForward());
    QVERIFY(complete.wait(kLoadTimeout));
    QCOMPARE(m_browser->locationUrl(), folder);

    // A new page after stepping back drops the later ones.
    QVERIFY(load(dataPage("page3.html")));
    // Loading page3 while the folder was current dropped page2 from the forward list.
    QVERIFY(!m_browser->goForward());
    QVERIFY(m_browser->goBack());
    QVERIFY(complete.wait(kLoadTimeout));
    QCOMPARE(m_browser->locationUrl(), folder);
}

void BrowserComponentTest::survivesAnUnreadableFolder()
{
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    // A file inside makes the folder non-empty, so an empty listing can only come from the missing
    // rights.
    QFile(locked + "/inside.txt").open(QIODevice::WriteOnly);
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    QVERIFY(load(locked));
    QCOMPARE(m_browser->locationUrl(), locked);
    // A user who can read any folder, root for example, still lists it; only the empty focus check
    // is skipped then.
    if (QDir(locked).isReadable())
        qInfo("running with rights that read every folder: the listing is not empty");
    else
        QCOMPARE(m_browser->focusedItemPath(), QString());
    QVERIFY(load(dataPage("page1.html")));
    QCOMPARE(m_browser->locationUrl(), fileUrl(dataPage("page1.html")));
    // Owner rights come back so that QTemporaryDir can delete the folder.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void BrowserComponentTest::survivesAnAddressThatDoesNotExist_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("location");
    // A missing local path is reported as its file URL.
    QTest::newRow("missing local file") << "/no/such/folder/page.htm"
                                        << "file:///no/such/folder/page.htm";
    QTest::newRow("refused port") << "http://127.0.0.1:9/"
                                  << "http://127.0.0.1:9/";
}

void BrowserComponentTest::survivesAnAddressThatDoesNotExist()
{
    QFETCH(QString, address);
    QFETCH(QString, location);
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    m_browser->navigate(address);
    QVERIFY(complete.wait(kLoadTimeout)); // the engine's error page completes like any page
    QVERIFY(!m_browser->isFolderView());
    // Where the user is, is the address asked for, not the engine's error page.
    QCOMPARE(complete.last().first().toString(), location);
    QCOMPARE(m_browser->locationUrl(), location);
    Answer<BrowserComponent::DocumentInfo> failed;
    m_browser->readDocument(failed.callback());
    QTRY_VERIFY(failed.value);
    QCOMPARE(failed.value->second.url, location);
    QVERIFY(load(dataPage("page1.html")));
    Answer<BrowserComponent::DocumentInfo> info;
    m_browser->readDocument(info.callback());
    QTRY_VERIFY(info.value);
    // The browser still loads and reads a real page after the error page.
    QCOMPARE(info.value->second.title, QString("ページ一"));
}

void BrowserComponentTest::failsEveryReadWhileNothingIsShown()
{
    Answer<BrowserComponent::DocumentInfo> info;
    Answer<QSize> size;
    Answer<QString> body;
    m_browser->readDocument(info.callback());
    m_browser->readClientSize(size.callback());
    m_browser->readFrameBody(0, body.callback());
    // Navigating to an empty address, refreshing and stopping with nothing shown must leave the
    // location empty.
    m_browser->navigate(QString());
    m_browser->refresh();
    m_browser->stop();
    // Reads made before anything is shown still answer, each one with failure.
    QTRY_VERIFY(info.value && size.value && body.value);
    QVERIFY(!info.value->first);
    QVERIFY(!size.value->first);
    QVERIFY(!body.value->first);
    QCOMPARE(m_browser->locationUrl(), QString());
}

void BrowserComponentTest::reportsLocalAddressesReadably()
{
    QTemporaryDir dir;
    // A folder name with a blank and Japanese names tests that the location is reported as
    // readable text.
    const QString path = dir.filePath("設定 フォルダ/ブラウザ登録リスト.htm");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><title>t</title><body>x</body></html>");
    page.close();
    QVERIFY(load(path));
    QCOMPARE(m_browser->locationUrl(), "file://" + path);
    Answer<BrowserComponent::DocumentInfo> info;
    m_browser->readDocument(info.callback());
    QTRY_VERIFY(info.value);
    QCOMPARE(info.value->second.url, "file://" + path);
    // That readable form navigates back to the same page.
    QVERIFY(load(dataPage("page1.html")));
    // The readable form works as an address in its own right.
    QVERIFY(load("file://" + path));
    QCOMPARE(m_browser->locationUrl(), "file://" + path);
}

// A page of links and buttons that try to leave for a script or a page made of data.
void BrowserComponentTest::pagesCannotGoToScriptOrDataAddresses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("javascript link") << "<a id=go href=\"javascript:document.title='ran'\">x</a>";
    // A leading blank and mixed case; the id sits on an inner element, so the click reaches the
    // link from inside it.
    QTest::newRow("javascript link, written oddly")
        << "<a href=\" JavaScript:document.title='ran'\"><b id=go>x</b></a>";
    QTest::newRow("javascript form")
        << "<form action=\"javascript:document.title='ran'\"><input id=go type=submit></form>";
    QTest::newRow("data link") << "<a id=go href=\"data:text/html,<title>ran</title>\">x</a>";
    // The link opens in a new window, which must be blocked as well.
    QTest::newRow("data link, new window")
        << "<a id=go target=_blank href=\"data:text/html,<title>ran</title>\">x</a>";
    QTest::newRow("data form") << "<form action=\"data:text/html,<title>ran</title>\">"
                                  "<input id=go type=submit></form>";
}

void BrowserComponentTest::pagesCannotGoToScriptOrDataAddresses()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString page = dir.filePath("page.html");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The title "stays" is the page's own; "ran" would mean the blocked address was reached.
    file.write(("<html><title>stays</title><body>" + how + "</body></html>").toUtf8());
    file.close();
    QVERIFY(load(page));
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    // The script ends with "true" so it yields a value for evaluate().
    evaluate("document.getElementById('go').click(); true");
    // What the click started has had its time.
    QTest::qWait(1000);
    QCOMPARE(evaluate("document.title").toString(), QString("stays"));
    QCOMPARE(m_browser->locationUrl(), fileUrl(page));
    // No page completed: the click neither ran the script address nor opened the data one.
    QCOMPARE(complete.count(), 0);
    // Nor from outside: the clipboard or a list may hold such an address.
    m_browser->navigate("data:text/html,<title>ran</title>");
    // A short wait for the refused navigation; the location must not move.
    QTest::qWait(300);
    QCOMPARE(m_browser->locationUrl(), fileUrl(page));
}

// The registration page is a local file that shows whatever was registered: its script, if any got
// in, must not read the user's files.
void BrowserComponentTest::aLocalPageCannotReadOtherLocalFiles_data()
{
    // Each way sets the title to "read ..." when it got the file, to "refused" when it did not.
    QTest::addColumn<QString>("way");
    // A synchronous request that throws when refused.
    QTest::newRow("XMLHttpRequest")
        << "<script>var r = new XMLHttpRequest(); try { r.open('GET', 'secret.txt', false);"
           " r.send(); document.title = 'read ' + r.responseText; }"
           " catch (e) { document.title = 'refused'; }</script>";
    // The rejection handler sets "refused".
    QTest::newRow("fetch") << "<script>fetch('secret.txt').then(r => r.text()).then("
                              "t => document.title = 'read ' + t,"
                              " e => document.title = 'refused');</script>";
    // Reading the framed file's body throws when the frames are kept apart, and the handler sets
    // "refused".
    QTest::newRow("frame") << "<iframe src='secret.txt' onload=\"try { document.title = 'read ' +"
                              " frames[0].document.body.innerText; }"
                              " catch (e) { document.title = 'refused'; }\"></iframe>";
    // The same check with an HTML file in the frame.
    QTest::newRow("frame of a page")
        << "<iframe src='secret.html' onload=\"try { document.title = 'read ' +"
           " frames[0].document.body.innerText; }"
           " catch (e) { document.title = 'refused'; }\"></iframe>";
}

void BrowserComponentTest::aLocalPageCannotReadOtherLocalFiles()
{
    QFETCH(QString, way);
    QTemporaryDir dir;
    // Both files sit next to the page, so relative names reach them.
    QFile secret(dir.filePath("secret.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    QFile secretPage(dir.filePath("secret.html"));
    QVERIFY(secretPage.open(QIODevice::WriteOnly));
    secretPage.write("<html><body>secret</body></html>");
    secretPage.close();
    QFile page(dir.filePath("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(("<html><title>t</title><body>" + way + "</body></html>").toUtf8());
    page.close();
    QVERIFY(load(page.fileName()));
    // Each way sets the title after the page has loaded, so the check retries until it settles.
    QTRY_COMPARE(evaluate("document.title").toString(), QString("refused"));
}

// ... while the page's own pictures and links to local files still work.
void BrowserComponentTest::aLocalPageStillShowsLocalPicturesAndLinks()
{
    QTemporaryDir dir;
    // Copied next to the page, which names them by absolute path.
    QVERIFY(QFile::copy(dataPage("picture.png"), dir.filePath("pic.png")));
    QVERIFY(QFile::copy(dataPage("page1.html"), dir.filePath("other.html")));
    QFile page(dir.filePath("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(("<html><body><img src='" + dir.filePath("pic.png") + "'><br><a id=go href='" +
                dir.filePath("other.html") + "'>other</a></body></html>")
                   .toUtf8());
    page.close();
    QVERIFY(load(page.fileName()));
    // Reads false until the picture has loaded, then its natural width, 40.
    QTRY_COMPARE(evaluate("document.images[0].complete && document.images[0].naturalWidth").toInt(),
                 40);
    QSignalSpy complete(m_browser.get(), &BrowserComponent::documentComplete);
    evaluate("document.getElementById('go').click(); true");
    QVERIFY(complete.wait(kLoadTimeout));
    // Following the link to the other local file is allowed.
    QCOMPARE(m_browser->locationUrl(), fileUrl(dir.filePath("other.html")));
}

QTEST_MAIN(BrowserComponentTest)
#include "tst_browsercomponent.moc"
