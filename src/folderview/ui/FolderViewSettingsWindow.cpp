/*
 * Builds the rule settings dialog from controls placed in twips and hands every edit to the
 * FolderViewTableEditor it owns. The rule list is rebuilt from the editor's lines whenever the
 * table reports a change, and the menu edits take the selected rows and then select the rows the
 * editor returns. Right clicks reach the two context menus through the event filter, because the
 * list's viewport and the search button are watched rather than subclassed. Each time the window
 * is shown, and again after the change dialog, it goes back to its stored outer size; OK stores
 * the current outer size before closing.
 */
#include "folderview/ui/FolderViewSettingsWindow.h"

#include "folderview/FolderViewModes.h"
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTexts.h"
#include "folderview/FolderViewWindowSize.h"
#include "folderview/ui/FolderViewChangeDialog.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kaede {

namespace texts = folderviewTexts;
using DialogPieces::placeTwips;

namespace {

// Design sizes of the controls that keep their size, in twips.
constexpr int kMargin = 240;
constexpr int kListTop = 600;
constexpr int kComboWidth = 2295;
constexpr int kComboHeight = 300;
constexpr int kHintHeight = 855;
constexpr int kHintWidth = 3615;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
constexpr int kTextTop = 120;

// Black window; the instructions and the hint grey on black; the boxes in their usual colours
// (the main window's own look would otherwise reach into this window).
QString windowLook()
{
    return QStringLiteral("#Fフォルダ表示設定 { background: black; }"
                          "#Fフォルダ表示設定 > QLabel { color: #c0c0c0; background: black; }"
                          "#Fフォルダ表示設定 > QListWidget, #Fフォルダ表示設定 > QPlainTextEdit,"
                          " #Fフォルダ表示設定 > QComboBox, #Fフォルダ表示設定 QLineEdit"
                          " { background: white; color: black; }"
                          "#Fフォルダ表示設定 > #Text2 { background: black; color: #c0c0c0;"
                          " border: 1px solid #606060; }");
}

// The editor receives the box's lines joined by CRLF, so "a\nb" in the box is passed as "a\r\nb".
QString keyLinesOf(const QPlainTextEdit *box)
{
    QString text = box->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The reverse of keyLinesOf: CRLF texts such as emptyKeyLines and instructions become plain
// newlines before they reach the box.
void setKeyLines(QPlainTextEdit *box, QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(text);
}

} // namespace

// Controls must exist before the menus and connections refer to them; refill runs last, so the
// list starts with the table's current lines.
FolderViewSettingsWindow::FolderViewSettingsWindow(const FolderViewTableEditor::Context &context,
                                                   QWidget *mainWindow, QWidget *parent)
    : QDialog(parent), m_settings(context.settings), m_editor(context), m_mainWindow(mainWindow)
{
    build();
    buildMenus();
    connectControls();
    m_changeTimer.setObjectName(QStringLiteral("Tm1"));
    m_changeTimer.setSingleShot(true);
    // A one-millisecond single shot lets the menu's trigger return and the menu close before the
    // modal change dialog opens.
    m_changeTimer.setInterval(1);
    connect(&m_changeTimer, &QTimer::timeout, this, &FolderViewSettingsWindow::openChangeDialog);
    // Any change to the table rebuilds the list, whichever control made it.
    connect(&context.table, &FolderViewTable::changed, this, &FolderViewSettingsWindow::refill);
    refill();
}

void FolderViewSettingsWindow::build()
{
    setObjectName(QStringLiteral("Fフォルダ表示設定"));
    setWindowTitle(texts::settingsCaption());
    setModal(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(windowLook());
    // Only a starting size; activate replaces it with the stored one when the window is shown.
    resize(Twips::toPixels(8460), Twips::toPixels(6240));

    m_search = new QComboBox(this);
    m_search->setObjectName(QStringLiteral("Combo2"));
    m_search->setEditable(true);
    m_search->setInsertPolicy(QComboBox::NoInsert);
    // Key releases in the search box's editor are watched so that editing the text restarts the
    // search from the top.
    m_search->lineEdit()->installEventFilter(this);
    m_searchButton = new QPushButton(texts::search(), this);
    m_searchButton->setObjectName(QStringLiteral("Command3"));
    m_searchButton->installEventFilter(this);
    // Without autoDefault, giving this button focus does not make it the target of Enter.
    m_searchButton->setAutoDefault(false);

    m_rules = new QListWidget(this);
    m_rules->setObjectName(QStringLiteral("List1"));
    m_rules->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Mouse events on a list land on its viewport, not the list, so the filter sits there.
    m_rules->viewport()->installEventFilter(this);
    const QString arrows[2] = {texts::up(), texts::down()};
    for (int i = 0; i < 2; ++i) {
        m_arrows[i] = new QLabel(arrows[i], this);
        m_arrows[i]->setObjectName(QStringLiteral("矢1_%1").arg(i));
        m_arrows[i]->setAlignment(Qt::AlignCenter);
    }

    m_keys = new QPlainTextEdit(this);
    m_keys->setObjectName(QStringLiteral("Text1"));
    setKeyLines(m_keys, texts::emptyKeyLines());
    m_hint = new QPlainTextEdit(this);
    m_hint->setObjectName(QStringLiteral("Text2"));
    m_hint->setReadOnly(true);
    // Its three lines show whole without a scroll bar.
    m_hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hint->document()->setDocumentMargin(2);
    setKeyLines(m_hint, texts::instructions());
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("Combo1"));
    m_mode->setEditable(true);
    m_mode->setInsertPolicy(QComboBox::NoInsert);
    m_mode->addItems(FolderViewModes::pickerNames());
    // Starts on the default mode, and addKeys and the change dialog return the picker to this same
    // index.
    m_mode->setCurrentIndex(FolderViewModes::kDefaultPickerIndex);
    m_modeHint = new QLabel(texts::pickModeHint(), this);
    m_modeHint->setObjectName(QStringLiteral("Label1"));
    m_modeHint->setWordWrap(true);

    m_add = new QPushButton(texts::add(), this);
    m_add->setObjectName(QStringLiteral("Command1"));
    m_defaults = new QPushButton(texts::defaults(), this);
    m_defaults->setObjectName(QStringLiteral("Command4"));
    m_ok = new QPushButton(texts::ok(), this);
    m_ok->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *button : {m_add, m_defaults, m_ok})
        button->setAutoDefault(false);

    placeTwips(m_search, kMargin, kTextTop, 1695, kComboHeight);
    // 255 + 45 gives 300 twips, the search box's own height, so the two line up. These two are
    // placed once; resizeEvent places the others.
    placeTwips(m_searchButton, 2400, kTextTop, 855, 255 + 45);
}

// The connection uses this window as its context, so the menu action stops calling the function
// once the window is destroyed.
QAction *FolderViewSettingsWindow::addItem(QMenu *menu, const QString &objectName,
                                           const QString &text, std::function<void()> action)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(objectName);
    connect(item, &QAction::triggered, this, std::move(action));
    return item;
}

void FolderViewSettingsWindow::buildMenus()
{
    // Menus are top-level windows: the window's look is not theirs.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("めにゅ"));
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: palette(window); }"));
    FolderViewTableEditor &e = m_editor;
    addItem(m_menu, QStringLiteral("変更"), texts::change(), [this] {
        // The editor decides from the selection and the current row whether a change is allowed;
        // the dialog itself is opened by the timer.
        if (m_editor.mayChange(selectedRows(), m_rules->currentRow()))
            m_changeTimer.start();
    });
    addItem(m_menu, QStringLiteral("上へ"), texts::moveUp(),
            [this, &e] { apply([&e](const QList<int> &s) { return e.moveUp(s); }); });
    addItem(m_menu, QStringLiteral("一番上へ"), texts::moveToTop(),
            [this, &e] { apply([&e](const QList<int> &s) { return e.moveToTop(s); }); });
    addItem(m_menu, QStringLiteral("下へ"), texts::moveDown(),
            [this, &e] { apply([&e](const QList<int> &s) { return e.moveDown(s); }); });
    addItem(m_menu, QStringLiteral("一番下へ"), texts::moveToBottom(),
            [this, &e] { apply([&e](const QList<int> &s) { return e.moveToBottom(s); }); });
    addItem(m_menu, QStringLiteral("名前順に並べ替え"), texts::sortByName(),
            [this, &e] { apply([&e](const QList<int> &s) { return e.sortByName(s); }); });
    QMenu *remove = m_menu->addMenu(texts::removeMenu());
    remove->setObjectName(QStringLiteral("削除"));
    addItem(remove, QStringLiteral("削除する"), texts::remove(),
            [this, &e] { apply([&e](const QList<int> &s) { return e.removeSelected(s); }); });

    m_searchMenu = new QMenu(this);
    m_searchMenu->setObjectName(QStringLiteral("検索メニュー"));
    m_searchMenu->setStyleSheet(m_menu->styleSheet());
    addItem(m_searchMenu, QStringLiteral("最初から検索"), texts::searchFromTop(), [this] {
        // The position is reset before searching, so this search begins at the first rule.
        m_editor.resetSearchPosition();
        search();
    });
    addItem(m_searchMenu, QStringLiteral("検索履歴1個削除"), texts::removeOneSearch(), [this] {
        // Removes the history entry equal to the text now in the box, then rebuilds the box from
        // the history.
        m_editor.history().removeOne(m_search->currentText());
        showHistory();
    });
    addItem(m_searchMenu, QStringLiteral("検索履歴全部削除"), texts::removeAllSearches(), [this] {
        m_editor.history().removeAll();
        showHistory();
    });
}

void FolderViewSettingsWindow::connectControls()
{
    connect(m_add, &QPushButton::clicked, this, &FolderViewSettingsWindow::addKeys);
    connect(m_ok, &QPushButton::clicked, this, &FolderViewSettingsWindow::saveSizeAndClose);
    // The list is not refilled here; it follows the table through the changed connection.
    connect(m_defaults, &QPushButton::clicked, this, [this] { m_editor.resetToDefaults(); });
    connect(m_searchButton, &QPushButton::clicked, this, &FolderViewSettingsWindow::search);
}

void FolderViewSettingsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activate();
}

void FolderViewSettingsWindow::activate()
{
    DialogPieces::moveToTopLeftOf(this, m_mainWindow);
    const FolderViewWindowSize size = FolderViewWindowSize::load(m_settings);
    // The stored size is the outer size, including the frame, as saveSizeAndClose writes it, so
    // the frame is taken off before resize, which sets the inner size.
    const QSize frame = frameGeometry().size() - this->size();
    resize(QSize(Twips::toPixels(size.width), Twips::toPixels(size.height)) - frame);
    // History is read again on every activation and the search position reset, so a search starts
    // from the top after the window reappears.
    m_editor.history().load();
    showHistory();
    m_editor.resetSearchPosition();
}

void FolderViewSettingsWindow::showHistory()
{
    FolderSearchHistory &history = m_editor.history();
    m_search->clear();
    m_search->addItems(history.entries());
    // Set after addItems, which would otherwise leave the first entry in the box instead of the
    // history's own text.
    m_search->setEditText(history.text());
}

void FolderViewSettingsWindow::refill()
{
    m_rules->clear();
    m_rules->addItems(m_editor.lines());
    // Row numbers may have shifted, so an earlier search position would no longer point at the
    // same rule.
    m_editor.resetSearchPosition();
}

QList<int> FolderViewSettingsWindow::selectedRows() const
{
    QList<int> rows;
    // Scanning by row gives the selected rows in ascending order, whatever order they were clicked
    // in.
    for (int row = 0; row < m_rules->count(); ++row) {
        if (m_rules->item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

void FolderViewSettingsWindow::selectRows(const QList<int> &rows)
{
    m_rules->clearSelection();
    for (int row : rows) {
        // Rows past the end have no item and are skipped, so an edit may return indexes the list
        // no longer holds.
        if (QListWidgetItem *item = m_rules->item(row))
            item->setSelected(true);
    }
}

void FolderViewSettingsWindow::apply(const std::function<QList<int>(const QList<int> &)> &edit)
{
    selectRows(edit(selectedRows()));
}

void FolderViewSettingsWindow::addKeys()
{
    using Result = FolderViewTableEditor::AddResult;
    const Result result = m_editor.add(keyLinesOf(m_keys), m_mode->currentText());
    switch (result.outcome) {
    case Result::Refused:
        // A refused add leaves the keys and the picker as they are, so the user can correct them.
        return;
    case Result::WrongMode:
        m_mode->setCurrentIndex(FolderViewModes::kDefaultPickerIndex);
        return;
    case Result::Added:
        selectRows(result.selection);
        // The typed keys are cleared back to the starting text only when they were added.
        setKeyLines(m_keys, texts::emptyKeyLines());
        return;
    }
}

void FolderViewSettingsWindow::saveSizeAndClose()
{
    const QSize twips = outerSizeTwips();
    // FolderViewWindowSize takes the height first and the width second.
    FolderViewWindowSize{twips.height(), twips.width()}.save(m_settings);
    accept();
}

void FolderViewSettingsWindow::search()
{
    const QString text = m_search->currentText();
    if (const std::optional<int> row = m_editor.search(text)) {
        m_rules->clearSelection();
        // The found rule becomes the only selected row and the current one, and is scrolled into
        // view.
        m_rules->setCurrentRow(*row, QItemSelectionModel::ClearAndSelect);
        m_rules->scrollToItem(m_rules->item(*row));
    }
    // The text joins the history whether or not a rule was found.
    m_editor.history().add(text);
    showHistory();
}

void FolderViewSettingsWindow::openChangeDialog()
{
    FolderViewChangeDialog dialog(m_editor, m_rules->currentRow(), m_mainWindow, this);
    dialog.exec();
    // Restores the corner, the stored size and the history after the modal dialog, so a resize
    // made before it without OK is undone.
    activate();
}

QSize FolderViewSettingsWindow::outerSizeTwips() const
{
    const QSize outer = frameGeometry().size();
    // Measured with the frame, matching what activate restores.
    return {Twips::fromPixels(outer.width()), Twips::fromPixels(outer.height())};
}

// The right button: a press on the list leaves the selection alone and its release opens the
// list's menu; a release on the search button opens the search menu. Any key released in the
// search box starts the next search from the top.
bool FolderViewSettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == m_search->lineEdit() && type == QEvent::KeyRelease) {
        // Any change to the search text makes the next search start from the first rule.
        m_editor.resetSearchPosition();
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool right = mouse->button() == Qt::RightButton;
        const QPoint at = mouse->globalPosition().toPoint();
        if (watched == m_rules->viewport() && right) {
            if (type == QEvent::MouseButtonRelease)
                m_menu->popup(at);
            // The right button's press, release and double click are all consumed on the list, so
            // the list never changes its selection for them; the left button passes through.
            return true;
        }
        if (watched == m_searchButton && right && type == QEvent::MouseButtonRelease) {
            // Only the release is consumed here; the press still reaches the button.
            m_searchMenu->popup(at);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every step leaves a control at no less than nothing when the window is very small.
void FolderViewSettingsWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QSize outer = outerSizeTwips();
    const int h = outer.height();
    const int w = outer.width();
    // Worked through for an outer size of 8460 by 6240 twips: the list is 3730 wide and 4510 high,
    // so the arrows sit at 5260.
    const int listWidth = qMax(0, w / 2 - 500);
    const int listHeight = qMax(0, h - 1730);
    placeTwips(m_rules, kMargin, kListTop, listWidth, listHeight);
    const int arrowsTop = kListTop + listHeight + 150;
    placeTwips(m_arrows[0], kMargin, arrowsTop, 255, 255);
    placeTwips(m_arrows[1], 600, arrowsTop, 255, 255);

    // Same size: the right column starts at 4170, the keys box is 3930 wide and 1965 high, and the
    // hint starts at 2285.
    const int right = kMargin + listWidth + 200;
    const int keysHeight = qMax(0, h - 4275);
    placeTwips(m_keys, right, kTextTop, qMax(0, w - listWidth - 800), keysHeight);
    const int hintTop = kTextTop + keysHeight + 200;
    placeTwips(m_hint, right, hintTop, kHintWidth, kHintHeight);
    // The mode picker then sits at 3340, Add at 3840, and the bottom buttons at 4815.
    const int modeTop = hintTop + kHintHeight + 200;
    placeTwips(m_mode, right, modeTop, kComboWidth, kComboHeight);
    placeTwips(m_modeHint, right + kComboWidth + 200, modeTop, 1335, 375);
    const int addTop = modeTop + kComboHeight + 200;
    placeTwips(m_add, right, addTop, kButtonWidth, kButtonHeight);
    const int bottomTop = addTop + kButtonHeight + 600;
    // OK is kept 400 twips from the right edge, at 6965 for this width, and the defaults button
    // sits 200 to its left, at 5670.
    const int okLeft = w - kButtonWidth - 400;
    placeTwips(m_ok, okLeft, bottomTop, kButtonWidth, kButtonHeight);
    placeTwips(m_defaults, okLeft - kButtonWidth - 200, bottomTop, kButtonWidth, kButtonHeight);
}

} // namespace kaede
