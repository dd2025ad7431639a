/*
 * Builds the main window and then the player, browser, folder view, tray, collections and
 * appearance parts. Each part hands the next what it needs, so the order is fixed. The parts are
 * then wired together through signals. startUp loads the saved state in a set order, and
 * joinDesktop puts sleep inhibition and media controls on the session bus. Shut-down runs through
 * closeRequested, endQuietly or onTimeUp; the first two write the last-run and scheme files once,
 * guarded by m_shutDown, and onTimeUp writes them before asking the machine to power off.
 */
#include "app/Program.h"

#include "app/AfterFirstPaint.h"
#include "app/DesktopBridge.h"
#include "appearance/Appearance.h"
#include "appearance/FontSizeBar.h"
#include "appearance/ui/AppearanceUi.h"
#include "appearance/ui/ColourFontBlock.h"
#include "appearance/ui/ColourSchemeView.h"
#include "appearance/ui/FontSizeBarWidget.h"
#include "browser/Browser.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "browser/ui/LinkCollectionDialog.h"
#include "browser/ui/LinkPatrolWindows.h"
#include "browser/ui/RegistrationDialogs.h"
#include "collections/Collections.h"
#include "collections/ui/BookmarkCollectionWindow.h"
#include "collections/ui/CollectionsUi.h"
#include "collections/ui/SongCollectionWindow.h"
#include "desktop/LogindSleepLock.h"
#include "desktop/MprisService.h"
#include "desktop/SleepInhibitor.h"
#include "folderview/FolderViewTable.h"
#include "folderview/ui/FolderViewUi.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "player/MediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "player/SongPath.h"
#include "player/ui/PlayerButtonsRow.h"
#include "player/ui/PlayerMenus.h"
#include "player/ui/PlayerUi.h"
#include "player/ui/ProgressBar.h"
#include "player/ui/SongListBox.h"
#include "settings/SettingsFolder.h"
#include "shell/ShellTexts.h"
#include "shell/ui/SettingsPane.h"
#include "shell/ui/TabMenus.h"
#include "tray/LogindPowerManager.h"
#include "tray/SystemShutdown.h"
#include "tray/Tray.h"
#include "tray/ui/TrayUi.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>

namespace kaede {

namespace {

// What one step of the font-size bar moves, computed once from the bar's width.
int fontBarUnit()
{
    // The bar's design width is a constant, so the constructor's last-run values and each press in
    // onFontBarPressed pass the same width to step.
    return FontSizeBar::step(FontSizeBar::kDesignWidth);
}

// Where the colour and font block sits in the frame "ブラウザのパスその他" (twips).
// A little right of its design place, so that the progress bar beside it stays whole.
constexpr int kColourFontBlockLeft = 2670;
constexpr int kColourFontBlockTop = 240;

QString registrationPagePath(const SettingsFolder &settings)
{
    // The registration page lives in the settings folder under the file name browserTexts gives;
    // the last-run file receives this path at construction.
    return settings.filePath(browserTexts::registration::pageFile());
}

QRect inTwips(const QWidget *widget)
{
    // Converts the widget's present pixel geometry to twips, the unit PaneLayout and Twips::place
    // work in.
    const QRect r = widget->geometry();
    return QRect(Twips::fromPixels(r.x()), Twips::fromPixels(r.y()), Twips::fromPixels(r.width()),
                 Twips::fromPixels(r.height()));
}

WebSearchSite webSearchSiteOf(SongSearchSite site)
{
    // Google breaks out to the shared return below, so a value outside the three named sites also
    // ends up as Google.
    switch (site) {
    case SongSearchSite::Google:
        break;
    case SongSearchSite::Niconico:
        return WebSearchSite::Niconico;
    case SongSearchSite::Youtube:
        return WebSearchSite::Youtube;
    }
    return WebSearchSite::Google;
}

} // namespace

// device, clock and power may each be null: the default media device, the system clock and a
// logind power manager are used then.
Program::Program(SettingsFolder &settings, Services &services, std::unique_ptr<MediaDevice> device,
                 Clock *clock, PowerManager *power)
    : m_settings(settings), m_services(services),
      m_lastRun(registrationPagePath(settings), settings.programFolder(), fontBarUnit())
{
    // The window comes first: every build step below places widgets into its panes or its settings
    // pane and hands it to the UI objects it creates.
    m_window = std::make_unique<MainWindow>(m_lastRun.values(), settings, services.prompter);
    // Program answers the window's close through closeRequested; the destructor clears the handler
    // again.
    m_window->setCloseHandler(this);
    m_colourMode = new ColourMode(m_window.get());
    // The one clock chosen here serves the player, the browser UI and the tray's exit timer.
    Clock &timers = clock ? *clock : Clock::system();
    // Order matters: buildBrowser asks m_playerUi for a buttons row, buildFolderView reads the
    // browser UI and the player's sort direction, and buildCollections needs the player and the
    // browser's registrations.
    buildPlayer(std::move(device), timers);
    buildBrowser(timers);
    buildFolderView();
    buildTray(timers, power);
    buildCollections();
    buildAppearance();
    // The connect steps run only once every part exists, since most of them join two parts.
    connectWindow();
    connectPlayerAndBrowser();
    connectWebSearch();
    connectTabMenus();
    connectTray();
    connectExitTimer();
    connectCollections();
}

Program::~Program()
{
    // Closing the window no longer runs the shut-down: the program is going away.
    m_window->setCloseHandler(nullptr);
}

void Program::buildPlayer(std::unique_ptr<MediaDevice> device, Clock &clock)
{
    // A null device means none was passed in; the default device is created here.
    if (!device)
        device = MediaDevice::createDefault();
    m_player = std::make_unique<Player>(m_settings, m_lastRun.values(), m_services,
                                        std::move(device), clock);
    m_playerUi = new PlayerUi(*m_player, m_services.pointer, m_window.get());
    // The song list pane gets the player's list; the settings pane gets a second progress bar and
    // buttons row, placed in twips inside its path frame.
    m_playerUi->buildSongListPane(m_window->pane(PaneLayout::SongListPane));
    SettingsPane *settingsPane = m_window->settingsPane();
    settingsPane->placeInPathFrame(m_playerUi->createSettingsProgressBar(settingsPane),
                                   QRect(240, 1700, 2415, 255));
    // Wide enough for the where-now button; the list arrows have no list to move in this pane.
    PlayerButtonsRow *settingsRow = m_playerUi->createButtonsRow(2, settingsPane);
    settingsRow->button(PlayerButtonsRow::Up)->hide();
    settingsRow->button(PlayerButtonsRow::Down)->hide();
    // The bar placed above spans 1700 to 1955 twips down, so this row, starting at 2040, sits just
    // below it.
    settingsPane->placeInPathFrame(settingsRow, QRect(240, 2040, 2160, 300));
}

void Program::buildBrowser(Clock &clock)
{
    m_browser = std::make_unique<Browser>(m_settings, m_lastRun.values(), m_services);
    m_browserUi =
        new BrowserUi(*m_browser, m_lastRun, m_settings, m_services, clock, m_window.get());
    BrowserPane *pane = m_browserUi->pane();
    // The row places its buttons itself: the pane's layout must keep its size.
    PlayerButtonsRow *row = m_playerUi->createButtonsRow(1, pane);
    row->setFixedSize(row->size());
    // Row index 1 is the browser's; row 0 is the song list pane's, read back in
    // placeSongListControls, and row 2 the settings pane's.
    m_browserUi->placeInto(m_window->pane(PaneLayout::BrowserPane), row);
    SettingsPane *settingsPane = m_window->settingsPane();
    // The full-path label and address box belong to the browser pane but are shown in the settings
    // pane's path frame; the label ends at 240 + 2280 = 2520 twips, left of the tray's timer label
    // at 2580.
    settingsPane->placeInPathFrame(pane->fullPathLabel(), QRect(240, 2400, 2280, 255));
    settingsPane->placeInPathFrame(pane->addressBox(), QRect(240, 2680, 4815, 300));
}

void Program::buildFolderView()
{
    // The table stays unloaded until startUp's last step calls load.
    m_folderViewTable = std::make_unique<FolderViewTable>(m_settings);
    m_folderViewUi = new FolderViewUi(*m_folderViewTable, m_settings, m_services,
                                      m_player->nameSortDirection(), m_window.get());
    // Each local folder the pane shows gets the mode its rules pick.
    QObject::connect(&m_browserUi->pane()->controller(), &BrowserPaneController::folderLoaded,
                     m_folderViewUi, [this](BrowserComponent *browser, const QString &) {
                         // NoMode leaves the browser's present folder view mode as it is.
                         const FolderViewModes::Mode mode =
                             m_folderViewTable->modeFor(browser->focusedItemPath());
                         if (mode != FolderViewModes::NoMode)
                             browser->setFolderViewMode(mode);
                     });
    // The registration dialogs' request opens the folder view settings window, deferred by the UI.
    QObject::connect(&m_browserUi->dialogs(), &RegistrationDialogs::folderViewSettingsRequested,
                     m_folderViewUi, &FolderViewUi::openSettingsWindowLater);
}

void Program::buildTray(Clock &clock, PowerManager *power)
{
    m_tray = std::make_unique<Tray>(m_services.prompter);
    m_exitTimer = std::make_unique<ExitTimer>(clock);
    // With no power manager given, a logind one is created and kept in m_logind, so it lives on
    // after this call for SystemShutdown to use.
    if (!power) {
        m_logind = std::make_unique<LogindPowerManager>();
        power = m_logind.get();
    }
    m_systemShutdown = std::make_unique<SystemShutdown>(*power);
    m_trayUi = new TrayUi(*m_tray, *m_exitTimer, m_settings, m_services.pointer, m_window.get());
    SettingsPane *settingsPane = m_window->settingsPane();
    // Beside the full-path label, wide enough for "曲の終わりでウインドウズ終了".
    settingsPane->placeInPathFrame(m_trayUi->createTimerLabel(settingsPane),
                                   QRect(2580, 2400, 2475, 255));
}

void Program::buildCollections()
{
    m_collections = std::make_unique<Collections>(m_settings, m_services, *m_player,
                                                  m_browser->registrations(), m_lastRun.values());
    // The browser pane's controller takes its bookmarks from the collections.
    m_browserUi->pane()->controller().setBookmarkSource(m_collections.get());
    m_collectionsUi = new CollectionsUi(*m_collections, m_window.get());
}

void Program::buildAppearance()
{
    m_appearance = std::make_unique<Appearance>(m_settings);
    m_appearanceUi = new AppearanceUi(*m_appearance, m_services, m_window.get());
    ColourFontBlock *block = m_appearanceUi->block();
    const QSize blockSize = ColourFontBlock::sizeInTwips();
    m_window->settingsPane()->placeInPathFrame(
        block, QRect(QPoint(kColourFontBlockLeft, kColourFontBlockTop), blockSize));
    // Every element of the scheme now exists: they take its colours, the defaults until the file
    // is read.
    m_appearanceUi->view().showScheme();
    QObject::connect(m_colourMode, &ColourMode::colourMenuRequested, m_appearanceUi,
                     &AppearanceUi::showColourMenu);
    // Both handlers go through Program because they reach the browser pane, the window and the
    // player's widgets too.
    QObject::connect(block->colourModeBox(), &QCheckBox::clicked, m_appearanceUi,
                     [this](bool on) { onColourModeClicked(on); });
    QObject::connect(block->fontBar(), &FontSizeBarWidget::pressedAt, m_appearanceUi,
                     [this](double x) { onFontBarPressed(x); });
}

void Program::connectWindow()
{
    MainWindow *window = m_window.get();
    QObject::connect(window, &MainWindow::tabReleased, window,
                     [this](MainWindow::Tab tab) { onTabReleased(tab); });
    QObject::connect(window, &MainWindow::resetChosen, window,
                     [this](MainWindow::ResetItem item) { onReset(item); });
    // Each time the window lays out its panes, the song-list and browser controls are placed again
    // from its new size in twips.
    QObject::connect(window, &MainWindow::panesLaidOut, window, [this] {
        placeSongListControls();
        placeBrowserControls();
        // A picture shown alone fits the pane's new size.
        m_browserUi->pane()->fitPictureIfShown();
        // Colours are set on the maximized window, where every element is in sight.
        m_appearanceUi->block()->colourModeBox()->setVisible(m_window->isMaximizedView());
    });
    // Only the folder-name option reaches the player here; joinDesktop also connects optionChanged
    // to the media service.
    QObject::connect(window, &MainWindow::optionChanged, window, [this](OptionGroups::Box box) {
        if (box == OptionGroups::ShowFolderNames)
            m_player->folderNamesOptionChanged();
    });
}

void Program::connectPlayerAndBrowser()
{
    MainWindow *window = m_window.get();
    BrowserPane *pane = m_browserUi->pane();
    RegistrationFileHandOver &droppedFiles = m_browser->droppedFiles();
    // Before the player changes the registration list, the hand-over keeps the earlier one; a drop
    // then replaces or appends files according to its flag.
    QObject::connect(m_player.get(), &Player::registrationListAboutToChange, window,
                     [&droppedFiles] { droppedFiles.keepPreviousList(); });
    QObject::connect(m_player.get(), &Player::registrationFilesDropped, window,
                     [&droppedFiles](const QStringList &files, bool replace) {
                         if (replace)
                             droppedFiles.replaceWithFiles(files);
                         else
                             droppedFiles.appendFiles(files);
                     });
    QObject::connect(pane, &BrowserPane::addLabelDropped, m_player.get(), &Player::dropOnAddLabel);
    QObject::connect(pane, &BrowserPane::replaceLabelDropped, m_player.get(),
                     &Player::dropOnReplaceLabel);
    // A song's folder opens in the browser pane, and the pane is shown at its saved size.
    QObject::connect(&m_player->songList(), &SongList::showFolderRequested, window,
                     [this](const QString &path) {
                         m_browserUi->pane()->showFolderOfFile(path);
                         m_window->showBrowserPaneAtSavedSize();
                     });
    // Only the sample text is used; the first string of the signal is ignored here.
    QObject::connect(&m_player->controller(), &PlaybackController::currentSongShown, window,
                     [this](const QString &, const QString &sampleText) {
                         m_window->settingsPane()->songSample()->setText(sampleText);
                     });
    QObject::connect(m_browserUi, &BrowserUi::paneShowRequested, window,
                     &MainWindow::showBrowserPaneUnlessShown);
    QObject::connect(pane, &BrowserPane::readmeShown, window, &MainWindow::showMaximizedForManual);
}

void Program::connectWebSearch()
{
    SongList &songs = m_player->songList();
    // The browser asks for a name when it needs one: the first selected row, or the focused row
    // when nothing is selected, cut to its base name.
    m_browserUi->setSelectedSongName([&songs] {
        const int row =
            songs.selectedRows().isEmpty() ? songs.focusRow() : songs.selectedRows().first();
        return SongPath::baseName(songs.pathAt(row));
    });
    QObject::connect(&songs, &SongList::songSearchRequested, m_browserUi,
                     [this](SongSearchSite site, const QString &name, int selectedCount) {
                         m_browserUi->searchSong(webSearchSiteOf(site), name, selectedCount);
                     });
    // The menu sends the proposal as an int; it is cast back to SearchOptions::Proposal here.
    QObject::connect(
        &m_window->tabMenus(), &TabMenus::searchProposalChosen, m_browserUi, [this](int proposal) {
            m_browserUi->openWebSearchLater(static_cast<SearchOptions::Proposal>(proposal));
        });
}

void Program::connectTabMenus()
{
    TabMenus &menus = m_window->tabMenus();
    MainWindow *window = m_window.get();
    // The song list is cleared through the player, not the list itself.
    QObject::connect(&menus, &TabMenus::clearSongListChosen, window,
                     [this] { m_player->clearSongList(); });
    QObject::connect(&menus, &TabMenus::editRegistrationListChosen, m_browserUi,
                     &BrowserUi::openOrderDialogLater);
    QObject::connect(&menus, &TabMenus::pageSourceSettingsChosen, m_browserUi,
                     &BrowserUi::openPageSourceDialogLater);
    QObject::connect(&menus, &TabMenus::resetRegistrationListChosen, m_browserUi,
                     &BrowserUi::resetRegistrationList);
    QObject::connect(&menus, &TabMenus::saveRegistrationListChosen, m_collectionsUi,
                     &CollectionsUi::openSaveRegistrationListLater);
    QObject::connect(&menus, &TabMenus::bookmarkCollectionChosen, m_collectionsUi,
                     &CollectionsUi::openBookmarkCollectionLater);
}

void Program::connectTray()
{
    Tray *tray = m_tray.get();
    PlaybackController *controller = &m_player->controller();
    // The tray starts with the play caption, and the controller changes it afterwards through
    // trayPlayCaptionChanged.
    tray->setPlayCaption(playerTexts::trayPlayCaption());
    QObject::connect(controller, &PlaybackController::trayPlayCaptionChanged, tray,
                     &Tray::setPlayCaption);
    QObject::connect(tray, &Tray::playToggleChosen, controller,
                     &PlaybackController::trayPlayToggle);
    QObject::connect(tray, &Tray::stopChosen, controller, &PlaybackController::stopButton);
    QObject::connect(tray, &Tray::nextChosen, controller, &PlaybackController::next);
    QObject::connect(tray, &Tray::previousChosen, controller, &PlaybackController::previous);
    QObject::connect(tray, &Tray::windowRequested, m_window.get(), &MainWindow::restoreFromTray);
    QObject::connect(tray, &Tray::endChosen, m_window.get(), [this] { endQuietly(); });
    // Sending the window to the tray goes through goToTray, which ends the browser's waits first.
    QObject::connect(m_window.get(), &MainWindow::trayRequested, tray, [this] { goToTray(); });
}

void Program::goToTray()
{
    // When sendToTray returns false and the window is hidden, it is shown again, so the window
    // does not stay hidden without going to the tray.
    if (m_tray->sendToTray()) {
        // A search's waits end once the window is out of sight, as when it closes.
        m_browserUi->endWaits();
        m_window->hide();
    } else if (!m_window->isVisible()) {
        m_window->show();
    }
}

void Program::connectExitTimer()
{
    ExitTimer *timer = m_exitTimer.get();
    PlaybackController *controller = &m_player->controller();
    // expired carries the action the timer was set for; onTimeUp chooses between ending the
    // program and powering off.
    QObject::connect(timer, &ExitTimer::expired, m_window.get(),
                     [this](ExitTimer::Action action) { onTimeUp(action); });
    QObject::connect(timer, &ExitTimer::stopAfterSongRequested, controller,
                     &PlaybackController::setStopAfterSong);
    // The timer's volume changes go straight to the controller.
    QObject::connect(timer, &ExitTimer::volumeChanged, controller, &PlaybackController::setVolume);
    // Read when the change has settled: the next song starts right after the stop between two.
    QObject::connect(
        controller, &PlaybackController::stateChanged, timer,
        [timer, controller] { timer->setSongPlaying(controller->state() == PlayerState::Playing); },
        Qt::QueuedConnection);
    QObject::connect(&m_window->tabMenus(), &TabMenus::timerSettingsChosen, m_trayUi,
                     &TrayUi::openTimerDialogLater);
}

void Program::onTimeUp(ExitTimer::Action action)
{
    // Any action other than EndProgram is taken as a power-off here.
    if (action == ExitTimer::Action::EndProgram) {
        endQuietly();
        return;
    }
    // The machine may refuse to power off, and then the program goes on as it was, its own end
    // still to come: the files are written now, but nothing is marked as shut down.
    m_player->decideAtExitWithoutAsking();
    writeFilesAtExit();
    // m_shutDown stays false, so a later close or end still runs its own shut-down.
    m_systemShutdown->request();
}

void Program::connectCollections()
{
    MainWindow *window = m_window.get();
    CollectionsUi *ui = m_collectionsUi;
    // The bookmark collection window comes later; the song-list collection window is the one.
    QObject::connect(ui, &CollectionsUi::listFontRequested, m_appearanceUi, [this] {
        m_appearanceUi->openListFontDialogLater(m_collectionsUi->songWindow(),
                                                m_collectionsUi->bookmarkWindow());
    });
    // The collection tab's text follows the caption the collections keep.
    QObject::connect(&m_collections->tabCaption(), &CollectionTabCaption::captionChanged, window,
                     [window](const QString &caption) {
                         window->tab(MainWindow::CollectionTab)->setText(caption);
                     });
    // A right press on the collection tab pops up its menu at the cursor; presses on other tabs
    // are ignored here.
    QObject::connect(window, &MainWindow::tabRightPressed, ui, [ui](MainWindow::Tab tab) {
        if (tab == MainWindow::CollectionTab)
            ui->popupTabMenu(QCursor::pos());
    });
    QObject::connect(&window->tabMenus(), &TabMenus::saveSongListChosen, ui,
                     &CollectionsUi::openSaveSongListLater);
    QObject::connect(&window->tabMenus(), &TabMenus::openSongCollectionChosen, ui,
                     &CollectionsUi::openSongCollectionLater);
    QObject::connect(&m_player->songList(), &SongList::moveOrCopyRequested, ui,
                     &CollectionsUi::openMoveFromSongListLater);
    // Shows the song list pane alone, and only when it is not already visible, so a layout that
    // shows it is left as it is.
    const auto showSongListPane = [window] {
        if (!window->paneVisibility().at(PaneLayout::SongListPane))
            window->showSinglePane(PaneLayout::SongListPane);
    };
    QObject::connect(ui, &CollectionsUi::songListPaneRequested, window, showSongListPane);
    QObject::connect(m_collections.get(), &Collections::songListPaneRequested, window,
                     showSongListPane);
    connectBookmarks();
}

// The bookmark collection and the browser: a bookmark list that replaced the registration list
// shows its page, a bookmark opens in the pane, and the registration windows hand their entries
// and pages to the bookmark dialogs.
void Program::connectBookmarks()
{
    MainWindow *window = m_window.get();
    CollectionsUi *ui = m_collectionsUi;
    BrowserPane *pane = m_browserUi->pane();
    RegistrationDialogs *dialogs = &m_browserUi->dialogs();
    // The browser pane is shown if hidden, then shows the registration page with the flag true.
    QObject::connect(&m_collections->registrationSwitch(), &RegistrationListSwitch::pageRequested,
                     pane, [window, pane] {
                         window->showBrowserPaneUnlessShown();
                         pane->showRegistrationPageAfterDrop(true);
                     });
    QObject::connect(ui, &CollectionsUi::siteRequested, pane, [window, pane](const QString &at) {
        window->showBrowserPaneUnlessShown();
        pane->controller().navigate(at);
    });
    // A page offered for bookmarking opens the add-page dialog with its address and name.
    QObject::connect(&m_browser->registrations(), &RegistrationList::bookmarkOfferRequested, ui,
                     [ui](const RegistrationEntry &page) {
                         ui->openAddPageLater({page.address, page.name});
                     });
    // Entries moved out of the registration list are converted to bookmark entries before the
    // dialog opens.
    QObject::connect(dialogs, &RegistrationDialogs::moveToBookmarksRequested, ui,
                     [ui](const QList<RegistrationEntry> &entries) {
                         ui->openMoveFromRegistrationListLater(
                             RegistrationListSwitch::toBookmarks(entries));
                     });
    // The remover deletes the selected entries of the open order dialog; with no order dialog
    // open, it only beeps.
    ui->setRegistrationRemover([this, dialogs] {
        if (RegistrationOrderDialog *list = dialogs->orderDialog())
            list->removeSelectedEntries();
        else
            m_services.beeper.beep();
    });
    LinkPatrolWindows *links = &m_browserUi->linkPatrolWindows();
    // Each found link becomes an entry of its href and text, handed over with the link dialog.
    QObject::connect(links, &LinkPatrolWindows::saveLinksRequested, ui,
                     [ui, links](const QList<LinkCollector::Link> &found) {
                         QList<BookmarkEntry> entries;
                         for (const LinkCollector::Link &link : found)
                             entries.append({link.href, link.text});
                         ui->openSaveLinks(entries, links->dialog());
                     });
}

// ---- start-up -------------------------------------------------------------------------------

void Program::startUp()
{
    OptionGroups &options = m_window->options();
    // Starting stays set over every loading step and resumeAtStartUp, and is cleared before the
    // search options load.
    options.setStarting(true);
    m_window->prepareForStartUp();

    // Read first: the option boxes, home address and font size take its values, and whether the
    // file was new goes on to loadRegistrations.
    const bool newLastRun = loadLastRun();
    m_player->loadSongList();
    m_window->loadWindowGeometry();
    m_appearance->loadScheme();
    m_collections->prepareSongCollection();
    m_collections->prepareBookmarkCollection();
    // Only schedules the collections' reading for after the first paint; the two prepare calls
    // above run at once.
    readCollectionOnceShown();
    m_browser->loadRegistrations(newLastRun);

    // From here on a failing step is skipped. The browser goes home when it is first shown.
    m_player->resumeAtStartUp();
    options.setStarting(false);
    m_browser->loadSearchOptions();
    // The window shows its start-up view only after the player has resumed.
    m_window->showStartUpView();
    m_collections->loadTabCaption();
    m_browser->loadEmbedSettings();
    m_folderViewTable->load();
}

// ---- the desktop ----------------------------------------------------------------------------

void Program::joinDesktop(const QDBusConnection &sessionBus, SleepLockSource *sleepLock)
{
    PlaybackController *controller = &m_player->controller();
    // With no lock source given, a logind one is created and kept in m_logindSleepLock so it
    // outlives this call.
    if (!sleepLock) {
        m_logindSleepLock = std::make_unique<LogindSleepLock>();
        sleepLock = m_logindSleepLock.get();
    }
    m_sleepInhibitor = std::make_unique<SleepInhibitor>(*sleepLock);
    SleepInhibitor *inhibitor = m_sleepInhibitor.get();
    // Read when the change has settled: the next song starts right after the stop between two.
    QObject::connect(
        controller, &PlaybackController::stateChanged, inhibitor,
        [inhibitor, controller] {
            inhibitor->setPlaying(controller->state() == PlayerState::Playing);
        },
        Qt::QueuedConnection);

    // One bridge serves both interfaces the service takes: the player control and the saved-list
    // source.
    m_desktopBridge = std::make_unique<DesktopBridge>(*this);
    m_mpris = std::make_unique<MprisService>(*m_desktopBridge, *m_desktopBridge);
    MprisService *mpris = m_mpris.get();
    // State changes, the shown song, list resets, option changes and resets all send
    // playerChanged; a position jump sends seeked.
    QObject::connect(controller, &PlaybackController::stateChanged, mpris,
                     &MprisService::playerChanged);
    QObject::connect(controller, &PlaybackController::currentSongShown, mpris,
                     &MprisService::playerChanged);
    QObject::connect(controller, &PlaybackController::positionJumped, mpris, &MprisService::seeked);
    QObject::connect(&m_player->songList(), &SongList::rowsReset, mpris,
                     &MprisService::playerChanged);
    QObject::connect(m_window.get(), &MainWindow::optionChanged, mpris,
                     &MprisService::playerChanged);
    QObject::connect(m_window.get(), &MainWindow::resetChosen, mpris, &MprisService::playerChanged);
    SongCollection *lists = &m_collections->songCollection();
    // Saved list names are sent again when the collection loads and when it changes.
    QObject::connect(lists, &SongCollection::loaded, mpris, &MprisService::savedListsChanged);
    QObject::connect(lists, &SongCollection::changed, mpris, &MprisService::savedListsChanged);
    // Published last, once its signals are connected.
    mpris->publish(sessionBus);
}

// The two collections can hold tens of megabytes each. They are read on worker threads, and only
// once the window is on screen, so that they take nothing from the start itself; a window that
// needs one earlier waits for it.
void Program::readCollectionOnceShown()
{
    Collections *collections = m_collections.get();
    // The object is created with the window as its QObject parent and calls deleteLater after the
    // action runs, so no pointer is kept here.
    new AfterFirstPaint(m_window.get(), [collections] {
        collections->loadSongCollection();
        collections->loadBookmarkCollection();
    });
}

// True when the file was new: its defaults have been written, and the registration page of the
// defaults is to be rebuilt once the list has been read.
bool Program::loadLastRun()
{
    // A new file gets the defaults, written back at once; an existing one is applied as read.
    const LineFile file = m_settings.load(LastRunFile::fileName());
    const bool isNew = file.isNew();
    if (isNew) {
        m_lastRun.resetToDefaults();
        saveLastRun();
    } else {
        m_lastRun.apply(file);
    }
    // The option boxes, home address and font size then show the values, new or read.
    m_window->showOptions();
    m_browserUi->pane()->refreshHomeAddress();
    applyFontSize();
    return isNew;
}

void Program::applyFontSize()
{
    // The block shows the stored size text and bar end as they are; only a size that parses as a
    // positive number reaches the fonts.
    m_appearanceUi->block()->showFontSize(m_lastRun.values().fontSize,
                                          m_lastRun.values().fontBarEnd);
    double size = 0;
    // A stored size of "0", or text that does not parse, leaves the three widgets' fonts
    // unchanged.
    if (!SettingsText::toNumber(m_lastRun.values().fontSize, &size) || size <= 0)
        return;
    // One point size goes to the song list, the song's title label and the settings pane's sample.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_playerUi->listBox(), m_playerUi->songLabel(),
                                          m_window->settingsPane()->songSample()}) {
        QFont font = widget->font();
        font.setPointSizeF(size);
        widget->setFont(font);
    }
}

void Program::placeSongListControls()
{
    // Returns while the player UI or its list box is missing.
    if (!m_playerUi || !m_playerUi->listBox())
        return;
    QWidget *controls[] = {m_playerUi->listBox(),
                           m_playerUi->progressBar(PlaybackController::SongListBar),
                           m_playerUi->buttonsRow(0), m_playerUi->songLabel()};
    // The controls' present twips geometry is the design PaneLayout starts from; it returns four
    // rects for the window's size, all-panes view and swap, in the same order.
    const PaneLayout::SongListControls design{inTwips(controls[0]), inTwips(controls[1]),
                                              inTwips(controls[2]), inTwips(controls[3])};
    const QSize twips = m_window->sizeInTwips();
    const PaneLayout::SongListControls placed = PaneLayout::songListControls(
        twips.width(), twips.height(), m_window->isAllPanes(), m_window->isSwapped(), design);
    const QRect rects[] = {placed.list, placed.bar, placed.buttons, placed.title};
    // Each controls[i] goes to rects[i]: list, bar, buttons row 0, title.
    for (int i = 0; i < 4; ++i)
        Twips::place(controls[i], rects[i]);
}

// A press on the font-size bar chooses the size of the song list, the song's title and the
// sample.
void Program::onFontBarPressed(double xTwips)
{
    LastRunFile::Values &values = m_lastRun.values();
    // The size label is cleared before the new values are stored.
    m_appearanceUi->block()->sizeLabel()->clear();
    // Bar end and size both come from the press's x in twips; the size is stored as text, which
    // applyFontSize reads back through SettingsText::toNumber.
    values.fontBarEnd = FontSizeBar::lineEndAt(xTwips);
    values.fontSize = QString::number(FontSizeBar::sizeAt(xTwips, fontBarUnit()));
    QWidget *list = m_playerUi->listBox();
    // The list height is worked out from the song list pane's height in twips; a result of zero or
    // less leaves the list's height unchanged.
    const int paneHeight = Twips::fromPixels(m_window->pane(PaneLayout::SongListPane)->height());
    const int listHeight = FontSizeBar::listHeight(paneHeight);
    if (listHeight > 0)
        list->resize(list->width(), Twips::toPixels(listHeight));
    applyFontSize();
}

void Program::onColourModeClicked(bool on)
{
    // The mode goes both to the window's ColourMode and to the browser pane.
    m_colourMode->setOn(on);
    m_browserUi->pane()->setColourMode(on);
    SettingsPane *pane = m_window->settingsPane();
    // The two action labels are hidden whether the box is ticked or not.
    pane->headerLabel(SettingsPane::ActionLabel0)->hide();
    pane->headerLabel(SettingsPane::ActionLabel1)->hide();
    // Ticked, the label of the saved place shows to be coloured; unticked it is back to where the
    // window's state keeps it.
    pane->headerLabel(SettingsPane::SaveGeometryLabel)
        ->setVisible(on || !m_window->isMaximizedView());
}

void Program::placeBrowserControls()
{
    // Returns while the browser UI, its pane or the pane's player buttons do not exist.
    BrowserPane *pane = m_browserUi ? m_browserUi->pane() : nullptr;
    if (!pane || !pane->playerButtons())
        return;
    const QSize twips = m_window->sizeInTwips();
    // The buttons row's own width, fixed in buildBrowser, goes into the layout in twips.
    const PaneLayout::BrowserControls placed = PaneLayout::browserControls(
        twips.width(), twips.height(), m_window->isAllPanes(), m_window->isSwapped(),
        Twips::fromPixels(pane->playerButtons()->width()));
    // The pane is marked as placed by the window, fills the browser pane's rect, and then each
    // child is placed in twips.
    pane->setPlacedByWindow();
    pane->setGeometry(m_window->pane(PaneLayout::BrowserPane)->rect());
    Twips::place(pane->browserHost(), placed.browser);
    Twips::place(pane->arrowStrip(), placed.arrowStrip);
    Twips::place(pane->homeLabel(), placed.homeLabel);
    Twips::place(pane->addLabel(), placed.addLabel);
    Twips::place(pane->replaceLabel(), placed.replaceLabel);
    Twips::place(pane->playerButtons(), placed.buttons);
}

// ---- the window's choices -------------------------------------------------------------------

void Program::onTabReleased(MainWindow::Tab tab)
{
    // One pane of a window that is not maximized: colour setting ends.
    const bool onePane = tab == MainWindow::SongListTab || tab == MainWindow::BrowserTab ||
                         tab == MainWindow::SettingsTab;
    QCheckBox *colourModeBox = m_appearanceUi->block()->colourModeBox();
    // Unticking also calls onColourModeClicked, since setChecked does not emit clicked.
    if (onePane && !m_window->isMaximizedView() && colourModeBox->isChecked()) {
        colourModeBox->setChecked(false);
        onColourModeClicked(false);
    }
    // Browser and all-panes tabs refit a lone picture, the search tab opens the web search, and
    // the collection tab opens whichever collection its caption points to; other tabs do nothing
    // more.
    switch (tab) {
    case MainWindow::BrowserTab:
    case MainWindow::AllPanesTab:
        m_browserUi->pane()->fitPictureIfShown();
        break;
    case MainWindow::SearchTab:
        m_browserUi->openWebSearchLater();
        break;
    case MainWindow::CollectionTab:
        if (m_collections->tabCaption().opensSongCollection())
            m_collectionsUi->openSongCollectionLater();
        else
            m_collectionsUi->openBookmarkCollectionLater();
        break;
    default:
        break;
    }
}

void Program::onReset(MainWindow::ResetItem item)
{
    // Each item resets one part; ResetAll runs resetEverything.
    switch (item) {
    case MainWindow::ResetColours:
        m_appearance->resetScheme();
        break;
    case MainWindow::ResetSettings:
        resetLastRun();
        break;
    case MainWindow::ResetSongList:
        m_player->clearSongList();
        break;
    case MainWindow::ResetRegistrations:
        m_browser->registrations().clear();
        break;
    case MainWindow::ResetAll:
        resetEverything();
        break;
    }
}

void Program::resetLastRun()
{
    // Defaults are shown, the folder-name option reaches the player, then the home address and
    // font follow, the file is saved, and the registration page is rebuilt.
    m_lastRun.resetToDefaults();
    m_window->showOptions();
    m_player->folderNamesOptionChanged();
    m_browserUi->pane()->refreshHomeAddress();
    applyFontSize();
    saveLastRun();
    m_browser->registrations().regeneratePage();
}

void Program::resetEverything()
{
    // Clearing the song list also stops playback and resets the song labels.
    m_appearance->resetScheme();
    resetLastRun();
    m_player->clearSongList();
    m_browser->registrations().clear();
    // The sample returns to its default text after the list is cleared.
    m_window->settingsPane()->songSample()->setText(shellTexts::songSampleText());
}

// ---- shut-down ------------------------------------------------------------------------------

void Program::saveLastRun()
{
    m_settings.save(LastRunFile::fileName(), m_lastRun.toFile());
}

// Writes the last-run file and the colour scheme; onTimeUp, closeRequested and shutDownQuietly
// call it.
void Program::writeFilesAtExit()
{
    saveLastRun();
    m_appearance->saveScheme();
}

bool Program::closeRequested()
{
    // Once shut down, a close only ends the program: the files have already been written.
    if (m_shutDown) {
        endProgram();
        return true;
    }
    // The resume decision may ask; a cancel keeps the program running with playback stopped.
    const ExitDecision decision = m_playerUi->decideAtExit();
    // The session may have ended while the question was up: that shut-down has written the files.
    if (m_shutDown)
        return true;
    // A cancel returns false with nothing written and the flag still unset.
    if (decision == ExitDecision::Cancelled)
        return false;
    // The same steps as shutDownQuietly, after asking: waits end, files are written, and the flag
    // is set before ending.
    m_browserUi->endWaits();
    writeFilesAtExit();
    m_shutDown = true;
    endProgram();
    return true;
}

// Shuts down without asking unless already shut down, then removes the tray icon, hides the window
// and ends; the tray's end, the exit timer and DesktopBridge::quit come here.
void Program::endQuietly()
{
    shutDownQuietly();
    m_tray->removeIcon();
    m_window->hide();
    endProgram();
}

void Program::endProgram()
{
    // With no ender set, nothing happens here.
    if (m_programEnder)
        m_programEnder();
}

void Program::shutDownQuietly()
{
    // The flag makes this run at most once; closeRequested sets it too.
    if (m_shutDown)
        return;
    m_player->decideAtExitWithoutAsking();
    m_browserUi->endWaits();
    writeFilesAtExit();
    m_shutDown = true;
}

} // namespace kaede
