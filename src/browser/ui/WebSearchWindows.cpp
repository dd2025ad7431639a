/*
 * Opens the web search window one event loop turn after it is asked for, and runs the searches
 * that the window or the song list produce, bringing the browser pane forward before each one.
 */
#include "browser/ui/WebSearchWindows.h"

#include "browser/WebSearch.h"
#include "browser/ui/WebSearchDialog.h"
#include "widgets/DialogPieces.h"

namespace kaede {

WebSearchWindows::WebSearchWindows(const Context &context, WebSearch &search, QObject *parent)
    : QObject(parent), m_context(context), m_search(search)
{
    // The timer fires once after 1 ms, so open() runs from the event loop after the asking handler
    // has returned. A second openLater before then restarts the timer, and its `once` replaces the
    // first.
    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(1);
    connect(&m_openTimer, &QTimer::timeout, this, &WebSearchWindows::open);
}

WebSearchDialog *WebSearchWindows::dialog() const
{
    return m_dialog;
}

void WebSearchWindows::openLater(std::optional<SearchOptions::Proposal> once)
{
    m_once = once;
    m_openTimer.start();
}

void WebSearchWindows::open()
{
    // m_dialog guards a window on this stack frame, so it turns null when that window is destroyed
    // at the end of this call.
    if (m_dialog)
        return;
    WebSearchDialog dialog(m_context.settings, m_context.options, m_context.services,
                           m_context.sources, m_once, m_context.mainWindow);
    // Reset so that the next opening falls back to the saved proposal.
    m_once.reset();
    m_dialog = &dialog;
    DialogPieces::moveToTopLeftOf(&dialog, m_context.mainWindow);
    dialog.exec();
    const std::optional<WebSearchForm::Request> request = dialog.request();
    if (request)
        run(request->site, request->keyword);
}

void WebSearchWindows::searchSong(WebSearchSite site, const QString &songName, int selectedCount)
{
    if (!WebSearch::acceptsSong(songName, selectedCount)) {
        m_context.services.beeper.beep();
        return;
    }
    run(site, songName);
}

void WebSearchWindows::run(WebSearchSite site, const QString &keyword)
{
    Q_EMIT paneShowRequested();
    m_search.search(site, keyword);
}

} // namespace kaede
