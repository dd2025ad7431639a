/*
 * A resizable modal editor for a LinkCollection. Every list edit goes through apply: it passes the
 * selected rows to a LinkCollection operation, refills the list from the collection's names, and
 * reselects the rows the operation returned. The edits are reached from a right-click menu, which
 * an event filter on the list's viewport opens, and from two arrow labels. Layout happens only in
 * resizeEvent, which converts the window's size to twips and places every control relative to the
 * list.
 */
#include "browser/ui/LinkCollectionDialog.h"

#include "browser/LinkTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace kaede {

namespace texts = browserTexts::links;
using namespace DialogPieces;

namespace {
constexpr qreal kArrowPressed = 15;
constexpr qreal kArrowReleased = 11;
// A double click on an arrow moves three more places.
constexpr int kDoubleClickRepeats = 3;
// The list leaves this much of the window's width and height to the margins, the hint and the
// row of buttons; the buttons' left edges stand this far from the list's width.
constexpr int kListMarginWidth = 300;
// The list is the window height minus 1050 twips, and the button row's top is 540 twips above the
// bottom.
constexpr int kListMarginHeight = 1050;
constexpr int kButtonRowFromBottom = 540;
constexpr int kButtonHeight = 400;
constexpr int kArrowsWidth = 1100;
// Buttons are placed from the list's width. For example, a window 6600 twips wide gives a list
// 6300 wide, which puts OK at 5055, Cancel at 3780, Select All at 2595 and Save at 1895.
constexpr int kOkFromRight = 1245;
constexpr int kCancelFromRight = 2520;
constexpr int kSelectAllFromRight = 3705;
constexpr int kSaveFromRight = 4405;
} // namespace

LinkCollectionDialog::LinkCollectionDialog(LinkCollection &links, QWidget *parent)
    : QDialog(parent), m_links(links)
{
    build();
    buildMenu();
    connectButtons();
    refill();
}

void LinkCollectionDialog::build()
{
    setObjectName(QStringLiteral("Fリンク集"));
    setWindowTitle(texts::caption());
    setModal(true);
    // A minimum width of 4405 + 1100 + 300 = 5805 twips keeps Save's left edge at 1100, just right
    // of the arrows, which end at 600 + 450 = 1050. A minimum height of 1050 + 1500 gives the list
    // at least 1500 twips.
    setMinimumSize(Twips::toPixels(kSaveFromRight + kArrowsWidth + kListMarginWidth),
                   Twips::toPixels(kListMarginHeight + 1500));
    // The starting size is 6600 by 5400 twips.
    resize(Twips::toPixels(6600), Twips::toPixels(5400));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Mouse clicks on the list arrive at its viewport, not at the list itself, so the filter goes
    // there.
    m_list->viewport()->installEventFilter(this);
    setPointSize(m_list, 11.25);

    m_hint = new QLabel(texts::hint(), this);
    m_hint->setObjectName(QStringLiteral("Label1"));

    m_up =
        buttonLabel(QStringLiteral("矢1_0"), texts::upArrow(), kArrowPressed, kArrowReleased, this);
    m_down = buttonLabel(QStringLiteral("矢1_1"), texts::downArrow(), kArrowPressed, kArrowReleased,
                         this);

    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Focus never turns one of these buttons into the default.
        b->setAutoDefault(false);
        return b;
    };
    m_ok = button(QStringLiteral("Command1"), texts::ok());
    m_cancel = button(QStringLiteral("Command2"), texts::cancel());
    m_selectAll = button(QStringLiteral("Command3"), texts::selectAll());
    m_save = button(QStringLiteral("Command4"), texts::save());
}

QAction *LinkCollectionDialog::addItem(QMenu *menu, const QString &objectName, const QString &text,
                                       std::function<void()> action)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(objectName);
    connect(item, &QAction::triggered, this, std::move(action));
    return item;
}

void LinkCollectionDialog::buildMenu()
{
    LinkCollection &l = m_links;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("メニュー"));
    // Each menu item wraps one LinkCollection call in apply; the lambdas hold the collection by
    // reference.
    addItem(m_menu, QStringLiteral("削除"), texts::removeItem(),
            [this, &l] { apply([&l](const QList<int> &s) { return l.removeSelected(s); }); });
    addItem(m_menu, QStringLiteral("選択したリンクのリスト以外を削除"), texts::keepSelectedItem(),
            [this, &l] { apply([&l](const QList<int> &s) { return l.keepSelected(s); }); });
    addItem(m_menu, QStringLiteral("名前順に並べ替える"), texts::sortByNameItem(), [this, &l] {
        // Sorting ignores the selection and returns no rows, so after a sort nothing is selected.
        apply([&l](const QList<int> &) {
            l.sortByName();
            return QList<int>();
        });
    });
    QMenu *move = m_menu->addMenu(texts::moveItem());
    move->setObjectName(QStringLiteral("移動"));
    addItem(move, QStringLiteral("上へ"), texts::upItem(),
            [this, &l] { apply([&l](const QList<int> &s) { return l.moveUp(s); }); });
    addItem(move, QStringLiteral("一番上へ"), texts::toTopItem(),
            [this, &l] { apply([&l](const QList<int> &s) { return l.moveToTop(s); }); });
    addItem(move, QStringLiteral("下へ"), texts::downItem(),
            [this, &l] { apply([&l](const QList<int> &s) { return l.moveDown(s); }); });
    addItem(move, QStringLiteral("一番下へ"), texts::toBottomItem(),
            [this, &l] { apply([&l](const QList<int> &s) { return l.moveToBottom(s); }); });
    // Emits the links at the selected rows, with no check for an empty selection.
    addItem(m_menu, QStringLiteral("デスクトップにショートカットを作成"),
            texts::desktopShortcutItem(),
            [this] { Q_EMIT shortcutsRequested(m_links.linksAt(selectedRows())); });
    addItem(m_menu, QStringLiteral("閉じる"), texts::closeItem(), [this] { reject(); });
}

void LinkCollectionDialog::connectButtons()
{
    LinkCollection &l = m_links;
    // The arrows use the same moveUp and moveDown calls as the move submenu.
    const Edit up = [&l](const QList<int> &s) { return l.moveUp(s); };
    const Edit down = [&l](const QList<int> &s) { return l.moveDown(s); };
    // A release moves one place and a double click runs the edit kDoubleClickRepeats times, each
    // through apply.
    connect(m_up, &ButtonLabel::released, this, [this, up] { moveArrow(up, 1); });
    connect(m_up, &ButtonLabel::doubleClicked, this,
            [this, up] { moveArrow(up, kDoubleClickRepeats); });
    connect(m_down, &ButtonLabel::released, this, [this, down] { moveArrow(down, 1); });
    connect(m_down, &ButtonLabel::doubleClicked, this,
            [this, down] { moveArrow(down, kDoubleClickRepeats); });
    connect(m_ok, &QPushButton::clicked, this, &LinkCollectionDialog::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &LinkCollectionDialog::cancelClicked);
    connect(m_selectAll, &QPushButton::clicked, m_list, &QListWidget::selectAll);
    connect(m_save, &QPushButton::clicked, this, &LinkCollectionDialog::saveClicked);
}

QWidget *LinkCollectionDialog::okButton() const
{
    return m_ok;
}

void LinkCollectionDialog::refill()
{
    // Clearing the list also drops its selection, which is why apply selects the rows again after
    // refill.
    m_list->clear();
    m_list->addItems(m_links.names());
}

QList<int> LinkCollectionDialog::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

void LinkCollectionDialog::selectRows(const QList<int> &rows)
{
    m_list->clearSelection();
    for (int row : rows) {
        // A row past the end of the list gives no item and is skipped.
        if (QListWidgetItem *item = m_list->item(row))
            item->setSelected(true);
    }
}

// Each pass starts from the selection the previous pass restored, so repeated moves build on one
// another. Called from the menu, it runs even with nothing selected. Afterwards the view scrolls
// to the first selected row, if there is one.
void LinkCollectionDialog::apply(const Edit &edit, int times)
{
    for (int i = 0; i < times; ++i) {
        const QList<int> selection = edit(selectedRows());
        refill();
        selectRows(selection);
    }
    if (!selectedRows().isEmpty())
        m_list->scrollToItem(m_list->item(selectedRows().first()));
}

// The arrows move a selection only; without one they do nothing, not even beep.
void LinkCollectionDialog::moveArrow(const Edit &edit, int times)
{
    if (!selectedRows().isEmpty())
        apply(edit, times);
}

// The menu opens on the right button's release over a selection; the press leaves the selection
// alone.
bool LinkCollectionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Every right-button press and release on the list is swallowed, so the list never sees them.
    // All other events, including left clicks, reach the list unchanged.
    if (watched == m_list->viewport()) {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                if (type == QEvent::MouseButtonRelease && !selectedRows().isEmpty())
                    m_menu->popup(mouse->globalPosition().toPoint());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Controls are placed nowhere else, so they take their places on the first resize event and after
// every resize after that.
void LinkCollectionDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    const int listWidth = width - kListMarginWidth;
    const int listHeight = height - kListMarginHeight;
    placeTwips(m_list, 120, 120, listWidth, listHeight);
    // The hint sits 20 twips below the list and spans the list's width.
    placeTwips(m_hint, 120, 120 + listHeight + 20, listWidth, 300);
    const int row = height - kButtonRowFromBottom;
    placeTwips(m_up, 120, row, 450, kButtonHeight);
    placeTwips(m_down, 600, row, 450, kButtonHeight);
    placeTwips(m_save, listWidth - kSaveFromRight, row, 660, kButtonHeight);
    placeTwips(m_selectAll, listWidth - kSelectAllFromRight, row, 1140, kButtonHeight);
    placeTwips(m_cancel, listWidth - kCancelFromRight, row, 1200, kButtonHeight);
    placeTwips(m_ok, listWidth - kOkFromRight, row, 1200, kButtonHeight);
}

} // namespace kaede
