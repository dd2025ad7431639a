/*
 * Lays out the move-or-copy dialog in twips and passes every choice to a SongMoveForm built from
 * the song collection, the player's song list, the prompter and the request. Pressing a list or
 * moving the current row sets the destination. Copy and Move ask the form, and finish emits the
 * request only when the form reports success, then closes. The dialog deletes itself when done, so
 * it is shown without waiting and is gone once a button has ended it.
 */
#include "collections/ui/SongMoveDialog.h"

#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/CollectionDialogPieces.h"
#include "platform/Services.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kaede {

namespace texts = collectionsTexts;
using namespace DialogPieces;

namespace {
// The Copy button's rectangle in twips, kept in one place because both its placement and the
// pointer's target are taken from it.
const QRect kCopyButton(1920, 5040, 1320, 450);
} // namespace

SongMoveDialog::SongMoveDialog(Collections &collections, const SongMoveRequest &request,
                               QWidget *mainWindow, QWidget *parent)
    : QDialog(parent), m_collections(collections), m_mainWindow(mainWindow),
      m_form(collections.songCollection(), collections.songList(), collections.services().prompter,
             request)
{
    build();
    // Connected after build, so setting the first row current there reaches no slot and chooses no
    // destination.
    connect(m_destinations, &QListWidget::currentRowChanged, this,
            [this](int row) { m_form.setDestination(row); });
    // A press on the row that is already current changes no row, so it has to be caught here to
    // make that row the destination.
    connect(m_destinations, &QListWidget::itemPressed, this,
            [this](QListWidgetItem *item) { m_form.setDestination(m_destinations->row(item)); });
    // copy and move report whether the songs went; finish takes that answer.
    connect(m_copy, &QPushButton::clicked, this, [this] { finish(m_form.copy()); });
    connect(m_move, &QPushButton::clicked, this, [this] { finish(m_form.move()); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SongMoveDialog::build()
{
    setObjectName(QStringLiteral("Fリストの移動"));
    setWindowTitle(texts::moveDialogCaption());
    // With this attribute accept and reject delete the dialog, so no code may touch it after
    // finish or Cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QLabel { color: black; }"
                                 "QListWidget { background: white; color: black; }"
                                 "QPlainTextEdit { background: #c0c0c0; color: black; }"));
    // The size is fixed in twips (5520 by 5760) and converted to pixels, like every placement
    // below.
    setFixedSize(Twips::toPixels(5520), Twips::toPixels(5760));

    m_songs = CollectionDialogPieces::addMovedText(this, m_form.songsText());
    placeTwips(m_songs, 120, 120, 5280, 1560);

    m_destinations = CollectionDialogPieces::addDestinations(this, m_form.destinations());
    // The first list is the current row, but only a click makes a list the destination.
    if (m_destinations->count() > 0)
        m_destinations->selectionModel()->setCurrentIndex(m_destinations->model()->index(0, 0),
                                                          QItemSelectionModel::NoUpdate);
    placeTwips(m_destinations, 120, 1800, 5280, 2640);

    auto *hint = new QLabel(texts::chooseDestinationHint(), this);
    hint->setObjectName(QStringLiteral("Label2"));
    placeTwips(hint, 120, 4500, 5280, 360);

    const CollectionDialogPieces::MoveButtons buttons =
        CollectionDialogPieces::addMoveButtons(this);
    m_move = buttons.move;
    m_copy = buttons.copy;
    m_cancel = buttons.cancel;
    placeTwips(m_move, 360, 5040, 1320, 450);
    placeTwips(m_copy, kCopyButton.x(), kCopyButton.y(), kCopyButton.width(), kCopyButton.height());
    placeTwips(m_cancel, 3480, 5040, 1800, 450);
}

void SongMoveDialog::showModally()
{
    DialogPieces::showModallyAt(this, m_mainWindow);
    // With no main window the pointer stays where it is; otherwise it goes to the Copy button's
    // spot relative to that window.
    if (m_mainWindow)
        m_collections.services().pointer.moveTo(pointerTarget(m_mainWindow, kCopyButton));
}

void SongMoveDialog::finish(bool done)
{
    // A refused copy has shown its message; the dialog closes either way.
    if (done)
        Q_EMIT songsMovedOrCopied(m_form.request());
    // Emitted before accept, because accept deletes the dialog.
    accept();
}

} // namespace kaede
