#pragma once

#include "browser/BrowserComponent.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace kaede {

// Gathers the links of the page shown: its own anchors in document order, then those of its
// frames 0, 1, ... 10, until a frame cannot be read. Anchors without visible text (pictures) are
// left out. The page's title comes along: the patrol shows it.
class LinkCollector : public QObject {
    Q_OBJECT
public:
    using Link = BrowserComponent::Link;
    using Done = std::function<void(const QString &title, const QList<Link> &links)>;
    static constexpr int kLastFrame = 10;

    using QObject::QObject;

    // Answers later, once; a collection still under way is dropped. Without a browser the
    // answer is an empty list.
    void collect(BrowserComponent *browser, Done done);

    // A link as the list keeps it, its name on one line; false when it has no text or no
    // address.
    static bool takeLink(const Link &anchor, Link *link);

private:
    void readPage();
    void readFrame(int frame);
    void append(const QList<Link> &anchors);
    void finish();

    QPointer<BrowserComponent> m_browser;
    Done m_done;
    QString m_title;
    QList<Link> m_links;
    quint64 m_generation = 0;
};

} // namespace kaede
