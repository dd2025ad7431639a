/*
 * Runs the bookmark move and copy dialog over a BookmarkMoveForm, which holds the request and does
 * the work. The constructor builds the widgets from the shared collection pieces, then ties the
 * destination list to the form and the three buttons to copy, move and reject. Copy and move emit
 * transferred only when the form reports success, and they close the dialog either way. Every
 * place is kept in twips and is worked out again on each resize. showModally puts the dialog at
 * the main window, then moves the pointer under the copy button.
 */
#include "collections/ui/BookmarkMoveDialog.h"

#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/CollectionDialogPieces.h"
#include "platform/Services.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kaede {

namespace texts = collectionsTexts;
using namespace DialogPieces;

namespace {
// Twips, like every size and place that placeTwips gets in this file.
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1320;
constexpr int kButtonHeight = 450;
// The pointer waits a little below the centre of "コピー".
constexpr int kPointerBelowCopy = 30;
} // namespace

// m_form is declared after m_collections and m_mainWindow, so it is built before the body runs and
// build() can read its entries text, destinations and last destination.
BookmarkMoveDialog::BookmarkMoveDialog(Collections &collections, const BookmarkMoveRequest &request,
                                       BookmarkMoveForm::RegistrationRemover removeRegistrations,
                                       QWidget *mainWindow, QWidget *parent)
    : QDialog(parent), m_collections(collections), m_mainWindow(mainWindow),
      m_form(collections.bookmarkCollection(), collections.settings(), collections.services(),
             request, std::move(removeRegistrations))
{
    // build() has to run first, because the connections below need the list and buttons it
    // creates.
    build();
    connect(m_destinations, &QListWidget::currentRowChanged, this,
            [this](int row) { m_form.setDestination(row); });
    // transferred carries moved = false here; a refused copy still closes the dialog.
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (m_form.copy())
            Q_EMIT transferred(m_form.request(), false);
        accept();
    });
    connect(m_move, &QPushButton::clicked, this, [this] {
        // A refused move has shown its message; the dialog closes either way.
        if (m_form.move())
            Q_EMIT transferred(m_form.request(), true);
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BookmarkMoveDialog::build()
{
    setObjectName(QStringLiteral("Fブックマーク移動"));
    setWindowTitle(texts::bookmarkMoveCaption());
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"
                                 "QPlainTextEdit { background: #c0c0c0; color: black; }"));
    // 6600 by 5400 twips is only the starting size; resizeEvent lays the pieces out again for any
    // other size.
    resize(Twips::toPixels(6600), Twips::toPixels(5400));

    m_entries = CollectionDialogPieces::addMovedText(this, m_form.entriesText());
    m_destinations = CollectionDialogPieces::addDestinations(this, m_form.destinations());
    // This row is set before the currentRowChanged connection exists, so it does not pass back
    // through setDestination; a negative value leaves no row current.
    const int last = m_form.loadDestination();
    if (last >= 0)
        m_destinations->setCurrentRow(last);

    const CollectionDialogPieces::MoveButtons buttons =
        CollectionDialogPieces::addMoveButtons(this);
    m_move = buttons.move;
    m_copy = buttons.copy;
    m_cancel = buttons.cancel;
    // Places the pieces now, without waiting for a resize event.
    layOut();
}

// The text above, the lists below it, the three buttons to the right, from the bottom up.
void BookmarkMoveDialog::layOut()
{
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    // The boxes are never narrower than 600 twips. For 6600 by 5400, boxWidth is 4725, textHeight
    // 810, listTop 1030 and listHeight 3510.
    const int boxWidth = std::max(600, width - 1875);
    const int textHeight = height * 15 / 100;
    const int listTop = kMargin + textHeight + 100;
    const int listHeight = height * 65 / 100;
    placeTwips(m_entries, kMargin, kMargin, boxWidth, textHeight);
    placeTwips(m_destinations, kMargin, listTop, boxWidth, listHeight);
    const int buttonsLeft = boxWidth + 300;
    // The cancel button ends 375 twips above the list's bottom, with copy and move 500 and 1000
    // higher; for 6600 by 5400 that is 4165, 3665 and 3165, at left 5025.
    const int cancelTop = listTop + listHeight - 375;
    placeTwips(m_cancel, buttonsLeft, cancelTop, kButtonWidth, kButtonHeight);
    placeTwips(m_copy, buttonsLeft, cancelTop - 500, kButtonWidth, kButtonHeight);
    placeTwips(m_move, buttonsLeft, cancelTop - 1000, kButtonWidth, kButtonHeight);
}

void BookmarkMoveDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void BookmarkMoveDialog::showModally()
{
    // The pointer only moves when there is a main window, because its target is worked out from
    // that window.
    DialogPieces::showModallyAt(this, m_mainWindow);
    if (m_mainWindow) {
        // pointerTarget takes the copy button's rectangle in twips, the same unit placeTwips used.
        const QRect copy(Twips::fromPixels(m_copy->x()), Twips::fromPixels(m_copy->y()),
                         Twips::fromPixels(m_copy->width()), Twips::fromPixels(m_copy->height()));
        m_collections.services().pointer.moveTo(pointerTarget(m_mainWindow, copy) +
                                                QPoint(0, kPointerBelowCopy));
    }
}

} // namespace kaede
