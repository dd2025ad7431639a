/*
 * Builds the widgets of the browser pane and wires them to a BrowserPaneController, which holds
 * the pane's rules. The constructor makes the menus, the labels, the hidden address box and the
 * two containers, then connects presses, drops and menu actions to the controller and forwards its
 * signals outward. The browser itself is made by ensureBrowser on the first show, added to the
 * host's layout and attached to the controller. Until setPlacedByWindow is called, resizeEvent
 * puts the browser beside a column of arrows and labels; after that, the main window places them.
 */
#include "browser/ui/BrowserPane.h"

#include "browser/BrowserComponent.h"
#include "browser/PaneTexts.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/BrowserPaneDropTarget.h"
#include "browser/ui/BrowserPaneMenus.h"
#include "settings/SettingsFolder.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kaede {

namespace {

// Base slots of the colour scheme.
constexpr int kFullPathLabelSlot = 41;
constexpr int kAddressBoxSlot = 43;
constexpr int kHomeLabelSlot = 45;
constexpr int kAddLabelSlot = 47;
constexpr int kReplaceLabelSlot = 49;
constexpr int kArrowStripSlot = 84;
constexpr int kBackArrowSlot = 92;
constexpr int kForwardArrowSlot = 94;

// Press sizes of the labels, in points.
constexpr qreal kArrowPressed = 25;
constexpr qreal kArrowReleased = 14;
// The arrows' fonts get this bold design size, apart from the press and release sizes handed to
// ButtonLabel.
constexpr qreal kArrowDesign = 14.25;
constexpr qreal kLabelPressed = 16;
constexpr qreal kLabelReleased = 12;

// Every label gets its press and release sizes and top-centre alignment here; makeArrow then
// overrides the alignment.
ButtonLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, qreal pressed,
                       qreal released)
{
    auto *label = new ButtonLabel(caption, parent);
    label->setObjectName(name);
    label->setPressSizes(pressed, released);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

ButtonLabel *makeArrow(QWidget *parent, int index, const QString &caption)
{
    // Arrows are named by index, with 0 for back and 1 for forward as buildLabels passes them.
    ButtonLabel *arrow = makeLabel(parent, QStringLiteral("矢印ラベル_%1").arg(index), caption,
                                   kArrowPressed, kArrowReleased);
    QFont font = arrow->font();
    font.setBold(true);
    font.setPointSizeF(kArrowDesign);
    arrow->setFont(font);
    arrow->setAlignment(Qt::AlignCenter);
    // Nothing to go back or forward to at start.
    arrow->setEnabled(false);
    return arrow;
}

// Computed in a free function because the constructor's initializer list needs the paths before
// the body runs.
BrowserPaneController::Paths pathsOf(const SettingsFolder &settings)
{
    return {settings.filePath(browserTexts::registration::pageFile()), settings.programFolder()};
}

} // namespace

// The body's order matters. m_menus must exist before the connect calls use it, and buildLayout
// reparents the arrows that buildLabels made. buildAddressBox reads m_controller and m_lastRun,
// which the initializer list has already set.
BrowserPane::BrowserPane(Services &services, const SettingsFolder &settings,
                         LastRunFile::Values &lastRun, QWidget *parent)
    : QWidget(parent),
      m_controller(std::make_unique<BrowserPaneController>(services, lastRun, pathsOf(settings))),
      m_factory(createWebEngineBrowser), m_lastRun(lastRun)
{
    setObjectName(QStringLiteral("BrowserPane"));
    m_menus = new BrowserPaneMenus(this);
    buildLabels();
    buildAddressBox();
    buildLayout();
    connectArrows();
    connectHomeLabel();
    connectSideLabels();
    connectMenus();
    connect(m_controller.get(), &BrowserPaneController::paneShowRequested, this,
            &BrowserPane::paneShowRequested);
    connect(m_controller.get(), &BrowserPaneController::readmeShown, this,
            &BrowserPane::readmeShown);
}

BrowserPane::~BrowserPane()
{
    // The rules go first: nothing may answer into them while the browser is taken down.
    m_controller.reset();
    m_browser.reset();
}

void BrowserPane::buildLabels()
{
    using namespace browserTexts::pane;
    m_backArrow = makeArrow(this, 0, backArrowCaption());
    m_forwardArrow = makeArrow(this, 1, forwardArrowCaption());
    m_homeLabel = makeLabel(this, QStringLiteral("ホームラベル"), homeLabelCaption(), kLabelPressed,
                            kLabelReleased);
    m_homeLabel->setToolTip(homeLabelTip());
    m_homeLabel->setMouseTracking(true);
    // The patrol's captions lead with blanks that push the word onto the next line of the narrow
    // label; the column of labels keeps its width all the same.
    m_homeLabel->setWordWrap(true);
    m_homeLabel->setSizePolicy(QSizePolicy::Ignored, m_homeLabel->sizePolicy().verticalPolicy());
    // The filter lets eventFilter renew the tooltip on each mouse move; mouse tracking makes those
    // moves arrive without a button held.
    m_homeLabel->installEventFilter(this);
    m_addLabel = makeLabel(this, QStringLiteral("追加ラベル"), addLabelCaption(), kLabelPressed,
                           kLabelReleased);
    m_replaceLabel = makeLabel(this, QStringLiteral("書換ラベル"), replaceLabelCaption(),
                               kLabelPressed, kLabelReleased);
    for (ButtonLabel *side : {m_addLabel, m_replaceLabel})
        side->setToolTip(sideLabelTip());
    ColourMode::setBaseSlot(m_backArrow, kBackArrowSlot);
    ColourMode::setBaseSlot(m_forwardArrow, kForwardArrowSlot);
    ColourMode::setBaseSlot(m_homeLabel, kHomeLabelSlot);
    ColourMode::setBaseSlot(m_addLabel, kAddLabelSlot);
    ColourMode::setBaseSlot(m_replaceLabel, kReplaceLabelSlot);
}

void BrowserPane::buildAddressBox()
{
    // Both live in the settings pane once the main window has placed them; until then they stay
    // hidden here.
    m_fullPathLabel = new ButtonLabel(browserTexts::pane::fullPathLabelCaption(), this);
    m_fullPathLabel->setObjectName(QStringLiteral("フルパスラベル"));
    m_fullPathLabel->hide();
    m_addressBox = new QLineEdit(this);
    m_addressBox->setObjectName(QStringLiteral("アドレスボックス"));
    // eventFilter only acts on the home label, so events for the box pass to the base handler
    // unchanged.
    m_addressBox->installEventFilter(this);
    m_addressBox->hide();
    ColourMode::setBaseSlot(m_fullPathLabel, kFullPathLabelSlot);
    ColourMode::setBaseSlot(m_addressBox, kAddressBoxSlot);
    // The box is filled before the connection below; setText does not emit textEdited, so only
    // typing reaches setHomeAddress.
    refreshHomeAddress();
    connect(m_addressBox, &QLineEdit::textEdited, m_controller.get(),
            &BrowserPaneController::setHomeAddress);
    connect(m_controller.get(), &BrowserPaneController::homeAddressChanged, this,
            [this](const QString &address) {
                // An edit made in this box comes back as the same address, and skipping setText
                // keeps the cursor where the user is typing.
                if (m_addressBox->text() != address)
                    m_addressBox->setText(address);
            });
    auto *boxDrops = new BrowserPaneDropTarget(m_addressBox);
    connect(boxDrops, &BrowserPaneDropTarget::dropped, m_controller.get(),
            &BrowserPaneController::dropOnAddressBox);
    connect(m_fullPathLabel, &ButtonLabel::rightPressed, this,
            [this] { m_menus->homeText->popup(QCursor::pos()); });
}

void BrowserPane::buildLayout()
{
    m_arrowStrip = new QWidget(this);
    m_arrowStrip->setObjectName(QStringLiteral("矢下ラベル"));
    ColourMode::setBaseSlot(m_arrowStrip, kArrowStripSlot);
    // Reparenting moves the arrows into the strip so its horizontal layout can place them side by
    // side.
    m_backArrow->setParent(m_arrowStrip);
    m_forwardArrow->setParent(m_arrowStrip);
    auto *arrows = new QHBoxLayout(m_arrowStrip);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(m_backArrow);
    arrows->addWidget(m_forwardArrow);

    // The rest is placed by the layout of the main window, which knows the pane's size.
    m_browserHost = new QWidget(this);
    m_browserHost->setObjectName(QStringLiteral("IE1の枠"));
    // ensureBrowser adds the view to this layout, so the view fills the host at whatever size the
    // host is given.
    m_browserLayout = new QVBoxLayout(m_browserHost);
    m_browserLayout->setContentsMargins(0, 0, 0, 0);
}

void BrowserPane::connectArrows()
{
    BrowserPaneController *rules = m_controller.get();
    // arm binds one direction, so a right press calls pressArrow just like a left press. For
    // example, right-pressing back calls pressArrow(true); releasing it then refills backItems
    // from fillBackMenu and pops up the back menu at the cursor.
    const auto arm = [rules](bool back) { return [rules, back] { rules->pressArrow(back); }; };
    connect(m_backArrow, &ButtonLabel::pressed, rules, arm(true));
    connect(m_backArrow, &ButtonLabel::rightPressed, rules, arm(true));
    connect(m_forwardArrow, &ButtonLabel::pressed, rules, arm(false));
    connect(m_forwardArrow, &ButtonLabel::rightPressed, rules, arm(false));
    connect(m_backArrow, &ButtonLabel::released, rules, &BrowserPaneController::releaseBack);
    connect(m_forwardArrow, &ButtonLabel::released, rules, &BrowserPaneController::releaseForward);
    connect(m_backArrow, &ButtonLabel::rightReleased, this, [this] {
        BrowserPaneMenus::fillHistoryMenu(m_menus->backItems, m_controller->fillBackMenu());
        m_menus->back->popup(QCursor::pos());
    });
    connect(m_forwardArrow, &ButtonLabel::rightReleased, this, [this] {
        BrowserPaneMenus::fillHistoryMenu(m_menus->forwardItems, m_controller->fillForwardMenu());
        m_menus->forward->popup(QCursor::pos());
    });
    // History signals set the arrows' enabled state; setColourMode also sets it directly.
    connect(&m_controller->history(), &PageHistory::arrowsChanged, this,
            [this](bool back, bool forward) {
                m_backArrow->setEnabled(back);
                m_forwardArrow->setEnabled(forward);
            });
}

void BrowserPane::connectHomeLabel()
{
    BrowserPaneController *rules = m_controller.get();
    // A left release both releases the label and goes home; a right release only releases it,
    // because the right press opens the folder menu.
    connect(m_homeLabel, &ButtonLabel::released, rules, [rules] {
        rules->releaseHomeLabel();
        rules->goHome();
    });
    connect(m_homeLabel, &ButtonLabel::rightReleased, rules,
            &BrowserPaneController::releaseHomeLabel);
    connect(m_homeLabel, &ButtonLabel::rightPressed, this, [this] {
        // The folder menu is refilled from the controller at each right press, before it pops up.
        m_menus->prepareFolderMenu(m_controller->prepareFolderMenu());
        m_menus->folder->popup(QCursor::pos());
    });
    auto *drops = new BrowserPaneDropTarget(m_homeLabel);
    connect(drops, &BrowserPaneDropTarget::dropped, this, &BrowserPane::homeLabelDropped);
}

void BrowserPane::connectSideLabels()
{
    connect(m_addLabel, &ButtonLabel::released, this, &BrowserPane::addLabelReleased);
    connect(m_replaceLabel, &ButtonLabel::released, this, &BrowserPane::replaceLabelReleased);
    connect(m_replaceLabel, &ButtonLabel::rightPressed, this,
            &BrowserPane::replaceLabelRightPressed);
    connect(m_addLabel, &ButtonLabel::rightPressed, this, [this] {
        Q_EMIT addLabelRightPressed();
        m_menus->add->popup(QCursor::pos());
    });
    auto *addDrops = new BrowserPaneDropTarget(m_addLabel);
    connect(addDrops, &BrowserPaneDropTarget::dropped, this, &BrowserPane::addLabelDropped);
    auto *replaceDrops = new BrowserPaneDropTarget(m_replaceLabel);
    connect(replaceDrops, &BrowserPaneDropTarget::dropped, this, &BrowserPane::replaceLabelDropped);
}

void BrowserPane::connectMenus()
{
    BrowserPaneController *rules = m_controller.get();
    BrowserPaneMenus &m = *m_menus;
    connect(m.home, &QAction::triggered, rules, &BrowserPaneController::showHome);
    connect(m.refresh, &QAction::triggered, rules, &BrowserPaneController::refresh);
    connect(m.stop, &QAction::triggered, rules, &BrowserPaneController::stop);
    connect(m.clipboardUrl, &QAction::triggered, rules,
            &BrowserPaneController::navigateToClipboard);
    connect(m.oneLevelUp, &QAction::triggered, rules, &BrowserPaneController::goOneLevelUp);
    connect(m.patrol, &QAction::triggered, rules, &BrowserPaneController::patrolThisPage);
    // Each action captures its own index by value, so openBookmark gets the action's position in
    // m.bookmarks.
    for (int i = 0; i < m.bookmarks.size(); ++i)
        connect(m.bookmarks[i], &QAction::triggered, rules, [rules, i] { rules->openBookmark(i); });
    connect(m.copyUrl, &QAction::triggered, rules, &BrowserPaneController::copyUrl);
    connect(m.desktopShortcut, &QAction::triggered, rules,
            &BrowserPaneController::createShortcutOfCurrentPage);
    // forwardItems is indexed with the same j, so the two lists must be the same length.
    for (int j = 0; j < m.backItems.size(); ++j) {
        connect(m.backItems[j], &QAction::triggered, rules, [rules, j] { rules->chooseBack(j); });
        connect(m.forwardItems[j], &QAction::triggered, rules,
                [rules, j] { rules->chooseForward(j); });
    }
    connect(m.setCurrentPageAsHome, &QAction::triggered, rules,
            &BrowserPaneController::setCurrentPageAsHome);
    connect(m.defaultHome, &QAction::triggered, rules, &BrowserPaneController::restoreDefaultHome);
}

void BrowserPane::ensureBrowser()
{
    // It returns at once when a browser exists or no factory is set, so a browser is made at most
    // once. If the factory gives null, m_browser stays empty and the next show tries again.
    if (m_browser || !m_factory)
        return;
    m_browser = m_factory(m_browserHost);
    if (!m_browser)
        return;
    QWidget *view = m_browser->widget();
    view->setObjectName(QStringLiteral("IE1"));
    m_browserLayout->addWidget(view);
    view->show();
    // The view is in the layout before attach, and browserCreated comes after attach, so receivers
    // get a browser already tied to the controller.
    m_controller->attach(m_browser.get());
    Q_EMIT browserCreated(m_browser.get());
}

void BrowserPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Once the main window places the widgets, the pane only passes the event on.
    if (m_placedByWindow)
        return;
    // The column is twice one arrow's width hint, room for both arrows side by side.
    const int column = 2 * m_backArrow->sizeHint().width();
    const int buttons = m_playerButtons ? m_playerButtons->height() : 0;
    const int high = height() - buttons;
    m_browserHost->setGeometry(0, 0, width() - column, high);
    m_arrowStrip->setGeometry(width() - column, 0, column, m_backArrow->sizeHint().height());
    const int labelsTop = m_arrowStrip->height();
    // Home gets one fifth of the height under the strip, add two fifths, and replace the rest,
    // remainder included. For a pane of 800 by 600 with an arrow hint of 20 by 30 and a button row
    // 40 high: column is 40 and high is 560. part is (560 - 30) / 5 = 106. Home sits at y 30 with
    // height 106, add at y 136 with 212, and replace at y 348 with 212. The button row moves to y
    // 560.
    const int part = (high - labelsTop) / 5;
    m_homeLabel->setGeometry(width() - column, labelsTop, column, part);
    m_addLabel->setGeometry(width() - column, labelsTop + part, column, 2 * part);
    m_replaceLabel->setGeometry(width() - column, labelsTop + 3 * part, column,
                                high - labelsTop - 3 * part);
    if (m_playerButtons)
        m_playerButtons->move(0, high);
}

void BrowserPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Every show calls this, but only the first makes the browser.
    ensureBrowser();
}

bool BrowserPane::eventFilter(QObject *watched, QEvent *event)
{
    // The tooltip is recomputed from the controller at each move over the home label; the base
    // filter still gets every event.
    if (watched == m_homeLabel && event->type() == QEvent::MouseMove)
        m_homeLabel->setToolTip(m_controller->homeLabelMoveTip());
    return QWidget::eventFilter(watched, event);
}

void BrowserPane::setPlayerButtons(QWidget *row)
{
    // A null row is ignored, and any row already set stays.
    if (!row)
        return;
    row->setObjectName(QStringLiteral("Picture3_1"));
    // Parenting the row to the pane lets resizeEvent move it below the browser host.
    row->setParent(this);
    m_playerButtons = row;
    row->show();
}

void BrowserPane::refreshHomeAddress()
{
    if (m_addressBox->text() != m_lastRun.homeAddress)
        m_addressBox->setText(m_lastRun.homeAddress);
}

void BrowserPane::showFolderOfFile(const QString &path)
{
    m_controller->showFolderOfFile(path);
}

void BrowserPane::showRegistrationPageAfterDrop(bool replaced)
{
    m_controller->showRegistrationPage();
    if (!replaced)
        return;
    // The patrol is stopped only when the controller has one. The cleared tooltip is set again by
    // eventFilter at the next mouse move over the label.
    if (PatrolRoute *patrol = m_controller->patrolRoute())
        patrol->stop();
    m_homeLabel->setText(browserTexts::pane::homeLabelCaptionAfterReplace());
    m_homeLabel->setToolTip(QString());
}

void BrowserPane::setCurrentPageAsHome()
{
    m_controller->setCurrentPageAsHome();
}

void BrowserPane::restoreDefaultHome()
{
    m_controller->restoreDefaultHome();
}

void BrowserPane::fitPictureIfShown()
{
    // When no picture is shown alone, choosing the tab leaves the page as it is.
    if (m_controller->showsPicture())
        m_controller->fitPicture();
}

void BrowserPane::resetHistory()
{
    m_controller->resetHistory();
}

void BrowserPane::setColourMode(bool on)
{
    // Ending colour mode resets the history first, so the state read below is the reset one.
    if (!on)
        m_controller->resetHistory();
    const PageHistory &history = m_controller->history();
    // While colour mode is on, both arrows are enabled whatever the history says.
    m_backArrow->setEnabled(on || history.backEnabled());
    m_forwardArrow->setEnabled(on || history.forwardEnabled());
}

} // namespace kaede
