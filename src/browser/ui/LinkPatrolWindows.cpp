/*
 * Opens the link collection window for a patrol and routes what its buttons ask for. A patrol
 * request starts a one-shot timer; on timeout the pane's links are gathered, and the collector's
 * answer is posted back to the event loop before open() puts them into the patrol's LinkCollection
 * and runs the window modally. m_dialog points at that stack-held window only while exec() runs,
 * because QPointer clears itself when the window is destroyed. Each entry point checks m_dialog,
 * so a request that arrives while the window is open does nothing.
 */
#include "browser/ui/LinkPatrolWindows.h"

#include "browser/InternetShortcut.h"
#include "browser/LinkCollectionFormSize.h"
#include "browser/LinkPatrol.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/LinkCollectionDialog.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

namespace kaede {

namespace {

// After OK the pointer waits just below the home label's centre, ready for the first click.
constexpr int kPointerBelowHomeLabel = 30;

// Stored sizes are kept in twips, so the window's pixel size is converted before it is saved or
// loaded.
QSize sizeInTwips(const QWidget *window)
{
    return {Twips::fromPixels(window->width()), Twips::fromPixels(window->height())};
}

} // namespace

LinkPatrolWindows::LinkPatrolWindows(const Context &context, LinkPatrol &patrol, QObject *parent)
    : QObject(parent), m_context(context), m_patrol(patrol)
{
    // Restarting a running single-shot timer only delays it, so several requests made within the
    // interval lead to one call.
    for (QTimer *timer : {&m_collectTimer, &m_saveTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(1);
    }
    connect(&m_collectTimer, &QTimer::timeout, this, &LinkPatrolWindows::collect);
    connect(&m_saveTimer, &QTimer::timeout, this, &LinkPatrolWindows::openSaveDialog);
    connect(&m_patrol, &LinkPatrol::collectionRequested, &m_collectTimer,
            qOverload<>(&QTimer::start));
}

LinkCollectionDialog *LinkPatrolWindows::dialog() const
{
    return m_dialog;
}

void LinkPatrolWindows::collect()
{
    if (m_dialog)
        return;
    // The window opens from the event loop, not from inside the engine's answer.
    m_collector.collect(m_context.pane->browser(), [this](const QString &title,
                                                          const QList<LinkCollector::Link> &links) {
        // Title and links are copied into the posted call, so it does not depend on the
        // collector's answer outliving it.
        QTimer::singleShot(0, this, [this, title, links] { open(title, links); });
    });
}

void LinkPatrolWindows::open(const QString &title, const QList<LinkCollector::Link> &links)
{
    // Checked again because another collection may have opened the window while this call was
    // queued.
    if (m_dialog)
        return;
    // The links go into the patrol's collection before the window is built, since the window edits
    // that collection by reference.
    m_patrol.links().setLinks(links);
    LinkCollectionDialog dialog(m_patrol.links(), m_context.mainWindow);
    m_dialog = &dialog;
    const LinkCollectionFormSize size =
        LinkCollectionFormSize::load(m_context.settings, sizeInTwips(&dialog));
    dialog.resize(Twips::toPixels(size.width), Twips::toPixels(size.height));
    DialogPieces::moveToTopLeftOf(&dialog, m_context.mainWindow);

    connect(&dialog, &LinkCollectionDialog::okClicked, this, [this, title] { onOk(title); });
    connect(&dialog, &LinkCollectionDialog::cancelClicked, this, [this] {
        m_patrol.stop();
        m_dialog->reject();
    });
    // Save goes through m_saveTimer, so the signal is emitted after the click has been handled.
    connect(&dialog, &LinkCollectionDialog::saveClicked, &m_saveTimer, qOverload<>(&QTimer::start));
    connect(&dialog, &LinkCollectionDialog::shortcutsRequested, this,
            [this](const QList<LinkCollector::Link> &links) {
                QList<InternetShortcut::Target> targets;
                for (const LinkCollector::Link &link : links)
                    targets.append({link.text, link.href});
                InternetShortcut(m_context.services).writeAll(targets);
            });
    // The pointer goes onto OK once the window stands where it opens.
    QTimer::singleShot(0, &dialog, [this] {
        if (m_dialog) {
            QWidget *ok = m_dialog->okButton();
            m_context.services.pointer.moveTo(ok->mapToGlobal(ok->rect().center()));
        }
    });
    // Blocks until the window closes; the window is then destroyed and m_dialog becomes null.
    dialog.exec();
}

void LinkPatrolWindows::onOk(const QString &title)
{
    // The size is read while the window is still open, before accept() closes it.
    const QSize twips = sizeInTwips(m_dialog);
    LinkCollectionFormSize{twips.height(), twips.width()}.save(m_context.settings);
    // start() runs before the window closes, and its result decides whether the pointer is moved
    // afterwards.
    const bool started = m_patrol.start(title);
    m_dialog->accept();
    // The label's new caption has its place once the pane is laid out again.
    if (started)
        QTimer::singleShot(0, this, &LinkPatrolWindows::placePointerOnHomeLabel);
}

void LinkPatrolWindows::placePointerOnHomeLabel()
{
    const QWidget *label = m_context.pane->homeLabel();
    // A hidden label has no place on screen, so the pointer is left where it is.
    if (!label->isVisible())
        return;
    m_context.services.pointer.moveTo(label->mapToGlobal(label->rect().center()) +
                                      QPoint(0, kPointerBelowHomeLabel));
}

void LinkPatrolWindows::openSaveDialog()
{
    // The timer can fire after the window has closed; in that case nothing is emitted.
    if (m_dialog)
        Q_EMIT saveLinksRequested(m_patrol.links().links());
}

} // namespace kaede
