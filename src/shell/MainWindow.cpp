/*
 * The program's main window: it builds the song list, browser and settings panes and a strip of
 * tab labels, then wires the player, browser pane, registration list, reset menu and tab menus to
 * one another. Construction only builds and connects; startUp then reads the last-run file, the
 * song list, the window geometry and the registration list and applies the chosen start view.
 * Layout works in twips converted through Twips, and m_allPanes with the swapped flag of the
 * last-run values decides how applyFitGeometry places the panes on every resize. Closing saves the
 * last-run values unless the player's exit decision is cancelled.
 */
#include "shell/MainWindow.h"

#include "browser/BrowserComponent.h"
#include "browser/BrowserPane.h"
#include "browser/BrowserPaneController.h"
#include "browser/PlayerEmbedSettings.h"
#include "browser/RegistrationDialogs.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationOrderDialog.h"
#include "browser/SiteAddresses.h"
#include "platform/ButtonLabel.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerButtonsRow.h"
#include "player/PlayerMenus.h"
#include "player/PlayerUi.h"
#include "player/ProgressBar.h"
#include "player/SongList.h"
#include "player/SongListBox.h"
#include "shell/SettingsFolder.h"
#include "shell/SettingsPane.h"
#include "shell/ShellTexts.h"
#include "shell/TabMenus.h"

#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace kaede {

namespace {

// The design width of the font-size bar; its unit is what one step of the bar moves.
constexpr int kFontBarWidth = 2055;
// Worked through: (2055 − 135) / 13 = 147.69…, which lround makes 148; the constructor hands it to
// the last-run values.
int fontBarUnit()
{
    return static_cast<int>(std::lround((kFontBarWidth - 135) / 13.0));
}

// The registration page is kept in the settings folder under this name; the constructor gives its
// path to the last-run values.
QString registrationPagePath(const SettingsFolder &settings)
{
    return settings.filePath(QStringLiteral("ブラウザ登録リスト.htm"));
}

// The caption is UTF-16 so buildTabs can turn it into a QString with fromUtf16; left and width are
// twips.
struct TabPlace {
    MainWindow::Tab tab;
    const char16_t *caption;
    int left;
    int width;
};

// Each label starts 105 twips after the one before it ends (0 + 975 = 975, next at 1080). Row
// order is only the creation order: labels are stored and named by their Tab value.
constexpr TabPlace kTabPlaces[] = {
    {MainWindow::SongListTab, u"曲リスト", 0, 975},
    {MainWindow::BrowserTab, u"ブラウザ", 1080, 975},
    {MainWindow::SearchTab, u"検索", 2160, 615},
    {MainWindow::AllPanesTab, u"全部表示", 2880, 1095},
    {MainWindow::SettingsTab, u"設定", 4080, 615},
    {MainWindow::CollectionTab, u"曲リスト集", 4800, 1215},
};

// The look of the default colour scheme: black window and panes, light text, dark grey option
// boxes and light tabs.
QString defaultStyleSheet()
{
    // QLabel[role="tab"] matches the property buildTabs sets on each tab label, so tabs stay black
    // on light grey while other labels are white.
    return QStringLiteral(
        "#Form1 { background: black; }"
        "QGroupBox { color: white; border: 1px solid #606060; margin-top: 9px; padding-top: 2px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"
        "QLabel { color: white; }"
        "QCheckBox { background: #333333; color: white; }"
        "QLabel[role=\"tab\"] { background: #f0f0f0; color: black; }"
        "QListWidget, QLineEdit { background: black; color: white; }"
        "#Picture1, #Picture2 { background: #404040; color: #00ff00; }");
}

// IPA P Gothic has the metrics of the proportional gothic the layout was drawn with, so captions
// fit their labels; Noto Sans CJK is the fallback.
QFont defaultFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(9);
    return font;
}

} // namespace

// m_options is initialised from m_lastRun's values, so m_lastRun must be declared before it in the
// class.
MainWindow::MainWindow(SettingsFolder &settings, Services &services,
                       std::unique_ptr<MediaDevice> device, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_services(services),
      m_lastRun(registrationPagePath(settings), settings.programFolder(), fontBarUnit()),
      m_options(m_lastRun.values())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::programTitle());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(defaultStyleSheet());
    setFont(defaultFont());

    // The order matters: buildPlayer puts its controls into panes from buildPanes, buildBrowser
    // needs m_player and m_playerUi, and the connect steps need everything built, including
    // m_tabMenus from buildBrowser.
    buildPanes();
    buildTabs();
    buildResetMenu();
    buildPlayer(std::move(device));
    buildBrowser();
    connectSettingsPane();
    connectPlayer();
    connectBrowserPane();
    connectRegistrations();
    connectTabMenus();

    // Single-shot at 1 ms: a start from a press or menu handler fires once from the event loop
    // after that handler returns, however often it was started in between.
    for (QTimer *timer : {&m_openRegistrationOrder, &m_openPageSource, &m_openSearch}) {
        timer->setSingleShot(true);
        timer->setInterval(1);
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPanes()
{
    // paneCaptions must hold a caption for every pane before SettingsPane; the settings pane is a
    // SettingsPane widget kept in the same array, so visibility and layout code treat all panes
    // alike.
    const QStringList captions = texts::paneCaptions();
    for (int i = 0; i < PaneLayout::SettingsPane; ++i) {
        m_panes[i] = new QGroupBox(captions.at(i), this);
        m_panes[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    }
    m_settingsPane = new SettingsPane(this);
    m_panes[PaneLayout::SettingsPane] = m_settingsPane;
}

void MainWindow::buildTabs()
{
    // A press only records the tab and the release acts on it (onTabReleased); a right press opens
    // a menu for the song list and browser tabs and does nothing for the others.
    for (const TabPlace &place : kTabPlaces) {
        auto *label = new ButtonLabel(QString::fromUtf16(place.caption), this);
        label->setObjectName(QStringLiteral("タブボタン_%1").arg(place.tab));
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("role", QStringLiteral("tab"));
        label->setPointSize(11.25);
        label->setPressSizes(14, 11);
        Twips::place(label, place.left, 0, place.width, 255);
        const Tab tab = place.tab;
        connect(label, &ButtonLabel::pressed, this, [this, tab] { onTabPressed(tab); });
        connect(label, &ButtonLabel::released, this, &MainWindow::onTabReleased);
        connect(label, &ButtonLabel::rightPressed, this, [this, tab] {
            if (tab == SongListTab)
                m_tabMenus->songListTabMenu()->popup(QCursor::pos());
            else if (tab == BrowserTab)
                m_tabMenus->browserTabMenu()->popup(QCursor::pos());
        });
        m_tabs[place.tab] = label;
    }
}

void MainWindow::buildResetMenu()
{
    // The menu opens on a right press of the settings pane's reset label; a plain release of that
    // label runs resetLastRun alone.
    m_resetMenu = new QMenu(texts::resetMenuCaption(), this);
    m_resetMenu->setObjectName(QStringLiteral("初期化"));
    // The colour scheme has its own reset once colours can be set; until then there is none.
    m_resetMenu->addAction(texts::resetColoursItem())->setEnabled(false);
    m_resetMenu->addAction(texts::resetSettingsItem(), this, &MainWindow::resetLastRun);
    m_resetMenu->addAction(texts::resetSongListItem(), this, [this] { m_player->clearSongList(); });
    m_resetMenu->addAction(texts::resetRegistrationItem(), this,
                           [this] { m_registrations->clear(); });
    m_resetMenu->addAction(texts::resetAllItem(), this, &MainWindow::resetEverything);
}

void MainWindow::buildPlayer(std::unique_ptr<MediaDevice> device)
{
    if (!device)
        device = MediaDevice::createDefault();
    m_player =
        std::make_unique<Player>(m_settings, m_lastRun.values(), m_services, std::move(device));
    m_playerUi = new PlayerUi(*m_player, m_services.pointer, this);
    m_playerUi->buildSongListPane(m_panes[PaneLayout::SongListPane]);
    // Button rows are numbered by place: row 2 goes to the settings pane here, row 1 to the
    // browser pane, and placeSongListControls lays out row 0.
    m_settingsPane->placeInPathFrame(m_playerUi->createSettingsProgressBar(this),
                                     QRect(240, 1700, 2415, 255));
    // Wide enough for the where-now button; the list arrows stay hidden in this pane.
    m_settingsPane->placeInPathFrame(m_playerUi->createButtonsRow(2, this),
                                     QRect(240, 2040, 1950, 300));
}

void MainWindow::buildBrowser()
{
    m_sites = std::make_unique<SiteAddresses>(SiteAddresses::fromEnvironment());
    m_embed = std::make_unique<EmbedSettings>();
    m_registrations = std::make_unique<RegistrationList>(m_settings, m_lastRun.values(), *m_embed,
                                                         *m_sites, m_services);
    m_registrationDialogs = std::make_unique<RegistrationDialogs>(RegistrationDialogs::Context{
        this, *m_registrations, m_lastRun, *m_embed, m_settings, m_services,
        m_registrationSortAscending, &createWebEngineBrowser});
    // The player reaches the registration list through this pointer; the list's handedOver signal
    // is connected to the browser pane in connectRegistrations.
    m_player->setRegistrationHandOver(m_registrations.get());

    // Made without a parent: adding it to the layout below makes the browser group box its parent.
    m_browserPane = new BrowserPane(m_services, m_settings, m_lastRun.values());
    auto *layout = new QVBoxLayout(m_panes[PaneLayout::BrowserPane]);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_browserPane);
    // The row places its buttons itself: the pane's layout must keep its size.
    PlayerButtonsRow *row = m_playerUi->createButtonsRow(1, m_browserPane);
    row->setFixedSize(row->size());
    m_browserPane->setPlayerButtons(row);
    // The browser pane's full-path label and address box are shown in the settings pane's path
    // frame, beside the player controls placed in buildPlayer.
    m_settingsPane->placeInPathFrame(m_browserPane->fullPathLabel(), QRect(240, 2400, 2400, 255));
    m_settingsPane->placeInPathFrame(m_browserPane->addressBox(), QRect(240, 2680, 4815, 300));
    m_tabMenus = new TabMenus(this);
}

void MainWindow::connectSettingsPane()
{
    SettingsPane *pane = m_settingsPane;
    connect(pane, &SettingsPane::optionClicked, this, &MainWindow::onOptionClicked);

    ButtonLabel *reset = pane->headerLabel(SettingsPane::ResetButton);
    connect(reset, &ButtonLabel::released, this, &MainWindow::resetLastRun);
    connect(reset, &ButtonLabel::rightPressed, this,
            [this] { m_resetMenu->popup(QCursor::pos()); });
    connect(pane->headerLabel(SettingsPane::SaveGeometryLabel), &ButtonLabel::released, this,
            &MainWindow::saveWindowGeometry);
    connect(pane->headerLabel(SettingsPane::SwapLabel), &ButtonLabel::released, this,
            &MainWindow::toggleSwap);
    for (auto which : {SettingsPane::ActionLabel0, SettingsPane::ActionLabel1}) {
        ButtonLabel *label = pane->headerLabel(which);
        // These grow on press only while the window is not maximized.
        connect(label, &ButtonLabel::pressed, this,
                [this, label] { label->setPointSize(isMaximized() ? 0 : 16); });
        connect(label, &ButtonLabel::released, this, [this, label] {
            if (isMaximized())
                return;
            // Back to 11 points on release; the sub-frames are then placed again, except while
            // minimized.
            label->setPointSize(11);
            if (!isMinimized())
                m_settingsPane->placeSubFrames();
        });
        label->setPressSizes(0, 0);
    }
}

void MainWindow::connectPlayer()
{
    SongList &songs = m_player->songList();
    connect(&songs, &SongList::showFolderRequested, this, &MainWindow::showFolderOfSong);
    // The web searches and the move-or-copy window come with their own windows; until then their
    // items are shown but cannot be chosen.
    for (auto item : {PlayerMenus::GoogleItem, PlayerMenus::NiconicoItem, PlayerMenus::YoutubeItem,
                      PlayerMenus::MoveOrCopyItem})
        m_playerUi->menus()->action(item)->setEnabled(false);
    // The first argument is ignored; the second is the sample text the settings pane shows for the
    // current song.
    connect(&m_player->controller(), &PlaybackController::currentSongShown, this,
            [this](const QString &, const QString &sampleText) {
                m_settingsPane->songSample()->setText(sampleText);
            });
}

void MainWindow::connectBrowserPane()
{
    BrowserPane *pane = m_browserPane;
    connect(pane, &BrowserPane::paneShowRequested, this, &MainWindow::showBrowserPaneUnlessShown);
    connect(pane, &BrowserPane::readmeShown, this, &MainWindow::showReadme);
    connect(pane, &BrowserPane::addLabelReleased, this, [this] {
        BrowserPaneController &controller = m_browserPane->controller();
        m_registrationDialogs->registerCurrentPage(controller.currentLocation(),
                                                   controller.currentTitle());
    });
    connect(pane, &BrowserPane::replaceLabelReleased, this,
            [this] { m_openRegistrationOrder.start(); });
    connect(pane, &BrowserPane::addLabelDropped, this,
            [this](const QStringList &paths) { m_player->dropOnAddLabel(paths); });
    connect(pane, &BrowserPane::replaceLabelDropped, this,
            [this](const QStringList &paths) { m_player->dropOnReplaceLabel(paths); });
    connect(pane, &BrowserPane::homeLabelDropped, m_registrationDialogs.get(),
            &RegistrationDialogs::registerDroppedPaths);
    // A hook on the controller rather than a signal: the registration list runs its page step on
    // the browser the controller passes.
    pane->controller().hooks().registrationPageStep = [this](BrowserComponent &browser) {
        m_registrations->runPageStep(browser);
    };
}

void MainWindow::connectRegistrations()
{
    connect(m_registrations.get(), &RegistrationList::handedOver, m_browserPane,
            &BrowserPane::showRegistrationPageAfterDrop);
    connect(m_registrationDialogs.get(), &RegistrationDialogs::navigateRequested, this,
            [this](const QString &address) { m_browserPane->controller().navigate(address); });
    connect(&m_openRegistrationOrder, &QTimer::timeout, m_registrationDialogs.get(),
            &RegistrationDialogs::openOrderDialog);
    connect(&m_openPageSource, &QTimer::timeout, m_registrationDialogs.get(),
            &RegistrationDialogs::openPageSourceDialog);
}

void MainWindow::connectTabMenus()
{
    connect(m_tabMenus, &TabMenus::clearSongListChosen, this,
            [this] { m_player->clearSongList(); });
    connect(m_tabMenus, &TabMenus::editRegistrationListChosen, this,
            [this] { m_openRegistrationOrder.start(); });
    connect(m_tabMenus, &TabMenus::pageSourceSettingsChosen, this,
            [this] { m_openPageSource.start(); });
    // After clearing, the browser pane is brought up if needed and loads the registration page
    // afresh.
    connect(m_tabMenus, &TabMenus::resetRegistrationListChosen, this, [this] {
        m_registrations->clear();
        showBrowserPaneUnlessShown();
        m_browserPane->controller().navigate(m_registrations->pagePath());
    });
}

// ---- start-up -------------------------------------------------------------------------------

void MainWindow::startUp()
{
    // The starting flag stays set through every load below and is cleared before the start view is
    // applied.
    m_options.setStarting(true);
    // Each start begins unswapped, with only the song list pane, at 6395 × 5060 twips and without
    // the swap label; loading the geometry file may then move and resize the window.
    m_lastRun.values().swapped = false;
    for (QGroupBox *pane : m_panes)
        pane->hide();
    setPaneVisibility(true, false, false);
    resize(Twips::toPixels(6395), Twips::toPixels(5060));
    m_settingsPane->placeSubFrames();
    m_allPanes = false;
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();

    // loadLastRun runs first: it sets m_rebuildRegistrationPage for a new file, which is only
    // acted on once the registration list has loaded.
    loadLastRun();
    m_player->loadSongList();
    loadWindowGeometry();
    m_registrations->load();
    // The page is rebuilt when the last-run file was new or when the page file is missing.
    if (m_rebuildRegistrationPage || !QFile::exists(m_registrations->pagePath()))
        m_registrations->regeneratePage();

    // From here on a failing step is skipped. The browser goes home when it is first shown.
    m_player->resumeAtStartUp();
    m_options.setStarting(false);
    m_settingsPane->headerLabel(SettingsPane::ActionLabel0)->hide();
    m_settingsPane->headerLabel(SettingsPane::ActionLabel1)->hide();
    setPaneVisibility(true, false, false);
    applyStartupView();
    m_embed->load(m_settings);
}

void MainWindow::loadLastRun()
{
    // A new file gets the defaults, written at once; an existing one is applied as read.
    const LineFile file = m_settings.load(LastRunFile::fileName());
    if (file.isNew()) {
        // The registration page of the defaults is rebuilt once the list has been read.
        m_lastRun.resetToDefaults();
        saveLastRun();
        m_rebuildRegistrationPage = true;
    } else {
        m_lastRun.apply(file);
    }
    // Either way the option boxes, home address and font size follow the values now held.
    syncOptionsToWidgets();
    m_browserPane->refreshHomeAddress();
    applyFontSize();
}

void MainWindow::applyFontSize()
{
    double size = 0;
    // The font size is kept as text: "abc", "0" or "-3" leaves every font as it is, while "12"
    // sets 12 points on the three widgets below.
    if (!SettingsText::toNumber(m_lastRun.values().fontSize, &size) || size <= 0)
        return;
    for (QWidget *widget : std::initializer_list<QWidget *>{
             m_playerUi->listBox(), m_playerUi->songLabel(), m_settingsPane->songSample()}) {
        QFont font = widget->font();
        font.setPointSizeF(size);
        widget->setFont(font);
    }
}

void MainWindow::loadWindowGeometry()
{
    // A new file gets the defaults (top 465, left 705, height 8565, width 12750 twips), written
    // back and applied.
    const LineFile file = m_settings.load(WindowGeometryFile::fileName());
    WindowGeometryFile::Geometry geometry;
    if (file.isNew()) {
        m_settings.save(WindowGeometryFile::fileName(), WindowGeometryFile::toFile(geometry));
    } else {
        // Start from the window as it is now, so a bad line keeps what came before it.
        geometry = {Twips::fromPixels(y()), Twips::fromPixels(x()), Twips::fromPixels(height()),
                    Twips::fromPixels(width())};
        const int applied = WindowGeometryFile::apply(file, &geometry);
        if (applied == 0)
            return;
    }
    move(Twips::toPixels(geometry.left), Twips::toPixels(geometry.top));
    resize(Twips::toPixels(geometry.width), Twips::toPixels(geometry.height));
}

void MainWindow::applyStartupView()
{
    const LastRunFile::Values &v = m_lastRun.values();
    // The flags are checked one after another, not as a choice: with both song-list and all-panes
    // starts set, the all-panes view, applied last, wins. With none set, the window is not shown
    // here.
    if (v.startInSongList) {
        setPaneVisibility(true, false, false);
        show();
    }
    if (v.startInAllPanes) {
        setPaneVisibility(true, true, true);
        m_currentTab = AllPanesTab;
        applyAllPanesLayout();
        show();
    }
    // The notification-area icon is the only way back to a hidden window: until the program has
    // one, a start "in the tray" keeps the window on screen.
    if (v.startInTray)
        show();
}

void MainWindow::syncOptionsToWidgets()
{
    m_settingsPane->showOptions(m_options);
}

// ---- options --------------------------------------------------------------------------------

void MainWindow::onOptionClicked(OptionGroups::Box box, bool nowChecked)
{
    // The widgets are set from m_options after every click, so each box shows the options' state
    // whatever click did with it; only an accepted click on ShowFolderNames tells the player.
    const bool acted = m_options.click(box, nowChecked);
    syncOptionsToWidgets();
    if (acted && box == OptionGroups::ShowFolderNames)
        m_player->folderNamesOptionChanged();
}

// ---- tabs and panes -------------------------------------------------------------------------

void MainWindow::onTabPressed(Tab tab)
{
    // Only records the tab; the work happens on release. applyStartupView also sets it for the
    // all-panes start.
    m_currentTab = tab;
}

void MainWindow::onTabReleased()
{
    // Acts on the tab last pressed. The search tab only starts its timer and the collection tab
    // does nothing.
    switch (m_currentTab) {
    case SongListTab:
        showSinglePane(PaneLayout::SongListPane);
        break;
    case BrowserTab:
        showSinglePane(PaneLayout::BrowserPane);
        m_browserPane->fitPictureIfShown();
        break;
    case SettingsTab:
        showSinglePane(PaneLayout::SettingsPane);
        placeSettingsPaneForTab();
        break;
    case AllPanesTab:
        applyAllPanesLayout();
        m_browserPane->fitPictureIfShown();
        break;
    case SearchTab:
        m_openSearch.start();
        break;
    case CollectionTab:
        break;
    default:
        break;
    }
}

QList<bool> MainWindow::paneVisibility() const
{
    return {m_paneVisible[0], m_paneVisible[1], m_paneVisible[2]};
}

void MainWindow::setPaneVisibility(bool songList, bool browser, bool settings)
{
    m_paneVisible[0] = songList;
    m_paneVisible[1] = browser;
    m_paneVisible[2] = settings;
    for (int i = 0; i < PaneLayout::PaneCount; ++i)
        m_panes[i]->setVisible(m_paneVisible[i]);
}

void MainWindow::showSinglePane(PaneLayout::Pane pane)
{
    // Leaving a maximized or all-panes window goes through applyNormalLayout first, so the single
    // pane is laid out in the normal arrangement.
    if (isMaximized() || m_allPanes)
        applyNormalLayout();
    setPaneVisibility(pane == PaneLayout::SongListPane, pane == PaneLayout::BrowserPane,
                      pane == PaneLayout::SettingsPane);
}

void MainWindow::placeSettingsPaneForTab()
{
    // The settings pane takes its all-panes height even when shown alone, and its sub-frames are
    // placed again for it.
    Twips::place(m_settingsPane, PaneLayout::kPaneLeft, PaneLayout::kPaneTop,
                 PaneLayout::kSettingsWidth, PaneLayout::kSettingsAllPanesHeight);
    m_settingsPane->placeSubFrames();
}

QSize MainWindow::sizeInTwips() const
{
    return QSize(Twips::fromPixels(width()), Twips::fromPixels(height()));
}

void MainWindow::applyFitGeometry()
{
    const QSize size = sizeInTwips();
    // All-panes mode uses the swapped flag; the normal arrangement depends on the window size
    // only.
    const PaneLayout::Frames frames =
        m_allPanes ? PaneLayout::allPanes(size.width(), size.height(), isSwapped())
                   : PaneLayout::normal(size.width(), size.height());
    for (int i = 0; i < PaneLayout::PaneCount; ++i)
        Twips::place(m_panes[i], frames.pane[i]);
    placeSongListControls(size);
    m_settingsPane->placeHeaderLabels(isMaximized() || m_allPanes);
    // The swap label is shown only in all-panes mode; applyNormalLayout and startUp hide it.
    if (m_allPanes)
        m_settingsPane->headerLabel(SettingsPane::SwapLabel)->show();
}

void MainWindow::placeSongListControls(const QSize &twips)
{
    // The four controls are paired by index with list, bar, buttons and title in the loop below,
    // so this order must match the rects array.
    QWidget *controls[] = {m_playerUi->listBox(),
                           m_playerUi->progressBar(PlaybackController::SongListBar),
                           m_playerUi->buttonsRow(0), m_playerUi->songLabel()};
    auto inTwips = [](QWidget *widget) {
        const QRect r = widget->geometry();
        return QRect(Twips::fromPixels(r.x()), Twips::fromPixels(r.y()),
                     Twips::fromPixels(r.width()), Twips::fromPixels(r.height()));
    };
    // The design is the controls' current rectangles in twips, so each placement starts from where
    // the previous one left them.
    const PaneLayout::SongListControls design{inTwips(controls[0]), inTwips(controls[1]),
                                              inTwips(controls[2]), inTwips(controls[3])};
    const PaneLayout::SongListControls placed = PaneLayout::songListControls(
        twips.width(), twips.height(), m_allPanes, isSwapped(), design);
    const QRect rects[] = {placed.list, placed.bar, placed.buttons, placed.title};
    for (int i = 0; i < 4; ++i)
        Twips::place(controls[i], rects[i]);
}

void MainWindow::applyNormalLayout()
{
    // Cleared before showNormal because any resize it causes runs applyFitGeometry through
    // resizeEvent, which reads this flag.
    m_allPanes = false;
    if (isMaximized())
        showNormal();
    m_settingsPane->placeSubFrames();
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();
    applyFitGeometry();
}

void MainWindow::applyAllPanesLayout()
{
    // Set before showMaximized for the same reason: resizeEvent lays out by this flag.
    m_allPanes = true;
    showMaximized();
    // Without a window manager nothing answers the maximize request: take the screen ourselves.
    if (screen() && size() != screen()->availableGeometry().size() && !isFullScreen())
        setGeometry(screen()->availableGeometry());
    setPaneVisibility(true, true, true);
    m_settingsPane->placeSubFrames();
    applyArrangement();
}

void MainWindow::applyArrangement()
{
    applyFitGeometry();
}

void MainWindow::toggleSwap()
{
    // The flag lives in the last-run values, so saveLastRun writes it with them.
    m_lastRun.values().swapped = !m_lastRun.values().swapped;
    applyArrangement();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every size change lays the panes out again in the current mode.
    applyFitGeometry();
}

bool MainWindow::event(QEvent *event)
{
    // In all-panes mode each activation of the window lays the panes out again.
    if (event->type() == QEvent::WindowActivate && m_allPanes)
        applyArrangement();
    return QWidget::event(event);
}

// ---- the last-run file and the geometry file --------------------------------------------------

void MainWindow::saveLastRun()
{
    // Written at a first start, on a reset and on an accepted close; the save's result is not
    // checked here.
    m_settings.save(LastRunFile::fileName(), m_lastRun.toFile());
}

void MainWindow::resetLastRun()
{
    // The same steps as after loading, on the defaults, then the file is written and the
    // registration page rebuilt from them.
    m_lastRun.resetToDefaults();
    syncOptionsToWidgets();
    m_browserPane->refreshHomeAddress();
    applyFontSize();
    saveLastRun();
    m_registrations->regeneratePage();
}

void MainWindow::resetEverything()
{
    // Clearing the song list also stops playback and resets the song labels.
    resetLastRun();
    m_player->clearSongList();
    m_registrations->clear();
    m_settingsPane->songSample()->setText(texts::songSampleText());
}

void MainWindow::showBrowserPaneUnlessShown()
{
    // Nothing happens in all-panes mode or when the browser pane is already shown alone; {true,
    // true, false} still switches to the browser alone.
    if (m_allPanes || paneVisibility() == QList<bool>{false, true, false})
        return;
    showSinglePane(PaneLayout::BrowserPane);
}

void MainWindow::showReadme(bool layOut)
{
    // m_allPanes is left as it is, so the fit uses whichever mode was current, at the maximized
    // size.
    showMaximized();
    if (layOut)
        applyFitGeometry();
}

void MainWindow::showFolderOfSong(const QString &path)
{
    // The folder is shown first; a maximized window then keeps its panes and size.
    m_browserPane->showFolderOfFile(path);
    if (isMaximized())
        return;
    setPaneVisibility(false, true, false);
    // Starts from the defaults, so lines that are not numbers leave their default sizes; only the
    // size is taken, and the position stays.
    WindowGeometryFile::Geometry saved;
    WindowGeometryFile::apply(m_settings.load(WindowGeometryFile::fileName()), &saved);
    resize(Twips::toPixels(saved.width), Twips::toPixels(saved.height));
}

void MainWindow::saveWindowGeometry()
{
    // Refused while maximized, so the file never gets the maximized size.
    if (isMaximized()) {
        m_services.prompter.message(texts::geometryRefusedWhileMaximized());
        return;
    }
    // Same order as the file: top from y, left from x, then height and width.
    const WindowGeometryFile::Geometry geometry{Twips::fromPixels(y()), Twips::fromPixels(x()),
                                                Twips::fromPixels(height()),
                                                Twips::fromPixels(width())};
    m_settings.save(WindowGeometryFile::fileName(), WindowGeometryFile::toFile(geometry));
    m_services.prompter.message(texts::geometrySaved());
}

// ---- shut-down --------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The resume decision may ask; a cancel keeps the program running with playback stopped.
    if (m_playerUi->decideAtExit() == ExitDecision::Cancelled) {
        // Ignoring the event keeps the window open, and nothing is saved.
        event->ignore();
        return;
    }
    // Only the last-run values are written on close; the geometry file is not written here.
    saveLastRun();
    event->accept();
}

} // namespace kaede
