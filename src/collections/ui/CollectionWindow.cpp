/*
 * The base of both collection windows. It builds the shared widgets, lays them out in twips
 * through a CollectionWindowLayout, passes the user's actions on lists, labels and buttons to an
 * attached CollectionEditor, and redraws from that editor's signals. attachEditor must come before
 * open(), because open() calls the editor and every handler goes through it. The splitter has two
 * places: m_splitterLeft, where it stands now, and the layout's stored place, which comes back
 * when the window opens and each time it is activated; only a drag writes the stored place.
 * Closing goes through the editor's closeRequested, which may save size, font size and splitter
 * first.
 */
#include "collections/ui/CollectionWindow.h"

#include "collections/CollectionEditor.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/ListWidgetSync.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace kaede {

namespace texts = collectionsTexts;
using namespace DialogPieces;

namespace {
// Passed to every buttonLabel below, the larger size first.
constexpr qreal kPressedSize = 15;
constexpr qreal kReleasedSize = 11;

// The window keeps its own colours, whatever the main window's look is.
QString ownStyleSheet()
{
    // The splitter label has no text, so the #棒1 background is what makes it visible.
    return QStringLiteral("QLabel { color: black; }"
                          "QListWidget, QLineEdit, QComboBox { background: white; color: black; }"
                          "QLabel:disabled { color: #909090; }"
                          "QLabel#棒1 { background: #c8c8c8; }");
}
} // namespace

// m_layout is only bound to the settings folder and file here; nothing is loaded until open().
CollectionWindow::CollectionWindow(const Names &names, SettingsFolder &settings, QWidget *parent)
    : QDialog(parent), m_layout(settings, names.layoutFile)
{
    build(names);
}

void CollectionWindow::build(const Names &names)
{
    setObjectName(names.objectName);
    setWindowTitle(names.caption);
    setStyleSheet(ownStyleSheet());
    setAttribute(Qt::WA_DeleteOnClose);

    m_names = new QListWidget(this);
    m_names->setObjectName(QStringLiteral("List1"));
    m_items = new QListWidget(this);
    m_items->setObjectName(QStringLiteral("List2"));
    for (QListWidget *list : {m_names, m_items}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Long lists fill at once.
        list->setUniformItemSizes(true);
    }
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("Text1"));

    m_searchBox = new QComboBox(this);
    m_searchBox->setObjectName(names.searchBoxName);
    m_searchBox->setEditable(true);
    // With NoInsert, a typed search is not added to the list; the entries come only from
    // showHistory.
    m_searchBox->setInsertPolicy(QComboBox::NoInsert);
    m_searchLabel = buttonLabel(QStringLiteral("Label1"), texts::searchLabel(), kPressedSize,
                                kReleasedSize, this);
    m_switchLabel = buttonLabel(QStringLiteral("Label2"), names.switchLabelText, kPressedSize,
                                kReleasedSize, this);
    m_newListLabel = buttonLabel(QStringLiteral("新規作成ボタン"), texts::newListLabel(),
                                 kPressedSize, kReleasedSize, this);
    // Four arrows, up and down in turn. Index i becomes CollectionEditor::Arrow i in
    // connectControls, so this order has to match that enum.
    const QString arrowTexts[4] = {texts::upArrow(), texts::downArrow(), texts::upArrow(),
                                   texts::downArrow()};
    for (int i = 0; i < 4; ++i)
        m_arrows[i] = buttonLabel(QStringLiteral("矢1_%1").arg(i), arrowTexts[i], kPressedSize,
                                  kReleasedSize, this);

    m_namesCount = new QLabel(this);
    m_namesCount->setObjectName(QStringLiteral("Label3"));
    m_itemsCount = new QLabel(this);
    m_itemsCount->setObjectName(QStringLiteral("Label4"));
    m_splitter = new QLabel(this);
    m_splitter->setObjectName(QStringLiteral("棒1"));
    // A plain label with a split cursor stands in as the splitter; dragSplitter moves it through
    // the event filter.
    m_splitter->setCursor(Qt::SplitHCursor);
    m_splitter->installEventFilter(this);

    m_ok = new QPushButton(texts::ok(), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_cancel = new QPushButton(texts::cancel(), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    // With autoDefault off, Return presses neither button; keyPressEvent also drops it.
    for (QPushButton *button : {m_ok, m_cancel})
        button->setAutoDefault(false);

    // The form menu opens on a right-button release over the window itself.
    m_formMenu = new QMenu(texts::formMenuCaption(), this);
    m_formMenu->setObjectName(QStringLiteral("フォームメニュー"));
    QAction *font = m_formMenu->addAction(texts::fontSettingsItem());
    font->setObjectName(QStringLiteral("フォント設定"));
    connect(font, &QAction::triggered, this, &CollectionWindow::fontSettingsRequested);
}

void CollectionWindow::applyStoredLayout()
{
    const CollectionWindowLayout::Values &values = m_layout.load();
    m_splitterLeft = values.splitterLeft;
    setListFontSize(values.fontSize);
    resize(Twips::toPixels(values.width), Twips::toPixels(values.height));
    // Places everything at the loaded splitter without waiting for a resize event.
    layOut(m_splitterLeft);
}

void CollectionWindow::open()
{
    // Order: the stored size and font first, then the editor fills the lists through its signals,
    // then the window shows.
    applyStoredLayout();
    m_editor->open();
    showModallyAt(parentWidget());
}

void CollectionWindow::saveLayout()
{
    m_layout.save(
        {Twips::fromPixels(height()), Twips::fromPixels(width()), m_fontSize, m_splitterLeft});
}

void CollectionWindow::setListFontSize(double points)
{
    m_fontSize = points;
    // An explicit initializer_list is needed because the three pointers are of different widget
    // types.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_names, m_items, m_comment})
        setPointSize(widget, points);
}

void CollectionWindow::showModallyAt(QWidget *mainWindow)
{
    DialogPieces::showModallyAt(this, mainWindow);
}

void CollectionWindow::layOut(int splitterLeft)
{
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    // A requested place is clamped to the current width first; the clamped value is what stays in
    // m_splitterLeft and what a drag stores.
    m_splitterLeft = CollectionWindowLayout::clampedSplitter(width, splitterLeft);
    const CollectionWindowLayout::Places p =
        CollectionWindowLayout::place(width, height, m_splitterLeft);
    Twips::place(m_searchBox, p.searchBox);
    Twips::place(m_searchLabel, p.searchLabel);
    Twips::place(m_switchLabel, p.switchLabel);
    Twips::place(m_newListLabel, p.newListLabel);
    Twips::place(m_names, p.names);
    Twips::place(m_items, p.songs);
    Twips::place(m_splitter, p.splitter);
    Twips::place(m_comment, p.comment);
    for (int i = 0; i < 4; ++i)
        Twips::place(m_arrows[i], p.arrows[i]);
    Twips::place(m_namesCount, p.namesCount);
    Twips::place(m_itemsCount, p.songsCount);
    Twips::place(m_cancel, p.cancel);
    Twips::place(m_ok, p.ok);
}

void CollectionWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int width = Twips::fromPixels(this->width());
    // While opening, resizes keep the stored splitter. Later resizes move it to
    // splitterAfterResize, which depends on the new width alone, and do not store it.
    layOut(m_opening ? m_layout.storedSplitterLeft()
                     : CollectionWindowLayout::splitterAfterResize(width));
}

void CollectionWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A zero-time timer clears m_opening, so resize events handled in the same turn as showing
    // still see it set.
    QTimer::singleShot(0, this, [this] { m_opening = false; });
}

bool CollectionWindow::event(QEvent *event)
{
    // Coming back to the window (also from one of its dialogs) brings the splitter back to its
    // stored place.
    if (event->type() == QEvent::WindowActivate)
        layOut(m_layout.storedSplitterLeft());
    return QDialog::event(event);
}

void CollectionWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // This is only reached by right clicks the children do not take; the lists' viewports are
    // filtered separately for their own menus.
    if (event->button() == Qt::RightButton)
        m_formMenu->popup(event->globalPosition().toPoint());
    QDialog::mouseReleaseEvent(event);
}

bool CollectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only splitter events are handled here; everything else goes on to QDialog.
    if (watched == m_splitter && dragSplitter(event))
        return true;
    return QDialog::eventFilter(watched, event);
}

// The splitter follows the pointer while the button is down; where the button comes up, the
// lists are laid out again and the place is kept (it is written with the layout file).
bool CollectionWindow::dragSplitter(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // The start x is in pixels and the start place in twips. A non-negative m_dragStartX marks
        // a drag in progress.
        m_dragStartX = static_cast<int>(press->globalPosition().x());
        m_dragStartLeft = m_splitterLeft;
        // The press is consumed so the label does nothing else with it.
        return true;
    }
    case QEvent::MouseMove: {
        if (m_dragStartX < 0)
            return false;
        auto *move = static_cast<QMouseEvent *>(event);
        const int delta = static_cast<int>(move->globalPosition().x()) - m_dragStartX;
        // During the drag only the label moves, in pixels; the lists keep their places until
        // release.
        m_splitter->move(Twips::toPixels(m_dragStartLeft) + delta, m_splitter->y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dragStartX < 0)
            return false;
        auto *release = static_cast<QMouseEvent *>(event);
        const int delta = static_cast<int>(release->globalPosition().x()) - m_dragStartX;
        m_dragStartX = -1;
        // The pixel delta goes back to twips. layOut clamps it, and the clamped m_splitterLeft is
        // then stored.
        layOut(m_dragStartLeft + Twips::fromPixels(delta));
        m_layout.setStoredSplitterLeft(m_splitterLeft);
        return true;
    }
    default:
        return false;
    }
}

// --- The editor

void CollectionWindow::attachEditor(CollectionEditor &editor)
{
    // The lambdas hold references to the editor, so it must outlive the window's connections.
    m_editor = &editor;
    connectShowing(editor);
    connectLists(editor);
    connectControls(editor);
}

void CollectionWindow::connectLists(CollectionEditor &editor)
{
    // Local copies let the lambdas capture the editor reference and the list pointers rather than
    // this.
    CollectionEditor &e = editor;
    QListWidget *names = m_names;
    QListWidget *items = m_items;
    connect(names, &QListWidget::itemSelectionChanged, this,
            [names, &e] { e.setListSelection(ListWidgetSync::selectedRows(names)); });
    // row is -1 when a list has no current row. Focus is still passed on as -1, but listClicked
    // only gets a real row.
    connect(names, &QListWidget::currentRowChanged, this, [&e](int row) {
        e.setListFocus(row);
        if (row >= 0)
            e.listClicked(row);
    });
    connect(names, &QListWidget::itemDoubleClicked, this, [&e] { e.listDoubleClicked(); });
    connect(items, &QListWidget::itemSelectionChanged, this,
            [items, &e] { e.setItemSelection(ListWidgetSync::selectedRows(items)); });
    connect(items, &QListWidget::currentRowChanged, this, [&e](int row) {
        e.setItemFocus(row);
        if (row >= 0)
            e.itemClicked(row);
    });
    // The mouse on the lists is the window's: right buttons open its menus.
    names->viewport()->installEventFilter(this);
    items->viewport()->installEventFilter(this);
}

void CollectionWindow::connectControls(CollectionEditor &editor)
{
    CollectionEditor &e = editor;
    connect(m_newListLabel, &ButtonLabel::released, this, [&e] { e.newListChosen(); });
    for (int i = 0; i < 4; ++i) {
        // Relies on m_arrows following the order of CollectionEditor::Arrow.
        const auto which = static_cast<CollectionEditor::Arrow>(i);
        connect(m_arrows[i], &ButtonLabel::released, this, [&e, which] { e.arrowReleased(which); });
        connect(m_arrows[i], &ButtonLabel::doubleClicked, this,
                [&e, which] { e.arrowDoubleClicked(which); });
    }
    connect(m_ok, &QPushButton::clicked, this, [&e] { e.okPressed(); });
    connect(m_cancel, &QPushButton::clicked, this, [&e] { e.cancelPressed(); });
}

void CollectionWindow::connectShowing(CollectionEditor &editor)
{
    connect(&editor, &CollectionEditor::namesShown, this,
            [this](const QStringList &names, const QString &countText) {
                ListWidgetSync::fill(m_names, names);
                m_namesCount->setText(countText);
            });
    connect(&editor, &CollectionEditor::itemsShown, this,
            [this](const QStringList &names, const QString &countText, const QString &comment) {
                ListWidgetSync::fill(m_items, names);
                m_itemsCount->setText(countText);
                m_comment->setText(comment);
            });
    connect(&editor, &CollectionEditor::listSelectionShown, this,
            [this](const QList<int> &rows, int focus) {
                ListWidgetSync::select(m_names, rows, focus);
            });
    connect(&editor, &CollectionEditor::itemSelectionShown, this,
            [this](const QList<int> &rows, int focus) {
                ListWidgetSync::select(m_items, rows, focus);
            });
    connect(&editor, &CollectionEditor::historyShown, this, &CollectionWindow::showHistory);
    connect(&editor, &CollectionEditor::closeRequested, this, [this](bool saveLayout) {
        // Size and splitter are written only when the editor asks, before the window closes and
        // deletes itself.
        if (saveLayout)
            this->saveLayout();
        close();
    });
}

void CollectionWindow::showHistory(const QStringList &entries, const QString &text)
{
    // Blocks the combo box's signals, so the clear and refill reach no handler.
    QSignalBlocker blocker(m_searchBox);
    m_searchBox->clear();
    m_searchBox->addItems(entries);
    // Set after addItems, because filling an empty editable combo box puts its first entry into
    // the edit text.
    m_searchBox->setEditText(text);
}

QString CollectionWindow::searchText() const
{
    // For an editable combo box, this is the typed text.
    return m_searchBox->currentText();
}

QAction *CollectionWindow::addItem(QMenu *menu, const QString &objectName, const QString &text,
                                   const std::function<void()> &action)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(objectName);
    // The window is the context, so each item's connection ends with the window.
    connect(item, &QAction::triggered, this, action);
    return item;
}

void CollectionWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter belongs to the search box; it never presses OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace kaede
