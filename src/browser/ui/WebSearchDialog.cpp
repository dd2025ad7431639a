/*
 * Builds the modal web search window at fixed twip positions and keeps it a view of a
 * WebSearchForm: every user action goes to the form, and the controls are then refilled from the
 * form's state, whole by showForm or just the keyword text by showText. Refills run with the
 * keyword box's signals blocked, so putting the form's text back never reaches the form again as
 * an edit. A search that the form turns into a request closes the window with accept(), and the
 * request stays readable after exec() returns. Right-button releases on the window or on the
 * cancel button pop up the history menu.
 */
#include "browser/ui/WebSearchDialog.h"

#include "browser/WebSearchTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace kaede {

namespace texts = browserTexts::webSearch;
using namespace DialogPieces;

namespace {
constexpr qreal kLabelPressed = 15;
constexpr qreal kLabelReleased = 11;
constexpr int kWidth = 7200;
constexpr int kHeight = 1660;
constexpr int kRowHeight = 405;
constexpr int kRows[] = {120, 620, 1120};
constexpr int kButtonLeft = 5640;
constexpr int kButtonWidth = 1440;
constexpr int kBoxWidth = 5400;
} // namespace

WebSearchDialog::WebSearchDialog(SettingsFolder &settings, SearchOptions &options,
                                 Services &services, WebSearchForm::Sources sources,
                                 std::optional<SearchOptions::Proposal> once, QWidget *parent)
    : QDialog(parent), m_form(settings, options, services, std::move(sources))
{
    // The controls exist before the form is opened and shown, and the handlers are connected last,
    // so filling the controls from the form's state runs no handler.
    build();
    buildMenu();
    m_form.open(once);
    showForm();
    connectControls();
}

void WebSearchDialog::build()
{
    setObjectName(QStringLiteral("Fウエブ検索"));
    setWindowTitle(texts::caption());
    setModal(true);
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(kHeight));

    m_keyword = new QComboBox(this);
    m_keyword->setObjectName(QStringLiteral("Cb1"));
    m_keyword->setEditable(true);
    // The history is the form's; Enter searches, it does not add to the list.
    m_keyword->setInsertPolicy(QComboBox::NoInsert);
    m_keyword->setMaxVisibleItems(20);
    placeTwips(m_keyword, 120, kRows[0], kBoxWidth, kRowHeight);

    m_search = new QPushButton(texts::searchButton(), this);
    m_search->setObjectName(QStringLiteral("Command1"));
    placeTwips(m_search, kButtonLeft, kRows[0], kButtonWidth, kRowHeight);

    m_sites = new QButtonGroup(this);
    const QStringList siteCaptions = texts::siteCaptions();
    // Left edges in twips of the site buttons, one for each of the kWebSearchSiteCount sites.
    const int siteLefts[] = {120, 1200, 2400};
    for (int i = 0; i < kWebSearchSiteCount; ++i) {
        auto *site = new QRadioButton(siteCaptions.at(i), this);
        site->setObjectName(QStringLiteral("Op1_%1").arg(i));
        // The button id is the site's index: idClicked casts it back to WebSearchSite, and
        // showForm uses it to find the ticked button.
        m_sites->addButton(site, i);
        placeTwips(site, siteLefts[i], kRows[1], 1150, kRowHeight);
    }

    m_paste = buttonLabel(QStringLiteral("貼り付け"), texts::pasteLabel(), kLabelPressed,
                          kLabelReleased, this);
    // The labels start 60 twips higher and are 120 taller than the row, so they stand out 60 twips
    // above and below it.
    placeTwips(m_paste, 3480, kRows[1] - 60, 1300, kRowHeight + 120);
    m_clear = buttonLabel(QStringLiteral("切り取り"), texts::clearLabel(), kLabelPressed,
                          kLabelReleased, this);
    placeTwips(m_clear, 4800, kRows[1] - 60, 1300, kRowHeight + 120);

    m_proposal = new QComboBox(this);
    m_proposal->setObjectName(QStringLiteral("Cb2"));
    m_proposal->addItems(texts::proposalCaptions());
    placeTwips(m_proposal, 120, kRows[2], kBoxWidth, kRowHeight);

    m_cancel = new QPushButton(texts::cancelButton(), this);
    m_cancel->setObjectName(QStringLiteral("キャンセル"));
    m_cancel->installEventFilter(this);
    placeTwips(m_cancel, kButtonLeft, kRows[2], kButtonWidth, kRowHeight);

    // Enter belongs to the keyword box: no button takes it as the default.
    for (QPushButton *button : {m_search, m_cancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void WebSearchDialog::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("メニュー"));
    QAction *one = m_menu->addAction(texts::deleteOneItem());
    one->setObjectName(QStringLiteral("検索履歴の1個削除"));
    // After a deletion the whole form is shown again, since the history list itself changed and
    // not just the text.
    connect(one, &QAction::triggered, this, [this] {
        m_form.deleteOneKeyword();
        showForm();
    });
    QAction *all = m_menu->addAction(texts::deleteAllItem());
    all->setObjectName(QStringLiteral("検索履歴の全部削除"));
    connect(all, &QAction::triggered, this, [this] {
        m_form.deleteAllKeywords();
        showForm();
    });
}

void WebSearchDialog::connectControls()
{
    // The form may keep a text other than the one typed, and then the box is set back to the
    // form's version. showText blocks signals, so that reset does not come back here.
    connect(m_keyword, &QComboBox::editTextChanged, this, [this](const QString &text) {
        m_form.setText(text);
        if (text != m_form.text())
            showText();
    });
    // Enter and the search button ask the form in different ways (searchWithEnter and search).
    // Either answer may be empty, which leaves the window open.
    connect(m_keyword->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { finish(m_form.searchWithEnter()); });
    connect(m_search, &QPushButton::clicked, this, [this] { finish(m_form.search()); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sites, &QButtonGroup::idClicked, this,
            [this](int id) { m_form.tickSite(static_cast<WebSearchSite>(id)); });
    // activated fires only on the user's choice, so setCurrentIndex in showForm does not run this.
    connect(m_proposal, &QComboBox::activated, this, [this](int index) {
        m_form.chooseProposal(static_cast<SearchOptions::Proposal>(index));
        showText();
    });
    connect(m_paste, &ButtonLabel::released, this, [this] {
        m_form.paste();
        showText();
    });
    connect(m_clear, &ButtonLabel::released, this, [this] {
        m_form.clearText();
        showText();
    });
}

void WebSearchDialog::showForm()
{
    // Without the blocker, clear and setEditText would emit editTextChanged and push the box's
    // passing contents into the form.
    const QSignalBlocker blocker(m_keyword);
    m_keyword->clear();
    m_keyword->addItems(m_form.keywords());
    m_keyword->setEditText(m_form.text());
    m_proposal->setCurrentIndex(m_form.proposalShown());
    // setChecked does not emit idClicked, so the form is not told its own value back.
    m_sites->button(static_cast<int>(m_form.siteTicked()))->setChecked(true);
}

void WebSearchDialog::showText()
{
    const QSignalBlocker blocker(m_keyword);
    m_keyword->setEditText(m_form.text());
}

void WebSearchDialog::finish(const std::optional<WebSearchForm::Request> &request)
{
    // A refused search leaves the window open and m_request unchanged.
    if (!request)
        return;
    m_request = request;
    accept();
}

// The history menu: the right button on the window itself, or released on キャンセル.
void WebSearchDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
    // The base handler still runs, so the dialog's own handling of the release is kept.
    QDialog::mouseReleaseEvent(event);
}

bool WebSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cancel && event->type() == QEvent::MouseButtonRelease) {
        auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::RightButton) {
            m_menu->popup(release->globalPosition().toPoint());
            // The event is consumed here, so the cancel button never sees the right-button
            // release.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kaede
