/*
 * Runs the patrol over a LinkCollection it owns. start turns the patrol on under the page title,
 * and goToNextLink sends the pane to the link at m_next and advances it with wrap-around. stop, or
 * patrolPageShown while on, turns it off. The signals keep the home label and the menu item in
 * step.
 */
#include "browser/LinkPatrol.h"

#include "browser/BrowserPaneController.h"
#include "browser/LinkTexts.h"
#include "platform/Services.h"

namespace kaede {

namespace texts = browserTexts::links;

LinkPatrol::LinkPatrol(BrowserPaneController &pane, Beeper &beeper, QObject *parent)
    : QObject(parent), m_pane(pane), m_beeper(beeper), m_links(beeper)
{
}

bool LinkPatrol::goToNextLink()
{
    if (!m_on)
        return false;
    // With an empty collection nothing is opened, yet true is still returned while the patrol is
    // on.
    if (m_next >= 0 && m_next < m_links.count())
        m_pane.navigate(m_links.links().at(m_next).href);
    ++m_next;
    // With 3 links, after link 2 is opened m_next wraps back to 0.
    if (m_next >= m_links.count())
        m_next = 0;
    return true;
}

QString LinkPatrol::tip() const
{
    if (!m_on)
        return {};
    // With no link at m_next the tip shows an empty name.
    const QString next = m_next < m_links.count() ? m_links.links().at(m_next).text : QString();
    return m_title + texts::patrolNextTip() + next + texts::patrolTipEnd();
}

void LinkPatrol::patrolPageShown()
{
    // Choosing the item while the patrol is on switches it off instead of asking for links.
    if (m_on)
        return stop();
    m_next = 0;
    Q_EMIT collectionRequested();
}

void LinkPatrol::stop()
{
    m_on = false;
    m_next = 0;
    Q_EMIT patrolTicked(false);
    Q_EMIT homeLabelChanged(texts::homeCaption(), QString());
}

bool LinkPatrol::start(const QString &pageTitle)
{
    if (m_links.isEmpty()) {
        m_beeper.beep();
        stop();
        return false;
    }
    m_on = true;
    m_next = 0;
    m_title = pageTitle;
    Q_EMIT patrolTicked(true);
    Q_EMIT homeLabelChanged(texts::patrolCaption(), m_title + texts::patrolStartedTip());
    return true;
}

} // namespace kaede
