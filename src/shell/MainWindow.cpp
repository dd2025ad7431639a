#include "shell/MainWindow.h"

#include "platform/ButtonLabel.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Twips.h"
#include "shell/SettingsFolder.h"
#include "shell/SettingsPane.h"
#include "shell/ShellTexts.h"

#include <QCloseEvent>
#include <QMenu>
#include <cmath>

namespace kaede {

namespace {

// The design width of the font-size bar; its unit is what one step of the bar moves.
constexpr int kFontBarWidth = 2055;
int fontBarUnit()
{
    return static_cast<int>(std::lround((kFontBarWidth - 135) / 13.0));
}

QString registrationPagePath(const SettingsFolder &settings)
{
    return settings.filePath(QStringLiteral("ブラウザ登録リスト.htm"));
}

struct TabSpec {
    MainWindow::Tab tab;
    const char16_t *caption;
    int left;
    int width;
};

constexpr TabSpec kTabSpecs[] = {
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
    return QStringLiteral(
        "#Form1 { background: black; }"
        "QGroupBox { color: white; border: 1px solid #606060; margin-top: 9px; padding-top: 2px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }"
        "QLabel { color: white; }"
        "QCheckBox { background: #333333; color: white; }"
        "QLabel[role=\"tab\"] { background: #f0f0f0; color: black; }"
        "QListWidget, QLineEdit { background: black; color: white; }");
}

} // namespace

MainWindow::MainWindow(SettingsFolder &settings, Services &services, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_services(services),
      m_lastRun(registrationPagePath(settings), settings.programFolder(), fontBarUnit()),
      m_options(m_lastRun.values())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(texts::programTitle());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(defaultStyleSheet());

    buildPanes();
    buildTabs();
    buildResetMenu();
    connectSettingsPane();

    for (QTimer *timer : {&m_openRegistrationOrder, &m_openPageSource, &m_openSearch}) {
        timer->setSingleShot(true);
        timer->setInterval(1);
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPanes()
{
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
    for (const TabSpec &spec : kTabSpecs) {
        auto *label = new ButtonLabel(QString::fromUtf16(spec.caption), this);
        label->setObjectName(QStringLiteral("タブボタン_%1").arg(spec.tab));
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("role", QStringLiteral("tab"));
        label->setPointSize(11.25);
        label->setPressSizes(14, 11);
        Twips::place(label, spec.left, 0, spec.width, 255);
        const Tab tab = spec.tab;
        connect(label, &ButtonLabel::pressed, this, [this, tab] { onTabPressed(tab); });
        connect(label, &ButtonLabel::released, this, &MainWindow::onTabReleased);
        m_tabs[spec.tab] = label;
    }
}

void MainWindow::buildResetMenu()
{
    m_resetMenu = new QMenu(texts::resetMenuCaption(), this);
    m_resetMenu->setObjectName(QStringLiteral("初期化"));
    m_resetMenu->addAction(texts::resetColoursItem());
    m_resetMenu->addAction(texts::resetSettingsItem(), this, &MainWindow::resetLastRun);
    m_resetMenu->addAction(texts::resetSongListItem());
    m_resetMenu->addAction(texts::resetRegistrationItem());
    m_resetMenu->addAction(texts::resetAllItem());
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
            label->setPointSize(11);
            if (!isMinimized())
                m_settingsPane->placeSubFrames();
        });
        label->setPressSizes(0, 0);
    }
}

// ---- start-up -------------------------------------------------------------------------------

void MainWindow::startUp()
{
    m_options.setStarting(true);
    m_lastRun.values().swapped = false;
    for (QGroupBox *pane : m_panes)
        pane->hide();
    setPaneVisibility(true, false, false);
    resize(Twips::toPixels(6395), Twips::toPixels(5060));
    m_settingsPane->placeSubFrames();
    m_allPanes = false;
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();

    loadLastRun();
    loadWindowGeometry();

    m_options.setStarting(false);
    m_settingsPane->headerLabel(SettingsPane::ActionLabel0)->hide();
    m_settingsPane->headerLabel(SettingsPane::ActionLabel1)->hide();
    setPaneVisibility(true, false, false);
    applyStartupView();
}

void MainWindow::loadLastRun()
{
    const LineFile file = m_settings.load(LastRunFile::fileName());
    if (file.isNew()) {
        m_lastRun.resetToDefaults();
        saveLastRun();
    } else {
        m_lastRun.apply(file);
    }
    syncOptionsToWidgets();
}

void MainWindow::loadWindowGeometry()
{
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
    if (v.startInTray)
        hide();
}

void MainWindow::syncOptionsToWidgets()
{
    m_settingsPane->showOptions(m_options);
}

// ---- options --------------------------------------------------------------------------------

void MainWindow::onOptionClicked(OptionGroups::Box box, bool nowChecked)
{
    m_options.click(box, nowChecked);
    syncOptionsToWidgets();
}

// ---- tabs and panes -------------------------------------------------------------------------

void MainWindow::onTabPressed(Tab tab)
{
    m_currentTab = tab;
}

void MainWindow::onTabReleased()
{
    switch (m_currentTab) {
    case SongListTab:
        showSinglePane(PaneLayout::SongListPane);
        break;
    case BrowserTab:
        showSinglePane(PaneLayout::BrowserPane);
        break;
    case SettingsTab:
        showSinglePane(PaneLayout::SettingsPane);
        placeSettingsPaneForTab();
        break;
    case AllPanesTab:
        applyAllPanesLayout();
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
    if (isMaximized() || m_allPanes)
        applyNormalLayout();
    setPaneVisibility(pane == PaneLayout::SongListPane, pane == PaneLayout::BrowserPane,
                      pane == PaneLayout::SettingsPane);
}

void MainWindow::placeSettingsPaneForTab()
{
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
    const PaneLayout::Frames frames =
        m_allPanes ? PaneLayout::allPanes(size.width(), size.height(), isSwapped())
                   : PaneLayout::normal(size.width(), size.height());
    for (int i = 0; i < PaneLayout::PaneCount; ++i)
        Twips::place(m_panes[i], frames.pane[i]);
    m_settingsPane->placeHeaderLabels(isMaximized() || m_allPanes);
    if (m_allPanes)
        m_settingsPane->headerLabel(SettingsPane::SwapLabel)->show();
}

void MainWindow::applyNormalLayout()
{
    m_allPanes = false;
    if (isMaximized())
        showNormal();
    m_settingsPane->placeSubFrames();
    m_settingsPane->headerLabel(SettingsPane::SwapLabel)->hide();
    applyFitGeometry();
}

void MainWindow::applyAllPanesLayout()
{
    m_allPanes = true;
    showMaximized();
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
    m_lastRun.values().swapped = !m_lastRun.values().swapped;
    applyArrangement();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyFitGeometry();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_allPanes)
        applyArrangement();
    return QWidget::event(event);
}

// ---- the last-run file and the geometry file --------------------------------------------------

void MainWindow::saveLastRun()
{
    m_settings.save(LastRunFile::fileName(), m_lastRun.toFile());
}

void MainWindow::resetLastRun()
{
    m_lastRun.resetToDefaults();
    syncOptionsToWidgets();
    saveLastRun();
}

void MainWindow::saveWindowGeometry()
{
    if (isMaximized()) {
        m_services.prompter.message(texts::geometryRefusedWhileMaximized());
        return;
    }
    const WindowGeometryFile::Geometry geometry{Twips::fromPixels(y()), Twips::fromPixels(x()),
                                                Twips::fromPixels(height()),
                                                Twips::fromPixels(width())};
    m_settings.save(WindowGeometryFile::fileName(), WindowGeometryFile::toFile(geometry));
    m_services.prompter.message(texts::geometrySaved());
}

// ---- shut-down --------------------------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveLastRun();
    event->accept();
}

} // namespace kaede
