/*
 * Shows a single pane that holds either a web page, drawn by an engine module, or a local folder,
 * drawn by FolderView, by switching a stacked widget between them. Addresses go through go, which
 * sends directories to the folder view and everything else to the engine. The end of either kind
 * of load calls completed, which records the location in a back-and-forward history and emits
 * documentComplete. m_pendingStep marks a history move still in flight, so that its completion
 * moves the index instead of adding an entry. Page reads and edits run through runScript, whose
 * answers come as {v: value}.
 */
#include "browser/ui/WebEngineBrowser.h"

#include "browser/ui/WebEngineBrowserModule.h"
#include "folderview/ui/FolderView.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

namespace kaede {

namespace {

// Back and forward reach this far; the oldest addresses are forgotten beyond it.
constexpr int kHistoryLimit = 1000;

// The local path an address names, or empty when it is not a local address.
QString localPathOf(const QString &address)
{
    if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(address);
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    // A leading slash is taken as a path as given: "/home/x" is returned, while "example.com"
    // gives empty.
    if (address.startsWith(QLatin1Char('/')))
        return address;
    return {};
}

// Any row that is not a two-item list is skipped, and a value that is not a list gives no links.
QList<BrowserComponent::Link> toLinks(const QVariant &value)
{
    QList<BrowserComponent::Link> links;
    const QVariantList rows = value.toList();
    links.reserve(rows.size());
    for (const QVariant &row : rows) {
        const QVariantList pair = row.toList();
        if (pair.size() == 2)
            links.append({pair[0].toString(), pair[1].toString()});
    }
    return links;
}

// The end of a step that fills the field `e` with a[1]. Pages that watch their fields learn of
// the new value as if it had been typed.
constexpr char kSetValueAndTell[] = "e.value=a[1];"
                                    "e.dispatchEvent(new Event('input',{bubbles:true}));"
                                    "e.dispatchEvent(new Event('change',{bubbles:true}));"
                                    "return {v:true};";

// Every answer of a read is wrapped as {v: value}; anything else means the read failed.
bool unwrap(const QVariant &answer, QVariant *value)
{
    // Scripts that fail, throw, or find no element return null, which is not a map, so the read
    // counts as failed.
    if (answer.typeId() != QMetaType::QVariantMap)
        return false;
    const QVariantMap map = answer.toMap();
    if (!map.contains(QStringLiteral("v")))
        return false;
    *value = map.value(QStringLiteral("v"));
    return true;
}

} // namespace

WebEngineBrowser::WebEngineBrowser(QWidget *parent)
    : m_stack(new QStackedWidget(parent)), m_engine(WebEngineBrowserModule::create(m_stack)),
      m_folders(new FolderView(m_stack))
{
    m_stack->setObjectName(QStringLiteral("IE"));
    if (m_engine) {
        m_stack->addWidget(m_engine->view());
        // The callback holds a QPointer, so a load that ends after the browser is gone is dropped.
        QPointer<WebEngineBrowser> self(this);
        m_engine->loadEnded = [self](WebEngineBrowserEngine::LoadEnd end) {
            if (self)
                self->onLoadEnded(end);
        };
    }
    // The folder view is always added, so folders can still be shown when the engine could not be
    // made.
    m_stack->addWidget(m_folders);
    connect(m_folders, &FolderView::loaded, this, &WebEngineBrowser::onFolderLoaded);
    connect(m_folders, &FolderView::itemActivated, this, &WebEngineBrowser::navigate);
}

WebEngineBrowser::~WebEngineBrowser()
{
    // The widget lives in its parent's tree; it goes with the browser it shows, the engine's
    // view first.
    m_engine.reset();
    delete m_stack.data();
}

QWidget *WebEngineBrowser::widget()
{
    return m_stack;
}

void WebEngineBrowser::navigate(const QString &address)
{
    // -1 means that this is no history move, so the completion adds a new entry.
    m_pendingStep = -1;
    go(address);
}

void WebEngineBrowser::go(const QString &address)
{
    // Blank text does nothing, and no completion follows.
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString local = localPathOf(trimmed);
    if (!local.isEmpty()) {
        // A local path that is not a directory, whether a file or missing, goes to the engine as a
        // file URL.
        if (QFileInfo(local).isDir())
            showFolder(local);
        else
            showWeb(QUrl::fromLocalFile(local));
        return;
    }
    // Text without a scheme is completed here; "example.com", for example, becomes an http
    // address.
    const QUrl url = QUrl::fromUserInput(trimmed);
    // An address given from outside (the clipboard, a list) never runs script in the page shown,
    // nor makes up a page of its own.
    const QString scheme = url.scheme();
    if (url.isValid() && scheme.compare(QLatin1String("javascript"), Qt::CaseInsensitive) &&
        scheme.compare(QLatin1String("data"), Qt::CaseInsensitive))
        showWeb(url);
}

void WebEngineBrowser::showFolder(const QString &path)
{
    // Blanking happens only when leaving a page; moving from folder to folder keeps the engine as
    // it is.
    if (m_showing == Showing::Web && m_engine) {
        // A page left running behind the folder would go on playing its sounds.
        m_engine->blank();
    }
    m_showing = Showing::Folder;
    m_stack->setCurrentWidget(m_folders);
    m_folders->showFolder(path);
}

void WebEngineBrowser::showWeb(const QUrl &url)
{
    // Without an engine the pane and m_showing stay as they were, so Web is only ever set when an
    // engine exists.
    if (!m_engine)
        return;
    m_showing = Showing::Web;
    m_stack->setCurrentWidget(m_engine->view());
    m_engine->load(url);
}

bool WebEngineBrowser::goBack()
{
    // A move still loading counts as the start, so two back presses before the first load ends go
    // from index 5 to 4 and then to 3.
    const int from = m_pendingStep >= 0 ? m_pendingStep : m_historyIndex;
    // Also false when the history is empty, where the index is -1.
    if (from <= 0)
        return false;
    m_pendingStep = from - 1;
    go(m_history.at(m_pendingStep));
    return true;
}

bool WebEngineBrowser::goForward()
{
    const int from = m_pendingStep >= 0 ? m_pendingStep : m_historyIndex;
    // False at the last entry or with no history.
    if (from < 0 || from + 1 >= m_history.size())
        return false;
    m_pendingStep = from + 1;
    go(m_history.at(m_pendingStep));
    return true;
}

void WebEngineBrowser::refresh()
{
    // With nothing shown yet, refresh does nothing.
    if (m_showing == Showing::Folder)
        m_folders->showFolder(m_folders->folder());
    else if (m_showing == Showing::Web)
        m_engine->reload();
}

void WebEngineBrowser::stop()
{
    if (m_showing == Showing::Web)
        m_engine->stop();
}

void WebEngineBrowser::setSilent(bool silent)
{
    if (m_engine)
        m_engine->setSilent(silent);
}

void WebEngineBrowser::onLoadEnded(WebEngineBrowserEngine::LoadEnd end)
{
    // A load replaced by another or stopped is no page the user sees. An address that cannot be
    // reached shows the engine's own page, which completes like any page so the pane stays in
    // step.
    if (m_showing == Showing::Web && end != WebEngineBrowserEngine::LoadEnd::Aborted)
        completed();
}

void WebEngineBrowser::onFolderLoaded(const QString &)
{
    if (m_showing == Showing::Folder)
        completed();
}

void WebEngineBrowser::completed()
{
    // The history is updated before the signal, so its listeners see the new position.
    const QString location = locationUrl();
    remember(location);
    Q_EMIT documentComplete(location);
}

void WebEngineBrowser::remember(const QString &location)
{
    // A finished back or forward only moves the index. A step past the end, left after older
    // entries were dropped, falls through as a new address.
    if (m_pendingStep >= 0 && m_pendingStep < m_history.size()) {
        m_historyIndex = m_pendingStep;
        m_pendingStep = -1;
        return;
    }
    m_pendingStep = -1;
    // Loading the same address again, as a refresh does, adds no entry.
    if (m_historyIndex >= 0 && m_history.at(m_historyIndex) == location)
        return;
    // Entries ahead of the index are dropped: [A,B,C] at index 0 followed by D gives [A,D] at
    // index 1.
    m_history.erase(m_history.begin() + (m_historyIndex + 1), m_history.end());
    m_history.append(location);
    // The 1001st entry pushes out the oldest, and the index becomes 999.
    if (m_history.size() > kHistoryLimit)
        m_history.removeFirst();
    m_historyIndex = int(m_history.size()) - 1;
}

QString WebEngineBrowser::locationUrl() const
{
    switch (m_showing) {
    case Showing::Folder:
        return m_folders->folder();
    case Showing::Web:
        return m_engine->url().toString();
    case Showing::Nothing:
        // Before the first load there is no location, and empty is returned.
        break;
    }
    return {};
}

QString WebEngineBrowser::locationName() const
{
    switch (m_showing) {
    case Showing::Folder: {
        const QString name = QFileInfo(m_folders->folder()).fileName();
        // A folder without a last part, such as "/", is named by its whole path.
        return name.isEmpty() ? m_folders->folder() : name;
    }
    case Showing::Web:
        return m_engine->title();
    case Showing::Nothing:
        break;
    }
    return {};
}

void WebEngineBrowser::runScript(const QString &body, const QJsonArray &args,
                                 std::function<void(const QVariant &)> done)
{
    // Outside a page the answer is an empty QVariant, given from the event loop so that the
    // callback still runs after this call returns.
    if (m_showing != Showing::Web) {
        if (done)
            QTimer::singleShot(0, this, [done] { done(QVariant()); });
        return;
    }
    // The arguments reach the script as a JSON array literal bound to `a`, so values are never
    // spliced into the body's text.
    const QString argsText = QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
    const QString script =
        QStringLiteral("(function(a){try{%1}catch(e){return null;}})(%2)").arg(body, argsText);
    if (!done) {
        m_engine->runScript(script, {});
        return;
    }
    QPointer<WebEngineBrowser> self(this);
    // If the browser is gone when the answer arrives, done is never called.
    m_engine->runScript(script, [self, done](const QVariant &answer) {
        if (self)
            done(answer);
    });
}

void WebEngineBrowser::readDocument(std::function<void(bool ok, DocumentInfo)> done)
{
    // The three values are the address, the title and whether the document is HTML; anything other
    // than three parts is a failure.
    runScript(QStringLiteral("var d=document;"
                             "return {v:[String(d.URL),String(d.title),"
                             "d instanceof HTMLDocument]};"),
              {}, [this, done](const QVariant &answer) {
                  QVariant value;
                  const QVariantList parts =
                      unwrap(answer, &value) ? value.toList() : QVariantList();
                  if (parts.size() != 3)
                      return done(false, {});
                  DocumentInfo info;
                  // The engine's error page is not what the user asked for.
                  info.url = m_engine->showsLoadError() ? locationUrl()
                                                        : QUrl(parts[0].toString()).toString();
                  info.title = parts[1].toString();
                  info.isHtml = parts[2].toBool();
                  done(true, info);
              });
}

void WebEngineBrowser::runStep(const QString &body, const QJsonArray &args, StepDone done)
{
    // With no callback the step runs without waiting for an answer.
    if (!done)
        return runScript(body, args);
    runScript(body, args, [done](const QVariant &answer) {
        QVariant value;
        // Success only means that the step returned its {v:true}; a missing element gives false.
        done(unwrap(answer, &value));
    });
}

void WebEngineBrowser::setFieldValue(const QString &name, const QString &value, StepDone done)
{
    // The id is tried first, then the first element with that name.
    runStep(QStringLiteral("var e=document.getElementById(a[0])||"
                           "document.getElementsByName(a[0])[0];if(!e)return null;") +
                QLatin1String(kSetValueAndTell),
            {name, value}, std::move(done));
}

void WebEngineBrowser::setInputValue(int index, const QString &value, StepDone done)
{
    // The index counts every input element in document order; one past the end gives a failure.
    runStep(QStringLiteral("var e=document.getElementsByTagName('input')[a[0]];"
                           "if(!e)return null;") +
                QLatin1String(kSetValueAndTell),
            {index, value}, std::move(done));
}

void WebEngineBrowser::clickNamed(const QString &name, StepDone done)
{
    // Unlike setFieldValue, the name is tried first and the id second.
    runStep(QStringLiteral("var e=document.getElementsByName(a[0])[0]||"
                           "document.getElementById(a[0]);"
                           "if(!e)return null;e.click();return {v:true};"),
            {name}, std::move(done));
}

void WebEngineBrowser::clickInput(int index, StepDone done)
{
    runStep(QStringLiteral("var e=document.getElementsByTagName('input')[a[0]];"
                           "if(!e)return null;e.click();return {v:true};"),
            {index}, std::move(done));
}

void WebEngineBrowser::submitForm(int index, StepDone done)
{
    // A form with a field named "submit" hides its own submit(); the prototype's still works.
    runStep(QStringLiteral("var f=document.forms[a[0]];if(!f)return null;"
                           "HTMLFormElement.prototype.submit.call(f);return {v:true};"),
            {index}, std::move(done));
}

void WebEngineBrowser::readLinkList(const QString &body, const QJsonArray &args,
                                    std::function<void(bool ok, QList<Link>)> done)
{
    // The body must answer {v: [[href, text], ...]}; malformed rows are dropped by toLinks.
    runScript(body, args, [done](const QVariant &answer) {
        QVariant value;
        if (!unwrap(answer, &value))
            return done(false, {});
        done(true, toLinks(value));
    });
}

void WebEngineBrowser::readLinks(std::function<void(bool ok, QList<Link>)> done)
{
    // Links without visible text get an empty name instead of undefined.
    readLinkList(QStringLiteral("return {v:Array.from(document.links,"
                                "function(l){return [String(l.href),String(l.innerText||'')];})};"),
                 {}, std::move(done));
}

void WebEngineBrowser::readFrameBody(int frame, std::function<void(bool ok, QString html)> done)
{
    // A frame from another origin throws on its document access, which reaches the caller as a
    // failure.
    runScript(QStringLiteral("var w=window.frames[a[0]];"
                             "if(!w)return null;return {v:String(w.document.body.innerHTML)};"),
              {frame}, [done](const QVariant &answer) {
                  QVariant value;
                  if (!unwrap(answer, &value))
                      return done(false, {});
                  done(true, value.toString());
              });
}

void WebEngineBrowser::readFrameLinks(int frame, std::function<void(bool ok, QList<Link>)> done)
{
    readLinkList(QStringLiteral("var w=window.frames[a[0]];if(!w)return null;"
                                "return {v:Array.from(w.document.links,"
                                "function(l){return [String(l.href),String(l.innerText||'')];})};"),
                 {frame}, std::move(done));
}

void WebEngineBrowser::readSize(const QString &body, std::function<void(bool ok, QSize)> done)
{
    runScript(body, {}, [done](const QVariant &answer) {
        QVariant value;
        const QVariantList pair = unwrap(answer, &value) ? value.toList() : QVariantList();
        if (pair.size() != 2)
            return done(false, {});
        // Fractional sizes are rounded, so 12.5 becomes 13.
        done(true, QSize(qRound(pair[0].toDouble()), qRound(pair[1].toDouble())));
    });
}

void WebEngineBrowser::readFirstImageSize(std::function<void(bool ok, QSize)> done)
{
    readSize(QStringLiteral("var i=document.images[0];"
                            "if(!i)return null;return {v:[i.width,i.height]};"),
             std::move(done));
}

void WebEngineBrowser::setImageZoom(double factor)
{
    // Nothing waits for the answer, and a page without images is left unchanged.
    runScript(QStringLiteral("var i=document.images[0];"
                             "if(!i)return null;i.style.zoom=String(a[0]);return {v:true};"),
              {factor});
}

void WebEngineBrowser::setBackgroundColor(const QString &colour)
{
    // The engine's picture page paints its body itself; the inline style is what wins over it.
    runScript(QStringLiteral("var b=document.body;if(!b)return null;"
                             "b.bgColor=a[0];b.style.backgroundColor=a[0];return {v:true};"),
              {colour});
}

void WebEngineBrowser::readClientSize(std::function<void(bool ok, QSize)> done)
{
    // Falls back to the root element when the document has no scrolling element.
    readSize(QStringLiteral("var e=document.scrollingElement||document.documentElement;"
                            "if(!e)return null;return {v:[e.clientWidth,e.clientHeight]};"),
             std::move(done));
}

void WebEngineBrowser::setBodyStyle(const QString &overflow, const QString &border,
                                    const QString &margin)
{
    runScript(QStringLiteral("var b=document.body;if(!b)return null;var s=b.style;"
                             "s.overflow=a[0];s.border=a[1];s.margin=a[2];return {v:true};"),
              {overflow, border, margin});
}

bool WebEngineBrowser::isFolderView() const
{
    return m_showing == Showing::Folder;
}

QString WebEngineBrowser::focusedItemPath() const
{
    // Empty while a page is shown.
    return m_showing == Showing::Folder ? m_folders->focusedItemPath() : QString();
}

void WebEngineBrowser::setFolderViewMode(int mode)
{
    // The mode goes to the folder view even while a page is shown, and applies when it is next
    // visible.
    m_folders->setViewMode(mode);
}

int WebEngineBrowser::folderViewMode() const
{
    return m_folders->viewMode();
}

std::unique_ptr<BrowserComponent> createWebEngineBrowser(QWidget *parent)
{
    // The browser owns the pane it creates in parent.
    return std::make_unique<WebEngineBrowser>(parent);
}

} // namespace kaede
