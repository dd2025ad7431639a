/*
 * Assembles the browser's windows over the Browser models. The initializer list creates the
 * registration dialogs and the pane; the constructor body then sets up the deferred-dialog timers,
 * wires the pane, and builds the web search and the patrol, both of which need the pane's
 * controller to exist first. The patrol is registered as the controller's patrol route, and the
 * destructor withdraws it. Deferred dialogs open from single-shot timers, so they run after the
 * event that asked for them.
 */
#include "browser/ui/BrowserUi.h"

#include "browser/Browser.h"
#include "browser/BrowserComponent.h"
#include "browser/LinkPatrol.h"
#include "browser/WebSearch.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserPaneMenus.h"
#include "browser/ui/LinkPatrolWindows.h"
#include "browser/ui/RegistrationDialogs.h"
#include "browser/ui/WebSearchWindows.h"
#include "settings/LastRunFile.h"
#include "widgets/ButtonLabel.h"

#include <QAction>

namespace kaede {

BrowserUi::BrowserUi(Browser &browser, LastRunFile &lastRun, SettingsFolder &settings,
                     Services &services, Clock &clock, QWidget *mainWindow)
    : QObject(mainWindow), m_browser(browser),
      m_dialogs(std::make_unique<RegistrationDialogs>(RegistrationDialogs::Context{
          mainWindow, browser.registrations(), lastRun, browser.embed(), settings, services,
          &createWebEngineBrowser})),
      m_pane(new BrowserPane(services, settings, lastRun.values(), mainWindow))
{
    // A 1 ms single-shot timer fires once control is back in the event loop, after the click or
    // menu has finished. Calling start again before it fires restarts it, so the dialog still
    // opens only once.
    for (QTimer *timer : {&m_openOrderDialog, &m_openPageSourceDialog}) {
        timer->setSingleShot(true);
        timer->setInterval(1);
    }
    connect(&m_openOrderDialog, &QTimer::timeout, m_dialogs.get(),
            &RegistrationDialogs::openOrderDialog);
    connect(&m_openPageSourceDialog, &QTimer::timeout, m_dialogs.get(),
            &RegistrationDialogs::openPageSourceDialog);
    connectPane();
    buildWebSearch(settings, services, clock, mainWindow);
    buildPatrol(settings, services, mainWindow);
}

BrowserUi::~BrowserUi()
{
    // A pane that outlives this object must not ask a patrol that is gone.
    if (m_pane)
        m_pane->controller().setPatrolRoute(nullptr);
}

void BrowserUi::buildWebSearch(SettingsFolder &settings, Services &services, Clock &clock,
                               QWidget *mainWindow)
{
    BrowserPaneController &controller = m_pane->controller();
    m_webSearch =
        std::make_unique<WebSearch>(controller, clock, services.prompter, m_browser.sites());
    // The first source reads m_selectedSongName each time it is asked, so setSelectedSongName may
    // be called after construction; until then it gives an empty string. The second source holds
    // the controller by reference, and the controller lives inside the pane.
    WebSearchForm::Sources sources{
        [this] { return m_selectedSongName ? m_selectedSongName() : QString(); },
        [&controller] { return controller.currentTitle(); }};
    m_webSearchWindows = std::make_unique<WebSearchWindows>(
        WebSearchWindows::Context{mainWindow, settings, m_browser.searchOptions(), services,
                                  std::move(sources)},
        *m_webSearch);
    connect(m_webSearchWindows.get(), &WebSearchWindows::paneShowRequested, this, [this] {
        Q_EMIT paneShowRequested();
        // The search needs the browser even when the pane could not be shown.
        m_pane->ensureBrowser();
    });
}

void BrowserUi::buildPatrol(SettingsFolder &settings, Services &services, QWidget *mainWindow)
{
    BrowserPaneController &controller = m_pane->controller();
    m_patrol = std::make_unique<LinkPatrol>(controller, services.beeper);
    // The controller keeps a raw pointer to a patrol owned here, which is why the destructor
    // clears it before m_patrol is destroyed.
    controller.setPatrolRoute(m_patrol.get());
    m_patrolWindows = std::make_unique<LinkPatrolWindows>(
        LinkPatrolWindows::Context{mainWindow, settings, services, m_pane}, *m_patrol);
    QAction *item = m_pane->menus().patrol;
    // Checkable so that the patrolTicked connection below can show the patrol's state as the tick.
    item->setCheckable(true);
    connect(m_patrol.get(), &LinkPatrol::patrolTicked, item, &QAction::setChecked);
    // Choosing the item toggles its tick by itself; the tick shows the patrol, which starts only
    // with the link window's OK.
    connect(item, &QAction::triggered, this, [this, item] { item->setChecked(m_patrol->isOn()); });
    ButtonLabel *home = m_pane->homeLabel();
    // With the label as context, the connection ends when the label is destroyed.
    connect(m_patrol.get(), &LinkPatrol::homeLabelChanged, home,
            [home](const QString &caption, const QString &tip) {
                home->setText(caption);
                home->setToolTip(tip);
            });
}

void BrowserUi::openWebSearchLater(std::optional<SearchOptions::Proposal> once)
{
    m_webSearchWindows->openLater(once);
}

void BrowserUi::searchSong(WebSearchSite site, const QString &songName, int selectedCount)
{
    m_webSearchWindows->searchSong(site, songName, selectedCount);
}

void BrowserUi::setSelectedSongName(std::function<QString()> source)
{
    m_selectedSongName = std::move(source);
}

void BrowserUi::endWaits()
{
    m_webSearch->cancel();
}

void BrowserUi::placeInto(QWidget *frame, QWidget *playerButtons)
{
    // The pane covers its frame, title and all, so that places in the pane are places in the
    // frame; the window's layout keeps it so.
    m_pane->setParent(frame);
    m_pane->setGeometry(frame->rect());
    m_pane->setPlayerButtons(playerButtons);
}

void BrowserUi::connectPane()
{
    // A plain pointer is taken from the QPointer, because the pane is still alive while it is
    // being wired.
    BrowserPane *pane = m_pane;
    BrowserPaneController &controller = pane->controller();
    RegistrationList &registrations = m_browser.registrations();
    connect(pane, &BrowserPane::paneShowRequested, this, &BrowserUi::paneShowRequested);
    // Location and title are read when the label is released, not when it is connected.
    connect(pane, &BrowserPane::addLabelReleased, this, [this, &controller] {
        m_dialogs->registerCurrentPage(controller.currentLocation(), controller.currentTitle());
    });
    connect(pane, &BrowserPane::replaceLabelReleased, this, &BrowserUi::openOrderDialogLater);
    connect(pane, &BrowserPane::homeLabelDropped, m_dialogs.get(),
            &RegistrationDialogs::registerDroppedPaths);
    // When the controller reports the registration page loaded, the list runs its page step on
    // that browser component. The list is the context, so the connection ends with it.
    connect(&controller, &BrowserPaneController::registrationPageLoaded, &registrations,
            [&registrations](BrowserComponent *browser) { registrations.runPageStep(*browser); });
    connect(&registrations, &RegistrationList::handedOver, pane,
            &BrowserPane::showRegistrationPageAfterDrop);
    connect(m_dialogs.get(), &RegistrationDialogs::navigateRequested, &controller,
            &BrowserPaneController::navigate);
}

// The steps run in order: the list is emptied, the pane is asked to come forward, and then the
// controller loads the list's page, which now reflects the empty list.
void BrowserUi::resetRegistrationList()
{
    m_browser.registrations().clear();
    Q_EMIT paneShowRequested();
    m_pane->controller().navigate(m_browser.registrations().pagePath());
}

} // namespace kaede
