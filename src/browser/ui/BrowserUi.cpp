#include "browser/ui/BrowserUi.h"

#include "browser/Browser.h"
#include "browser/BrowserComponent.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/RegistrationDialogs.h"
#include "settings/LastRunFile.h"

#include <QVBoxLayout>

namespace kaede {

BrowserUi::BrowserUi(Browser &browser, LastRunFile &lastRun, SettingsFolder &settings,
                     Services &services, QWidget *mainWindow)
    : QObject(mainWindow), m_browser(browser),
      m_dialogs(std::make_unique<RegistrationDialogs>(RegistrationDialogs::Context{
          mainWindow, browser.registrations(), lastRun, browser.embed(), settings, services,
          &createWebEngineBrowser})),
      m_pane(new BrowserPane(services, settings, lastRun.values(), mainWindow))
{
    for (QTimer *timer : {&m_openOrderDialog, &m_openPageSourceDialog}) {
        timer->setSingleShot(true);
        timer->setInterval(1);
    }
    connect(&m_openOrderDialog, &QTimer::timeout, m_dialogs.get(),
            &RegistrationDialogs::openOrderDialog);
    connect(&m_openPageSourceDialog, &QTimer::timeout, m_dialogs.get(),
            &RegistrationDialogs::openPageSourceDialog);
    connectPane();
}

BrowserUi::~BrowserUi() = default;

void BrowserUi::placeInto(QWidget *frame, QWidget *playerButtons)
{
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pane);
    m_pane->setPlayerButtons(playerButtons);
}

void BrowserUi::connectPane()
{
    BrowserPane *pane = m_pane;
    BrowserPaneController &controller = pane->controller();
    RegistrationList &registrations = m_browser.registrations();
    connect(pane, &BrowserPane::paneShowRequested, this, &BrowserUi::paneShowRequested);
    connect(pane, &BrowserPane::addLabelReleased, this, [this, &controller] {
        m_dialogs->registerCurrentPage(controller.currentLocation(), controller.currentTitle());
    });
    connect(pane, &BrowserPane::replaceLabelReleased, this, &BrowserUi::openOrderDialogLater);
    connect(pane, &BrowserPane::homeLabelDropped, m_dialogs.get(),
            &RegistrationDialogs::registerDroppedPaths);
    connect(&controller, &BrowserPaneController::registrationPageLoaded, &registrations,
            [&registrations](BrowserComponent *browser) { registrations.runPageStep(*browser); });
    connect(&registrations, &RegistrationList::handedOver, pane,
            &BrowserPane::showRegistrationPageAfterDrop);
    connect(m_dialogs.get(), &RegistrationDialogs::navigateRequested, &controller,
            &BrowserPaneController::navigate);
}

void BrowserUi::resetRegistrationList()
{
    m_browser.registrations().clear();
    Q_EMIT paneShowRequested();
    m_pane->controller().navigate(m_browser.registrations().pagePath());
}

} // namespace kaede
