#pragma once

#include "browser/LinkCollection.h"
#include "browser/PatrolRoute.h"

#include <QObject>
#include <QString>

namespace kaede {

class Beeper;
class BrowserPaneController;

// The patrol ("巡回") through the links of a page: the folder menu's patrol item asks for the
// link collection window, whose OK starts the patrol over the links kept there; from then on
// each left click on the home label opens the next link, the first again after the last, until
// the item is chosen again. The home label and the menu item show the state through the signals.
class LinkPatrol : public QObject, public PatrolRoute {
    Q_OBJECT
public:
    LinkPatrol(BrowserPaneController &pane, Beeper &beeper, QObject *parent = nullptr);

    LinkCollection &links() { return m_links; }
    const LinkCollection &links() const { return m_links; }
    bool isOn() const { return m_on; }
    int nextIndex() const { return m_next; }
    QString title() const { return m_title; }

    // PatrolRoute: the pane's side.
    bool goToNextLink() override;
    QString tip() const override;
    void patrolPageShown() override;
    void stop() override;

    // The window's OK: the patrol starts over the links kept, under the page's title; with no
    // link left it beeps and stays off. True when it started.
    bool start(const QString &pageTitle);

Q_SIGNALS:
    // The links of the page shown are wanted in the link collection window.
    void collectionRequested();
    // The home label's caption and tool tip, and the tick of the menu item, follow the state.
    void homeLabelChanged(const QString &caption, const QString &tip);
    void patrolTicked(bool ticked);

private:
    BrowserPaneController &m_pane;
    Beeper &m_beeper;
    LinkCollection m_links;
    bool m_on = false;
    int m_next = 0;
    QString m_title;
};

} // namespace kaede
