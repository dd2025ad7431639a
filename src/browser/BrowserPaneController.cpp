/*
 * Drives the pane around a BrowserComponent that arrives late through attach; until then the
 * latest navigation waits in m_waiting and runs on attach. Each documentComplete starts an
 * asynchronous readDocument. Its answer goes to completePage, which sets the location and title,
 * runs the folder, picture, registration-page and readme steps, applies the body style, records
 * history and ends with pageCompleted. Callbacks hold QPointer guards, so answers for a destroyed
 * controller or browser are dropped. Home address changes are written straight into the shared
 * last-run values and announced by homeAddressChanged.
 */
#include "browser/BrowserPaneController.h"

#include "browser/BrowserComponent.h"
#include "browser/BrowserPaneAddresses.h"
#include "browser/BrowserPanePictureFit.h"
#include "browser/PaneTexts.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>

namespace kaede {

namespace Addresses = BrowserPaneAddresses;

BrowserPaneController::BrowserPaneController(Services &services, LastRunFile::Values &lastRun,
                                             Paths paths, QObject *parent)
    : QObject(parent), m_services(services), m_lastRun(lastRun), m_paths(std::move(paths)),
      m_shortcuts(services)
{
}

void BrowserPaneController::attach(BrowserComponent *browser)
{
    // A second attach while the first browser still lives is ignored, as is a null browser.
    if (m_browser || !browser)
        return;
    m_browser = browser;
    // Made silent before the first navigation, so the first page's scripts cannot open message
    // boxes either.
    m_browser->setSilent(true);
    connect(m_browser, &BrowserComponent::documentComplete, this,
            &BrowserPaneController::onDocumentComplete);
    // A waiting address beats home, and it is reset so it never runs twice.
    const QString first = m_waiting.value_or(homeAddress());
    m_waiting.reset();
    m_browser->navigate(first);
}

QString BrowserPaneController::folderLocation() const
{
    // A focused item in a folder view gives its parent folder; with nothing focused, the browser's
    // location address stands in.
    const QString focused = m_browser ? m_browser->focusedItemPath() : QString();
    if (!focused.isEmpty())
        return Addresses::folderOf(focused);
    return m_browser ? m_browser->locationUrl() : QString();
}

QString BrowserPaneController::currentLocation() const
{
    // A folder view reports the folder live; m_location changes only when a load completes.
    if (m_browser && m_browser->isFolderView())
        return folderLocation();
    return m_location;
}

QString BrowserPaneController::currentTitle() const
{
    if (m_browser && m_browser->isFolderView())
        return Addresses::displayTitle(currentLocation(), {}, false);
    return m_title;
}

void BrowserPaneController::onDocumentComplete()
{
    // Cleared at the start of each load so the mark describes only the load just completed;
    // completePage sets it again for a folder.
    m_folderViewMark = false;
    if (!m_browser)
        return;
    // The controller may be destroyed before the asynchronous answer; the guard turns the callback
    // into a no-op then.
    QPointer<BrowserPaneController> self(this);
    m_browser->readDocument([self](bool ok, BrowserComponent::DocumentInfo info) {
        if (self)
            self->completePage(ok, info.url, info.title, info.isHtml);
    });
}

void BrowserPaneController::completePage(bool documentRead, const QString &url,
                                         const QString &title, bool isHtml)
{
    if (!m_browser)
        return;
    // A folder view has no document: its address is the folder shown.
    m_location = documentRead ? url : folderLocation();
    // With no document read, the title falls back to the last path component of the folder.
    m_title = Addresses::displayTitle(m_location, title, documentRead);
    if (!documentRead) {
        // Emitted before the mark is set, so handlers still see folderViewMark() as false for this
        // load.
        Q_EMIT folderLoaded(m_browser, m_location);
        m_folderViewMark = true;
    }
    if (Addresses::isPictureAddress(m_location))
        fitPicture();
    if (m_location.contains(QFileInfo(m_paths.registrationPage).fileName()))
        Q_EMIT registrationPageLoaded(m_browser);
    applyBodyStyle();
    // Only a read HTML document can be the readme, so other loads leave the readme mark as it is.
    if (documentRead && isHtml)
        noteReadme(m_location);
    // Every completed load is recorded, folders included, after the other steps; pageCompleted
    // comes last.
    m_history.recordCompleted(m_location, m_title);
    Q_EMIT pageCompleted(m_location);
}

void BrowserPaneController::applyBodyStyle()
{
    bool hideScrollBars = false;
    // If the stored text cannot be read as a check, scroll bars stay shown.
    if (!SettingsText::toCheck(m_lastRun.hideScrollBars, &hideScrollBars))
        hideScrollBars = false;
    m_browser->setBodyStyle(hideScrollBars ? browserTexts::pane::overflowHidden()
                                           : browserTexts::pane::overflowNormal(),
                            browserTexts::pane::noBorder(), browserTexts::pane::noMargin());
}

void BrowserPaneController::noteReadme(const QString &location)
{
    const QString readme = QDir(m_paths.programFolder).filePath(browserTexts::pane::readmeFile());
    // Leaving the readme clears the mark. Reaching it gives layOut true only for the first of
    // consecutive readme loads: readme, readme, other, readme gives true, false, true.
    if (!location.contains(readme)) {
        m_readmeMark = false;
        return;
    }
    const bool layOut = !m_readmeMark;
    m_readmeMark = true;
    Q_EMIT readmeShown(layOut);
}

void BrowserPaneController::navigate(const QString &address)
{
    // Before attach only the latest address is kept; earlier ones are replaced.
    if (!m_browser) {
        m_waiting = address;
        return;
    }
    m_browser->navigate(address);
}

void BrowserPaneController::goHome()
{
    // The browser is stopped first; a patrol route that accepts the next link then takes over and
    // home is skipped.
    if (m_browser)
        m_browser->stop();
    if (m_patrol && m_patrol->goToNextLink())
        return;
    navigate(homeAddress());
}

void BrowserPaneController::showHome()
{
    Q_EMIT paneShowRequested();
    navigate(homeAddress());
}

void BrowserPaneController::refresh()
{
    Q_EMIT paneShowRequested();
    if (m_browser)
        m_browser->refresh();
}

void BrowserPaneController::stop()
{
    Q_EMIT paneShowRequested();
    if (m_browser)
        m_browser->stop();
}

void BrowserPaneController::navigateToClipboard()
{
    // Clipboard text goes as is; the component ignores empty and "javascript:" addresses.
    navigate(m_services.clipboard.text());
}

void BrowserPaneController::goOneLevelUp()
{
    const QString focused = m_browser ? m_browser->focusedItemPath() : QString();
    const QString target = Addresses::oneLevelUpTarget(focused);
    // Nothing focused, or a root folder, gives no target and beeps instead of navigating.
    if (target.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    navigate(target);
}

void BrowserPaneController::openBookmark(int index)
{
    // The list is read again on each use, so changes are seen; an out-of-range index does nothing.
    const QList<BrowserPaneBookmarks::Shortcut> bookmarks =
        m_bookmarks ? m_bookmarks->bookmarkShortcuts(BrowserPaneBookmarks::kMaxShortcuts)
                    : QList<BrowserPaneBookmarks::Shortcut>();
    if (index >= 0 && index < bookmarks.size())
        navigate(bookmarks.at(index).address);
}

void BrowserPaneController::patrolThisPage()
{
    if (m_patrol)
        m_patrol->patrolPageShown();
}

BrowserPaneController::FolderMenuState BrowserPaneController::prepareFolderMenu()
{
    FolderMenuState state;
    if (m_bookmarks)
        state.bookmarks = m_bookmarks->bookmarkShortcuts(BrowserPaneBookmarks::kMaxShortcuts);
    // Patrol is offered only with a route and when the last completed load was not a folder.
    state.patrolVisible = m_patrol && !m_folderViewMark;
    const QString focused = m_browser ? m_browser->focusedItemPath() : QString();
    state.oneLevelUpVisible = Addresses::offersOneLevelUp(focused);
    // Enabled implies visible: "/x" is offered but disabled, while "/a/b" is offered and enabled.
    state.oneLevelUpEnabled = state.oneLevelUpVisible && Addresses::enablesOneLevelUp(focused);
    return state;
}

void BrowserPaneController::copyUrl()
{
    const QString text = Addresses::withoutFileScheme(currentLocation());
    m_services.clipboard.clear();
    m_services.clipboard.setText(text);
}

void BrowserPaneController::createShortcutOfCurrentPage()
{
    if (!m_browser)
        return;
    QPointer<BrowserPaneController> self(this);
    m_browser->readDocument([self](bool ok, BrowserComponent::DocumentInfo info) {
        // A folder has no document to make a shortcut of.
        if (self && ok)
            self->m_shortcuts.write(info.title, info.url);
    });
}

void BrowserPaneController::showFolderOfFile(const QString &path)
{
    const QString folder = Addresses::folderOf(path);
    // A path without "/" has no folder and is ignored.
    if (!folder.isEmpty())
        navigate(folder);
}

void BrowserPaneController::showRegistrationPage()
{
    navigate(m_paths.registrationPage);
}

void BrowserPaneController::pressArrow(bool back)
{
    // A press only arms a step; the release calls pass PageHistory a callback that returns whether
    // the browser actually moved.
    m_history.armStep(back);
}

void BrowserPaneController::releaseBack()
{
    // False without a browser or when the browser has no earlier page.
    m_history.stepBack([this] { return m_browser && m_browser->goBack(); });
}

void BrowserPaneController::releaseForward()
{
    m_history.stepForward([this] { return m_browser && m_browser->goForward(); });
}

QStringList BrowserPaneController::fillBackMenu()
{
    return m_history.fillBackMenu();
}

QStringList BrowserPaneController::fillForwardMenu()
{
    return m_history.fillForwardMenu();
}

void BrowserPaneController::chooseBack(int item)
{
    // A menu choice navigates straight to the chosen address instead of stepping the browser's own
    // history.
    m_history.chooseBack(item, [this](const QString &address) { navigate(address); });
}

void BrowserPaneController::chooseForward(int item)
{
    m_history.chooseForward(item, [this](const QString &address) { navigate(address); });
}

void BrowserPaneController::releaseHomeLabel()
{
    m_history.clearHistoryStep();
}

void BrowserPaneController::resetHistory()
{
    // Uses the live location and title, so a folder view starts the history from the folder shown.
    m_history.reset(currentLocation(), currentTitle());
}

QString BrowserPaneController::homeLabelMoveTip() const
{
    const QString patrol = m_patrol ? m_patrol->tip() : QString();
    // A non-empty patrol tip replaces the default tip.
    return patrol.isEmpty() ? browserTexts::pane::homeLabelMoveTip() : patrol;
}

QString BrowserPaneController::homeAddress() const
{
    return m_lastRun.homeAddress;
}

void BrowserPaneController::setHomeAddress(const QString &address)
{
    // An unchanged address emits nothing.
    if (m_lastRun.homeAddress == address)
        return;
    m_lastRun.homeAddress = address;
    Q_EMIT homeAddressChanged(address);
}

void BrowserPaneController::dropOnAddressBox(const QStringList &paths)
{
    // Only the first dropped path is used; an empty list or an empty first path is ignored.
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    const QString path = paths.first();
    // QFileInfo checks the file system: a folder is kept as is, and a file "/m/s.mp3" gives "/m".
    const QString home = Addresses::homeFromDroppedPath(path, QFileInfo(path).isDir());
    setHomeAddress(home);
    navigate(home);
}

void BrowserPaneController::setCurrentPageAsHome()
{
    if (!m_browser)
        return;
    QPointer<BrowserPaneController> self(this);
    m_browser->readDocument([self](bool ok, BrowserComponent::DocumentInfo info) {
        if (!self)
            return;
        const QString address = ok ? info.url : self->folderLocation();
        self->setHomeAddress(Addresses::withoutFileScheme(address));
    });
}

void BrowserPaneController::restoreDefaultHome()
{
    setHomeAddress(defaultHomeAddress());
    // The default home is the registration page, which is also shown.
    navigate(defaultHomeAddress());
}

bool BrowserPaneController::showsPicture() const
{
    return Addresses::isPictureAddress(currentLocation());
}

void BrowserPaneController::fitPicture()
{
    // There is nothing to fit in a folder view.
    if (!m_browser || m_browser->isFolderView())
        return;
    // The chained callbacks hold only the browser, guarded, so a browser destroyed between the two
    // reads stops the chain.
    QPointer<BrowserComponent> browser(m_browser);
    // The background is set before the sizes are read, so it stays even when a read fails.
    browser->setBackgroundColor(browserTexts::pane::pictureBackground());
    browser->readFirstImageSize([browser](bool ok, QSize picture) {
        if (!ok || !browser)
            return;
        browser->readClientSize([browser, picture](bool ok, QSize client) {
            if (!ok || !browser)
                return;
            // A picture without size gives no zoom, and the page stays as laid out.
            if (const auto zoom = BrowserPanePictureFit::zoomFor(picture, client))
                browser->setImageZoom(*zoom);
        });
    });
}

} // namespace kaede
