/*
 * Opens the registration windows and passes their requests on. Each window is built on the stack,
 * placed at the main window's top-left corner and run modally, and its signals are forwarded to
 * this object's own signals or handled here. Registering a page or dropped paths goes through the
 * shared RegistrationList, which is handed this object so it can ask for confirmation through
 * askToRegister(). The page source window's size is loaded once and kept here between openings.
 */
#include "browser/ui/RegistrationDialogs.h"

#include "browser/BrowserComponent.h"
#include "browser/InternetShortcut.h"
#include "browser/RegistrationList.h"
#include "browser/ui/PageSourceDialog.h"
#include "browser/ui/RegisterPageDialog.h"
#include "browser/ui/RegistrationOrderDialog.h"
#include "widgets/DialogPieces.h"

namespace kaede {

using DialogPieces::moveToTopLeftOf;

// Loaded from the settings once; each page source window edits this same value, so a size
// remembered in one opening is used by the next.
RegistrationDialogs::RegistrationDialogs(const Context &context, QObject *parent)
    : QObject(parent), m_context(context),
      m_pageSourceSize(PageSourceDialogSize::load(context.settings))
{
}

RegistrationDialogs::~RegistrationDialogs() = default;

RegisterChoice RegistrationDialogs::askToRegister(const QString &proposedName)
{
    RegisterPageDialog dialog(m_context.settings, m_context.services, proposedName,
                              m_context.mainWindow);
    moveToTopLeftOf(&dialog, m_context.mainWindow);
    dialog.exec();
    // The window still exists here, so its stored answer can be read after exec() returns.
    return dialog.choice();
}

void RegistrationDialogs::registerCurrentPage(const QString &address, const QString &title)
{
    // This object is passed to the list along with the address and title, so the list can ask for
    // confirmation.
    m_context.list.registerCurrentPage(address, title, *this);
}

void RegistrationDialogs::registerDroppedPaths(const QStringList &paths)
{
    m_context.list.registerDroppedPaths(paths, *this);
}

void RegistrationDialogs::openOrderDialog()
{
    RegistrationOrderDialog dialog(m_context.list, m_context.services, m_context.mainWindow);
    connect(&dialog, &RegistrationOrderDialog::navigateRequested, this,
            &RegistrationDialogs::navigateRequested);
    connect(&dialog, &RegistrationOrderDialog::shortcutsRequested, this,
            &RegistrationDialogs::writeShortcuts);
    connect(&dialog, &RegistrationOrderDialog::moveToBookmarksRequested, this,
            &RegistrationDialogs::moveToBookmarksRequested);
    moveToTopLeftOf(&dialog, m_context.mainWindow);
    // m_orderDialog is set only while exec() runs and is cleared once the window has closed.
    m_orderDialog = &dialog;
    dialog.exec();
    m_orderDialog = nullptr;
}

void RegistrationDialogs::writeShortcuts(const QList<RegistrationEntry> &entries)
{
    QList<InternetShortcut::Target> targets;
    // Each entry becomes a shortcut target made of its name and address.
    for (const RegistrationEntry &entry : entries)
        targets.append({entry.name, entry.address});
    InternetShortcut(m_context.services).writeAll(targets);
}

void RegistrationDialogs::openPageSourceDialog()
{
    // m_pageSourceSize is passed by reference, so the window reads and saves the size this object
    // keeps.
    PageSourceDialog dialog(m_context.lastRun, m_context.embed, m_context.list, m_context.settings,
                            m_pageSourceSize, m_context.services, m_context.makeBrowser,
                            m_context.mainWindow);
    connect(&dialog, &PageSourceDialog::navigateRequested, this,
            &RegistrationDialogs::navigateRequested);
    connect(&dialog, &PageSourceDialog::folderViewSettingsRequested, this,
            &RegistrationDialogs::folderViewSettingsRequested);
    moveToTopLeftOf(&dialog, m_context.mainWindow);
    dialog.exec();
}

} // namespace kaede
