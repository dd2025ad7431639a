/*
 * Keeps its own history of up to 500 pages and drives the back and forward arrows. An arrow press
 * arms a step so the next completed page is not recorded; any other completed page goes after the
 * current entry and drops those beyond it. Filling a menu stores targets that the choose methods
 * read by item number.
 */
#include "browser/PageHistory.h"

namespace kaede {

PageHistory::PageHistory(QObject *parent) : QObject(parent), m_entries(kMaxEntries + 1) {}

PageHistory::Entry PageHistory::entry(int index) const
{
    return index >= 0 && index <= kMaxEntries ? m_entries.at(index) : Entry{};
}

QString PageHistory::menuTarget(int item) const
{
    return item >= 0 && item < m_targets.size() ? m_targets.at(item) : QString();
}

void PageHistory::recordCompleted(const QString &location, const QString &title)
{
    bool back = m_backEnabled;
    bool forward = m_forwardEnabled;
    // At entry 500 the history is full: later pages are shown but not recorded.
    if (!m_historyStep && m_entries.at(m_current).address != location && m_current < kMaxEntries) {
        ++m_current;
        m_entries[m_current] = {location, title};
        m_count = m_current;
        clearFrom(m_current + 1);
        forward = false;
    }
    if (m_current > 1)
        back = true;
    if (m_forwardOn)
        forward = true;
    m_historyStep = false;
    m_forwardOn = false;
    setArrows(back, forward);
}

void PageHistory::armStep(bool back)
{
    m_historyStep = true;
    if (back)
        m_forwardOn = true;
}

void PageHistory::stepBack(const std::function<bool()> &goBack)
{
    if (m_current <= 1)
        return;
    // The browser's answer is ignored; the index moves back one either way.
    goBack();
    --m_current;
    setArrows(m_current > 1 && m_backEnabled, m_forwardEnabled);
}

void PageHistory::stepForward(const std::function<bool()> &goForward)
{
    if (m_current >= m_count)
        return;
    bool forward = m_forwardEnabled;
    // With nowhere to go the forward arrow goes off, yet the index still moves on by one.
    if (!goForward())
        forward = false;
    ++m_current;
    if (m_current == m_count)
        forward = false;
    setArrows(m_backEnabled, forward);
}

QStringList PageHistory::fillBackMenu()
{
    m_targets.clear();
    QStringList captions;
    // Item 0 is the entry before the current one; from entry 5 the items are entries 4, 3, 2 and
    // 1.
    for (int i = m_current - 1; i >= 1 && captions.size() < kMenuItems; --i) {
        captions.append(m_entries.at(i).title);
        m_targets.append(m_entries.at(i).address);
    }
    return captions;
}

QStringList PageHistory::fillForwardMenu()
{
    m_targets.clear();
    QStringList captions;
    if (m_current >= m_count)
        return captions;
    // Stops at the first empty address, the end of what was recorded.
    for (int i = m_current + 1;
         i <= kMaxEntries && !m_entries.at(i).address.isEmpty() && captions.size() < kMenuItems;
         ++i) {
        captions.append(m_entries.at(i).title);
        m_targets.append(m_entries.at(i).address);
    }
    return captions;
}

bool PageHistory::hasTarget(int item) const
{
    return !menuTarget(item).isEmpty();
}

void PageHistory::chooseBack(int item, const std::function<void(const QString &)> &navigate)
{
    if (!hasTarget(item))
        return;
    // Set before navigating, so the page this brings in is not recorded as new.
    m_historyStep = true;
    navigate(m_targets.at(item));
    // Item k lies k + 1 entries back, so item 1 chosen from entry 5 lands on entry 3.
    m_current = qMax(0, m_current - (item + 1));
    m_forwardOn = true;
    setArrows(m_current > 1 && m_backEnabled, m_forwardEnabled);
}

void PageHistory::chooseForward(int item, const std::function<void(const QString &)> &navigate)
{
    if (!hasTarget(item))
        return;
    m_historyStep = true;
    navigate(m_targets.at(item));
    m_current = qMin(kMaxEntries, m_current + item + 1);
    setArrows(m_backEnabled, m_current < m_count && m_forwardEnabled);
}

void PageHistory::reset(const QString &location, const QString &title)
{
    clearFrom(1);
    m_entries[1] = {location, title};
    m_current = 1;
    setArrows(false, false);
}

void PageHistory::setArrows(bool back, bool forward)
{
    // Emits only when either arrow actually changes.
    if (back == m_backEnabled && forward == m_forwardEnabled)
        return;
    m_backEnabled = back;
    m_forwardEnabled = forward;
    Q_EMIT arrowsChanged(back, forward);
}

void PageHistory::clearFrom(int index)
{
    // Stops at the first empty entry; later ones are taken as empty too.
    for (int i = index; i <= kMaxEntries && !m_entries.at(i).address.isEmpty(); ++i)
        m_entries[i] = {};
}

} // namespace kaede
