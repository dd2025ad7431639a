/*
 * Builds the main window's panes, six tab labels, reset menu and tab menus, and switches between
 * one pane in a normal window, one pane maximized, and all panes side by side in a maximized
 * window. A tab press records m_currentTab and its release acts on it. Each resize and each layout
 * change ends in applyFitGeometry, which asks PaneLayout for frames in twips and places the panes.
 * m_allPanes, m_paneVisible and m_geometryBeforeMaximizing hold the view state the layout methods
 * share. Geometry read from the settings folder passes through placeOnScreen, which keeps it on a
 * screen through WindowPlacement.
 */
#include "shell/ui/MainWindow.h"

#include "platform/Services.h"
#include "platform/Texts.h"
#include "settings/SettingsFolder.h"
#include "shell/ShellTexts.h"
#include "shell/WindowPlacement.h"
#include "shell/ui/SettingsPane.h"
#include "shell/ui/TabMenus.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace kaede {

namespace {

// One tab label: its enum value, its caption, and its left edge and width in twips. Every tab uses
// top 0 and height 255.
struct TabPlace {
    MainWindow::Tab tab;
    const char16_t *caption;
    int left;
    int width;
};

// The rows are in screen order, not enum order, so buildTabs indexes m_tabs and the colour slots
// by the tab field. Example: BrowserTab runs from 1080 to 2055 twips, which leaves 105 twips
// before SearchTab at 2160.
constexpr TabPlace kTabPlaces[] = {
    {MainWindow::SongListTab, u"曲リスト", 0, 975},
    {MainWindow::BrowserTab, u"ブラウザ", 1080, 975},
    {MainWindow::SearchTab, u"検索", 2160, 615},
    {MainWindow::AllPanesTab, u"全部表示", 2880, 1095},
    {MainWindow::SettingsTab, u"設定", 4080, 615},
    {MainWindow::CollectionTab, u"曲リスト集", 4800, 1215},
};

// Base slots of the colour scheme: tab k has 98 + 2k; the frames of the song list and the
// browser, and the settings pane.
constexpr int kFirstTabSlot = 98;
// buildPanes reads this array by pane index, so each entry belongs to whichever pane has that
// index in PaneLayout.
constexpr int kPaneSlots[PaneLayout::PaneCount] = {12, 84, 86};

// The first size of the window, before "一般.txt" is read.
constexpr int kFirstWidth = 6395;
// Both values are in twips. prepareForStartUp uses them as the first size, and placeOnScreen uses
// them as the smallest size a restored window may take.
constexpr int kFirstHeight = 5060;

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

// The references are kept, so the options and the swap flag changed here are the caller's
// LastRunFile values. buildPanes runs before connectSettingsPane, which needs the m_settingsPane
// it creates.
MainWindow::MainWindow(LastRunFile::Values &lastRun, SettingsFolder &settings, Prompter &prompter,
                       QWidget *parent)
    : QWidget(parent), m_lastRun(lastRun), m_settings(settings), m_prompter(prompter),
      m_options(lastRun)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(commonTexts::programTitle());
    // The colours of the window and its elements are the colour scheme's, shown when the
    // scheme is applied.
    setFont(defaultFont());

    buildPanes();
    buildTabs();
    buildResetMenu();
    // Each of the two maximize choices shows its pane alone in a maximized window.
    m_tabMenus = new TabMenus(this);
    connect(m_tabMenus, &TabMenus::songListOnlyMaximizedChosen, this,
            [this] { showPaneMaximized(PaneLayout::SongListPane); });
    connect(m_tabMenus, &TabMenus::browserOnlyMaximizedChosen, this,
            [this] { showPaneMaximized(PaneLayout::BrowserPane); });
    connectSettingsPane();
}

MainWindow::~MainWindow() = default;

// The panes before the settings pane are plain group boxes named by their index. The settings pane
// has its own class and takes its slot in m_panes, so pane() hands out all three in the same way.
void MainWindow::buildPanes()
{
    const QStringList captions = shellTexts::paneCaptions();
    for (int i = 0; i < PaneLayout::SettingsPane; ++i) {
        m_panes[i] = new QGroupBox(captions.at(i), this);
        m_panes[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    }
    m_settingsPane = new SettingsPane(this);
    m_panes[PaneLayout::SettingsPane] = m_settingsPane;
    for (int i = 0; i < PaneLayout::PaneCount; ++i)
        ColourMode::setBaseSlot(m_panes[i], kPaneSlots[i]);
}

void MainWindow::buildTabs()
{
    for (const TabPlace &place : kTabPlaces) {
        auto *label = new ButtonLabel(QString::fromUtf16(place.caption), this);
        label->setObjectName(QStringLiteral("タブボタン_%1").arg(place.tab));
        label->setAlignment(Qt::AlignCenter);
        label->setPointSize(11.25);
        label->setPressSizes(14, 11);
        Twips::place(label, place.left, 0, place.width, 255);
        const Tab tab = place.tab;
        // The tab is only recorded on press. onTabReleased acts on it at release, reading
        // m_currentTab rather than the sender.
        connect(label, &ButtonLabel::pressed, this, [this, tab] { m_currentTab = tab; });
        connect(label, &ButtonLabel::released, this, &MainWindow::onTabReleased);
        // Example: AllPanesTab (3) takes slot 98 + 2 × 3 = 104.
        ColourMode::setBaseSlot(label, kFirstTabSlot + 2 * place.tab);
        connect(label, &ButtonLabel::rightPressed, this, [this, tab] {
            // A tab with no menu here, such as CollectionTab, only emits tabRightPressed.
            if (tab == SongListTab)
                m_tabMenus->songListTabMenu()->popup(QCursor::pos());
            else if (tab == BrowserTab)
                m_tabMenus->browserTabMenu()->popup(QCursor::pos());
            else if (tab == SearchTab)
                m_tabMenus->searchTabMenu()->popup(QCursor::pos());
            else if (tab == SettingsTab)
                m_tabMenus->settingsTabMenu()->popup(QCursor::pos());
            else if (tab == AllPanesTab)
                m_tabMenus->allPanesTabMenu()->popup(QCursor::pos());
            Q_EMIT tabRightPressed(tab);
        });
        m_tabs[place.tab] = label;
    }
}

// Each action is stored under its item, so resetAction(item) finds it. Every action only emits
// resetChosen, and the reset itself is left to whoever receives it.
void MainWindow::buildResetMenu()
{
    m_resetMenu = new QMenu(shellTexts::resetMenuCaption(), this);
    m_resetMenu->setObjectName(QStringLiteral("初期化"));
    const std::pair<ResetItem, QString> items[] = {
        {ResetColours, shellTexts::resetColoursItem()},
        {ResetSettings, shellTexts::resetSettingsItem()},
        {ResetSongList, shellTexts::resetSongListItem()},
        {ResetRegistrations, shellTexts::resetRegistrationItem()},
        {ResetAll, shellTexts::resetAllItem()},
    };
    for (const auto &[item, caption] : items)
        m_resetActions[item] =
            m_resetMenu->addAction(caption, this, [this, item] { Q_EMIT resetChosen(item); });
}

void MainWindow::connectSettingsPane()
{
    SettingsPane *pane = m_settingsPane;
    connect(pane, &SettingsPane::optionClicked, this, &MainWindow::onOptionClicked);

    // A plain release of the reset button always asks for the settings reset. A right press offers
    // the whole reset menu instead.
    ButtonLabel *reset = pane->headerLabel(SettingsPane::ResetButton);
    connect(reset, &ButtonLabel::released, this, [this] { Q_EMIT resetChosen(ResetSettings); });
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
        // When the window is maximized the press size stays. Otherwise the release restores size
        // 11 and, unless the window is minimized, places the sub-frames again.
        connect(label, &ButtonLabel::released, this, [this, label] {
            if (isMaximized())
                return;
            label->setPointSize(11);
            if (!isMinimized())
                m_settingsPane->placeSubFrames();
        });
        label->setPressSizes(0, 0);
    }
}

// ---- start-up -------------------------------------------------------------------------------

void MainWindow::prepareForStartUp()
{
    // The swap flag is cleared before any layout, so the all-panes view starts unswapped whatever
    // the last run left.
    m_lastRun.swapped = false;
    // Every pane is hidden first, and then only the song list is shown, which also sets
    // m_paneVisible to match.
    for (QGroupBox *pane : m_panes)
        pane->hide();
    setPaneVisibility(true, false, false);
    resize(Twips::toPixels(kFirstWidth), Twips::toPixels(kFirstHeight));
    m_settingsPane->placeSubFrames();
    m_allPanes = false;
    // The swap label belongs to the all-panes view only; applyFitGeometry shows it again there.
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();
}

void MainWindow::showOptions()
{
    m_settingsPane->showOptions(m_options);
}

WindowGeometryFile::Geometry MainWindow::currentGeometry() const
{
    // The window's place and size, converted from pixels to the twips that the geometry file
    // holds.
    return {Twips::fromPixels(y()), Twips::fromPixels(x()), Twips::fromPixels(height()),
            Twips::fromPixels(width())};
}

void MainWindow::applyGeometry(const WindowGeometryFile::Geometry &geometry)
{
    placeOnScreen(QPoint(Twips::toPixels(geometry.left), Twips::toPixels(geometry.top)),
                  QSize(Twips::toPixels(geometry.width), Twips::toPixels(geometry.height)));
}

// A saved geometry may be anything; the window stays on the screen it names, and usable.
void MainWindow::placeOnScreen(const QPoint &topLeft, const QSize &size)
{
    // A saved top-left outside every screen finds no screen, so the window's current screen is
    // used. With no screen at all, the values are applied unclamped.
    QScreen *target = QGuiApplication::screenAt(topLeft);
    if (!target)
        target = screen();
    if (!target) {
        move(topLeft);
        resize(size);
        return;
    }
    // No smaller than the window the program starts with, which holds one pane whole.
    const QSize minimum(Twips::toPixels(kFirstWidth), Twips::toPixels(kFirstHeight));
    // Example: a saved width of 2147483647 is cut to the available width. A top-left far to the
    // right is pulled back until the window's right edge meets the edge of the area.
    const QRect placed =
        WindowPlacement::clamped(topLeft, size, target->availableGeometry(), minimum);
    move(placed.topLeft());
    resize(placed.size());
}

void MainWindow::loadWindowGeometry()
{
    const LineFile file = m_settings.load(WindowGeometryFile::fileName());
    WindowGeometryFile::Geometry geometry;
    // A new file gets a default-constructed geometry, which is written back at once and then
    // applied like one that was read.
    if (file.isNew()) {
        m_settings.save(WindowGeometryFile::fileName(), WindowGeometryFile::toFile(geometry));
    } else {
        // Start from the window as it is now, so a bad line keeps what came before it.
        geometry = currentGeometry();
        // When apply reports 0, the window is left as it is.
        if (WindowGeometryFile::apply(file, &geometry) == 0)
            return;
    }
    applyGeometry(geometry);
}

void MainWindow::showStartUpView()
{
    // The two action labels stay hidden at start; prepareForStartUp has already hidden the swap
    // label.
    m_settingsPane->headerLabel(SettingsPane::ActionLabel0)->hide();
    m_settingsPane->headerLabel(SettingsPane::ActionLabel1)->hide();
    setPaneVisibility(true, false, false);
    if (m_lastRun.startInSongList) {
        setPaneVisibility(true, false, false);
        show();
    }
    // If both start flags are set, this block runs second, so its layout stands and m_currentTab
    // is left on AllPanesTab for later restores.
    if (m_lastRun.startInAllPanes) {
        setPaneVisibility(true, true, true);
        m_currentTab = AllPanesTab;
        applyAllPanesLayout();
        show();
    }
    // When only the tray flag is set, show() is never called here.
    if (m_lastRun.startInTray)
        Q_EMIT trayRequested();
}

// ---- options --------------------------------------------------------------------------------

void MainWindow::onOptionClicked(OptionGroups::Box box, bool nowChecked)
{
    // click applies the group's rules and may change other boxes, so every box is shown again. The
    // signal is sent only when click reports that it acted.
    const bool acted = m_options.click(box, nowChecked);
    showOptions();
    if (acted)
        Q_EMIT optionChanged(box);
}

// ---- tabs and panes -------------------------------------------------------------------------

void MainWindow::onTabReleased()
{
    // The press lambda of the same label set m_currentTab, so this is the tab just released.
    const auto tab = static_cast<Tab>(m_currentTab);
    switch (tab) {
    case SongListTab:
        showSinglePane(PaneLayout::SongListPane);
        break;
    case BrowserTab:
        showSinglePane(PaneLayout::BrowserPane);
        break;
    case SettingsTab:
        showSinglePane(PaneLayout::SettingsPane);
        // After the settings pane is shown alone, it moves to its fixed tab position.
        placeSettingsPaneForTab();
        break;
    case AllPanesTab:
        applyAllPanesLayout();
        break;
    // The window has no layout of its own for these tabs; tabReleased lets receivers act.
    case SearchTab:
    case CollectionTab:
    case TabCount:
        break;
    }
    Q_EMIT tabReleased(tab);
}

QList<bool> MainWindow::paneVisibility() const
{
    return {m_paneVisible[0], m_paneVisible[1], m_paneVisible[2]};
}

// m_paneVisible is the record that paneVisibility and showPaneOfCurrentView read, and each pane
// widget's visibility follows it.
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
    // The normal layout is restored only when leaving a maximized, all-panes or screen-taking
    // state, so a plain normal window keeps its size.
    if (isMaximized() || m_allPanes || m_geometryBeforeMaximizing)
        applyNormalLayout();
    setPaneVisibility(pane == PaneLayout::SongListPane, pane == PaneLayout::BrowserPane,
                      pane == PaneLayout::SettingsPane);
}

void MainWindow::showPaneMaximized(PaneLayout::Pane pane)
{
    // m_allPanes is cleared before maximize, so a resize that follows lays out single-pane frames.
    m_allPanes = false;
    maximize();
    setPaneVisibility(pane == PaneLayout::SongListPane, pane == PaneLayout::BrowserPane,
                      pane == PaneLayout::SettingsPane);
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();
    applyFitGeometry();
}

void MainWindow::maximize()
{
    // The restore point is taken only once. A second maximize, or one made while already
    // maximized, keeps the first point.
    if (!m_geometryBeforeMaximizing && !isMaximized())
        m_geometryBeforeMaximizing = geometry();
    showMaximized();
    // Without a window manager nothing answers the maximize request: take the screen ourselves.
    if (screen() && size() != screen()->availableGeometry().size() && !isFullScreen())
        setGeometry(screen()->availableGeometry());
}

void MainWindow::showBrowserPaneUnlessShown()
{
    // Example: {false, true, false} means the browser is already alone, and in the all-panes view
    // it is shown too, so nothing changes in either case.
    if (m_allPanes || paneVisibility() == QList<bool>{false, true, false})
        return;
    showSinglePane(PaneLayout::BrowserPane);
}

void MainWindow::placeSettingsPaneForTab()
{
    // The settings pane gets the all-panes height, and the settings tab shows it the same way.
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
    // PaneLayout receives the size in twips, and the swap flag matters only in the all-panes
    // arrangement. The header labels take their maximized places in the all-panes view as well.
    const QSize size = sizeInTwips();
    const PaneLayout::Frames frames =
        m_allPanes ? PaneLayout::allPanes(size.width(), size.height(), isSwapped())
                   : PaneLayout::normal(size.width(), size.height());
    for (int i = 0; i < PaneLayout::PaneCount; ++i)
        Twips::place(m_panes[i], frames.pane[i]);
    m_settingsPane->placeHeaderLabels(isMaximized() || m_allPanes);
    if (m_allPanes)
        m_settingsPane->headerLabel(SettingsPane::SwapLabel)->show();
    Q_EMIT panesLaidOut();
}

void MainWindow::applyNormalLayout()
{
    // m_allPanes is cleared first, so the resizes caused by showNormal and setGeometry lay out
    // single-pane frames.
    m_allPanes = false;
    if (isMaximized())
        showNormal();
    // The window takes the screen itself where no window manager maximizes it; it gives it back.
    if (m_geometryBeforeMaximizing) {
        setGeometry(*m_geometryBeforeMaximizing);
        // The restore point is cleared after use, so a later maximize records a new one.
        m_geometryBeforeMaximizing.reset();
    }
    m_settingsPane->placeSubFrames();
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();
    applyFitGeometry();
}

void MainWindow::applyAllPanesLayout()
{
    // m_allPanes is set before maximize, so the resize it causes already lays out all the panes.
    m_allPanes = true;
    maximize();
    setPaneVisibility(true, true, true);
    m_settingsPane->placeSubFrames();
    applyFitGeometry();
}

void MainWindow::toggleSwap()
{
    // The flag lives in the caller's last-run values, so isSwapped and every later layout see the
    // change.
    m_lastRun.swapped = !m_lastRun.swapped;
    applyFitGeometry();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every size change, whether the user's or one made by these methods, lays the panes out
    // again.
    applyFitGeometry();
}

bool MainWindow::event(QEvent *event)
{
    // In the all-panes view, each activation of the window lays the panes out again.
    if (event->type() == QEvent::WindowActivate && m_allPanes)
        applyFitGeometry();
    return QWidget::event(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored by the window manager's own button: the panes side by side belong to the
    // maximized window only, so the normal window shows the pane of the current view again.
    const Qt::WindowStates sized = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(windowState() & sized) && m_allPanes) {
        applyNormalLayout();
        showPaneOfCurrentView();
        return;
    }
    if (!isMinimized())
        return;
    // After the window manager has finished minimizing: hiding in the middle of it may leave the
    // window half iconified.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both states are checked again when the queued call runs, because the window may have
            // been restored or hidden in the meantime.
            if (isMinimized() && isVisible())
                Q_EMIT trayRequested();
        },
        Qt::QueuedConnection);
}

void MainWindow::restoreFromTray(bool maximized)
{
    // showNormal clears the minimized state first, and then the window maximizes if asked.
    showNormal();
    if (maximized) {
        showMaximized();
        return;
    }
    applyNormalLayout();
    showPaneOfCurrentView();
    applyFitGeometry();
    const LineFile file = m_settings.load(WindowGeometryFile::fileName());
    // A new file holds no saved size, so the layout just applied stands.
    if (file.isNew())
        return;
    // Starting from the current geometry means a value the file lacks keeps the current one. Only
    // the saved size is used; the position stays where the window is.
    WindowGeometryFile::Geometry saved = currentGeometry();
    WindowGeometryFile::apply(file, &saved);
    placeOnScreen(pos(), QSize(Twips::toPixels(saved.width), Twips::toPixels(saved.height)));
}

void MainWindow::showPaneOfCurrentView()
{
    switch (m_currentTab) {
    case BrowserTab:
        setPaneVisibility(false, true, false);
        return;
    case SettingsTab:
        setPaneVisibility(false, false, true);
        placeSettingsPaneForTab();
        return;
    default:
        break;
    }
    // The search and collection tabs open windows of their own: the pane alone before them stays.
    const int shown = int(m_paneVisible[0]) + int(m_paneVisible[1]) + int(m_paneVisible[2]);
    // Example: under the search tab, the song list and browser shown together (shown = 2) become
    // the song list alone, while the browser alone (shown = 1) stays.
    if (m_currentTab == SongListTab || shown != 1)
        setPaneVisibility(true, false, false);
}

void MainWindow::showBrowserPaneAtSavedSize()
{
    // A maximized window is left as it is, panes included.
    if (isMaximized())
        return;
    setPaneVisibility(false, true, false);
    // The geometry starts from its defaults, so any value the file lacks falls back to the
    // default.
    WindowGeometryFile::Geometry saved;
    WindowGeometryFile::apply(m_settings.load(WindowGeometryFile::fileName()), &saved);
    placeOnScreen(pos(), QSize(Twips::toPixels(saved.width), Twips::toPixels(saved.height)));
}

void MainWindow::showMaximizedForManual(bool layOut)
{
    showMaximized();
    if (layOut)
        applyFitGeometry();
}

void MainWindow::saveWindowGeometry()
{
    // A maximized window's geometry is not saved; the user gets a message instead.
    if (isMaximized()) {
        m_prompter.message(shellTexts::geometryRefusedWhileMaximized());
        return;
    }
    m_settings.save(WindowGeometryFile::fileName(), WindowGeometryFile::toFile(currentGeometry()));
    m_prompter.message(shellTexts::geometrySaved());
}

// ---- shut-down --------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Without a handler the close is accepted. With one, a false answer ignores the event and the
    // window stays open.
    if (m_closeHandler && !m_closeHandler->closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace kaede
