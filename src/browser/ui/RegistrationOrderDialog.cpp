/*
 * Edits the registration list through a RegistrationListEditor, showing its lines in a
 * multi-select list and rebuilding that view whenever the list reports a change. The arrow
 * buttons, the remove button and most menu items go through apply, which hands the selected rows
 * to an editor operation, reselects the rows it returns and puts back a focus row. Requests that
 * reach beyond this window, such as showing a page, making shortcuts or moving entries to
 * bookmarks, leave as signals. All layout is in twips and is recomputed on every resize.
 */
#include "browser/ui/RegistrationOrderDialog.h"

#include "browser/RegistrationList.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/RenameEntryDialog.h"
#include "platform/Services.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace kaede {

namespace otexts = browserTexts::registration::order;
using namespace DialogPieces;

namespace {
// Font sizes of every label button here, while pressed and when released.
constexpr qreal kPressedSize = 16;
constexpr qreal kReleasedSize = 12;
// A double click on an arrow button moves three more places.
constexpr int kDoubleClickRepeats = 3;
// Twips. The list is the height less 1000, so at this minimum it keeps 100 twips, and the button
// row starts at 250.
constexpr int kMinimumHeight = 1100;
// Twips from the bottom edge to the button row's top: at the starting height of 4050 the row
// starts at 3200.
constexpr int kButtonRowAboveBottom = 850;
} // namespace

RegistrationOrderDialog::RegistrationOrderDialog(RegistrationList &list, const Services &services,
                                                 QWidget *parent)
    : QDialog(parent), m_list(list), m_services(services), m_editor(list, services.beeper)
{
    // The widgets must exist before the connections below reference them.
    build();
    buildMenu();
    connectButtons();
    // Any change of the list, made here or through the rename window, rebuilds every row. That
    // drops the selection and the current row, which apply and renameFocusedEntry restore
    // afterwards.
    connect(&m_list, &RegistrationList::changed, this, &RegistrationOrderDialog::refill);
    // Single shot: starting it again while it is pending only restarts it, so two quick triggers
    // open one rename window.
    m_renameTimer.setSingleShot(true);
    m_renameTimer.setInterval(1);
    connect(&m_renameTimer, &QTimer::timeout, this, &RegistrationOrderDialog::renameFocusedEntry);
    // Fills the rows and the count before the window is first shown.
    refill();
}

// Only creates and configures the children; resizeEvent gives them their places.
void RegistrationOrderDialog::build()
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(otexts::caption());
    setModal(true);
    setMinimumHeight(Twips::toPixels(kMinimumHeight));
    // Starting size of 7650 by 4050 twips; a window taller than the minimum can be shrunk down to
    // it.
    resize(Twips::toPixels(7650), Twips::toPixels(4050));

    m_entries = new QListWidget(this);
    m_entries->setObjectName(QStringLiteral("List1"));
    // Shift and Ctrl selection let one operation act on several rows, which reach the editor as a
    // list of row numbers.
    m_entries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setPointSize(m_entries, 11.25);
    // Mouse presses arrive at the viewport, not the list widget itself, so the filter must sit
    // there to see the right press.
    m_entries->viewport()->installEventFilter(this);

    m_fullPath = new QCheckBox(otexts::fullPath(), this);
    m_fullPath->setObjectName(QStringLiteral("フルパス表示チェッカ"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("件数ラベル"));

    m_up =
        buttonLabel(QStringLiteral("上へボタン"), otexts::up(), kPressedSize, kReleasedSize, this);
    m_down = buttonLabel(QStringLiteral("下へボタン"), otexts::down(), kPressedSize, kReleasedSize,
                         this);
    m_remove = buttonLabel(QStringLiteral("削除ボタン"), otexts::remove(), kPressedSize,
                           kReleasedSize, this);
    m_ok = buttonLabel(QStringLiteral("OKボタン"), browserTexts::registration::ok(), kPressedSize,
                       kReleasedSize, this);
    m_cancel = buttonLabel(QStringLiteral("キャンセルボタン"), browserTexts::registration::cancel(),
                           kPressedSize, kReleasedSize, this);
}

// The action is connected with this dialog as context, so it goes away with the dialog. No caller
// here uses the returned action.
QAction *RegistrationOrderDialog::addMenuItem(const QString &objectName, const QString &text,
                                              std::function<void()> action)
{
    QAction *item = m_menu->addAction(text);
    item->setObjectName(objectName);
    connect(item, &QAction::triggered, this, std::move(action));
    return item;
}

void RegistrationOrderDialog::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("めにゅ"));
    // The lambdas below hold this reference; m_editor is a member, so it lives as long as the
    // connections that use it.
    RegistrationListEditor &e = m_editor;
    addMenuItem(QStringLiteral("このフォルダを表示"), otexts::goToSite(),
                [this] { visitFocusedSite(); });
    addMenuItem(QStringLiteral("デスクトップにショートカットを作成"), otexts::createShortcut(),
                [this] { Q_EMIT shortcutsRequested(m_editor.shortcutEntries(selectedRows())); });
    addMenuItem(QStringLiteral("上へ"), otexts::up(),
                [this, &e] { apply([&e](const QList<int> &s) { return e.moveUp(s); }); });
    addMenuItem(QStringLiteral("フォルダ一番上へ"), otexts::toTop(),
                [this, &e] { apply([&e](const QList<int> &s) { return e.moveToTop(s); }); });
    addMenuItem(QStringLiteral("下へ"), otexts::down(),
                [this, &e] { apply([&e](const QList<int> &s) { return e.moveDown(s); }); });
    addMenuItem(QStringLiteral("フォルダ一番下へ"), otexts::toBottom(),
                [this, &e] { apply([&e](const QList<int> &s) { return e.moveToBottom(s); }); });
    // Sorting ignores the selection; the editor's answer gives the rows to select afterwards.
    addMenuItem(QStringLiteral("名前順に並べ替え"), otexts::sortByName(),
                [this, &e] { apply([&e](const QList<int> &) { return e.sortByName(); }); });
    // The rename window opens from the timer rather than from inside the menu's triggered handler.
    addMenuItem(QStringLiteral("名前の変更"), otexts::rename(), [this] { m_renameTimer.start(); });
    addMenuItem(QStringLiteral("栞リスト集へ移動"), otexts::moveToBookmarks(), [this] {
        // An empty optional means no move is offered, and nothing is emitted.
        const auto entries = m_editor.entriesForBookmarks(selectedRows());
        if (entries)
            Q_EMIT moveToBookmarksRequested(*entries, RegistrationListEditor::namesText(*entries));
    });
    // The names given to the separator and the actions let findChild reach them.
    m_menu->addSeparator()->setObjectName(QStringLiteral("横棒1"));
    addMenuItem(QStringLiteral("一個削除"), otexts::remove(), [this] { removeSelectedEntries(); });
    addMenuItem(QStringLiteral("全部削除"), otexts::removeAll(),
                [this, &e] { apply([&e](const QList<int> &) { return e.removeAll(); }); });
}

void RegistrationOrderDialog::connectButtons()
{
    RegistrationListEditor &e = m_editor;
    // One lambda per direction serves both the single click and the double click.
    const auto up = [&e](const QList<int> &s) { return e.moveUp(s); };
    const auto down = [&e](const QList<int> &s) { return e.moveDown(s); };
    connect(m_up, &ButtonLabel::released, this, [this, up] { apply(up); });
    // A double click applies the move kDoubleClickRepeats times, each pass starting from the
    // selection the last one left.
    connect(m_up, &ButtonLabel::doubleClicked, this,
            [this, up] { apply(up, kDoubleClickRepeats); });
    connect(m_down, &ButtonLabel::released, this, [this, down] { apply(down); });
    connect(m_down, &ButtonLabel::doubleClicked, this,
            [this, down] { apply(down, kDoubleClickRepeats); });
    connect(m_remove, &ButtonLabel::released, this,
            &RegistrationOrderDialog::removeSelectedEntries);
    // The window closes first, then asks for the list's page to be shown.
    connect(m_ok, &ButtonLabel::released, this, [this] {
        accept();
        Q_EMIT navigateRequested(m_list.pagePath());
    });
    connect(m_cancel, &ButtonLabel::released, this, &QDialog::reject);
    // Switches the lines between the two display forms; refilling drops the selection.
    connect(m_fullPath, &QCheckBox::clicked, this, &RegistrationOrderDialog::refill);
}

bool RegistrationOrderDialog::fullPath() const
{
    return m_fullPath->isChecked();
}

// Clearing the rows loses the selection and the current row; callers that need them put them back.
void RegistrationOrderDialog::refill()
{
    m_entries->clear();
    m_entries->addItems(m_editor.lines(fullPath()));
    m_count->setText(m_editor.countText());
}

// Rows come in ascending order; the list is empty when nothing is selected.
QList<int> RegistrationOrderDialog::selectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_entries->count(); ++row) {
        if (m_entries->item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

void RegistrationOrderDialog::selectRows(const QList<int> &rows)
{
    m_entries->clearSelection();
    for (int row : rows) {
        // Row numbers past the end give a null item and are skipped.
        if (QListWidgetItem *item = m_entries->item(row))
            item->setSelected(true);
    }
}

// Each pass reads the selection the previous pass left. For example, with times 3 and an operation
// that answers each row less one, rows {4,5} end as {1,2}.
void RegistrationOrderDialog::apply(const std::function<QList<int>(const QList<int> &)> &operation,
                                    int times)
{
    for (int i = 0; i < times; ++i) {
        const QList<int> before = selectedRows();
        // Read before the operation: the list's change signal refills the rows during it and
        // resets the current row.
        const int focus = m_entries->currentRow();
        const QList<int> after = operation(before);
        selectRows(after);
        // Refilling the list lost its focus row; without one the entry menu would not open.
        const int row = RegistrationListEditor::focusAfter(before, focus, after, m_list.count());
        // NoUpdate sets the focus without touching the selection just restored; a row out of range
        // leaves no focus.
        if (QListWidgetItem *item = m_entries->item(row))
            m_entries->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    }
}

void RegistrationOrderDialog::removeSelectedEntries()
{
    // The editor answers with the rows to select once the entries are gone.
    apply([this](const QList<int> &s) { return m_editor.removeSelected(s); });
}

void RegistrationOrderDialog::visitFocusedSite()
{
    // The editor decides from the selection and the focus row. With no address the window stays
    // open and nothing is emitted.
    const std::optional<QString> address =
        m_editor.siteToVisit(selectedRows(), m_entries->currentRow());
    if (!address)
        return;
    accept();
    Q_EMIT navigateRequested(*address);
}

void RegistrationOrderDialog::renameFocusedEntry()
{
    const int row = m_entries->currentRow();
    // The timer fires later than the menu click, so the focus row is checked again against the
    // list as it stands.
    if (row < 0 || row >= m_list.count())
        return;
    // The window starts with the row's line as shown, either the name or the address depending on
    // the full-path box.
    RenameEntryDialog rename(m_editor, row, m_editor.lines(fullPath()).at(row), m_services, this);
    moveToTopLeftOf(&rename, parentWidget());
    rename.exec();
    // OK changes the list, and the refill that follows clears the focus row; setting it again
    // keeps the entry menu available.
    m_entries->setCurrentRow(row);
}

// The entry menu opens on a right press; the press itself leaves the selection alone.
bool RegistrationOrderDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A right press is consumed even when no menu is offered, so it never changes the selection.
    // popup does not block.
    if (watched == m_entries->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton) {
            if (m_editor.offersMenu(selectedRows(), m_entries->currentRow(), fullPath()))
                m_menu->popup(press->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Sizes are converted to twips and every child is placed again. At a width of 7650 the list is
// 7150 wide, OK starts at 4950 and キャンセル at 5910.
void RegistrationOrderDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    placeTwips(m_entries, 120, 120, width - 500, height - 1000);
    // Every control of the bottom row shares this top.
    const int row = height - kButtonRowAboveBottom;
    placeTwips(m_fullPath, 120, row, 1500, 360);
    placeTwips(m_count, 1680, row, 900, 360);
    placeTwips(m_up, 2640, row, 700, 420);
    placeTwips(m_down, 3420, row, 700, 420);
    placeTwips(m_remove, 4200, row, 700, 420);
    placeTwips(m_ok, width - 2700, row, 900, 420);
    placeTwips(m_cancel, width - 1740, row, 1300, 420);
}

} // namespace kaede
