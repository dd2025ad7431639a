#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace kaede {

// The browser pane's own page history, apart from the browser's: entries 1 to 500 (0 is never
// used), each an address and the title shown in the back and forward menus; the current index and
// the count; the 21 targets of the menu opened last; two flags that tie a completed page to the
// arrow or menu that asked for it; and whether each arrow is enabled.
class PageHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 500;
    static constexpr int kMenuItems = 21;

    struct Entry {
        QString address;
        QString title;
        bool operator==(const Entry &) const = default;
    };

    explicit PageHistory(QObject *parent = nullptr);

    int current() const { return m_current; }
    int count() const { return m_count; }
    Entry entry(int index) const;
    bool historyStep() const { return m_historyStep; }
    bool forwardOn() const { return m_forwardOn; }
    bool backEnabled() const { return m_backEnabled; }
    bool forwardEnabled() const { return m_forwardEnabled; }
    QString menuTarget(int item) const;

    // A page has completed at `location`: recorded unless it came from a history step or is the
    // current entry already; then the arrows are updated and both flags cleared.
    void recordCompleted(const QString &location, const QString &title);

    // Any mouse button pressed on an arrow: the next completed page is a history step. Stepping
    // back also lets that page enable the forward arrow.
    void armStep(bool back);
    void clearHistoryStep() { m_historyStep = false; }

    // Left release on an arrow. The browser call answers false when it had nowhere to go.
    void stepBack(const std::function<bool()> &goBack);
    void stepForward(const std::function<bool()> &goForward);

    // Refill the targets for the back or forward menu; the captions of the items to show, item 0
    // first (item 0 is shown even when the list is empty).
    QStringList fillBackMenu();
    QStringList fillForwardMenu();
    // An item of the menu filled last was chosen. An item without a target does nothing.
    void chooseBack(int item, const std::function<void(const QString &)> &navigate);
    void chooseForward(int item, const std::function<void(const QString &)> &navigate);

    // Starts over from the page shown: it becomes entry 1 and the current one, with both arrows
    // off; the count stays.
    void reset(const QString &location, const QString &title);

Q_SIGNALS:
    void arrowsChanged(bool backEnabled, bool forwardEnabled);

private:
    void setArrows(bool back, bool forward);
    void clearFrom(int index);
    bool hasTarget(int item) const;

    QList<Entry> m_entries; // kMaxEntries + 1, index 0 unused
    QStringList m_targets;
    int m_current = 0;
    int m_count = 0;
    bool m_historyStep = false;
    bool m_forwardOn = false;
    bool m_backEnabled = false;
    bool m_forwardEnabled = false;
};

} // namespace kaede
