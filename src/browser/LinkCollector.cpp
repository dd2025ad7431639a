/*
 * Gathers a page's title and links through a chain of asynchronous browser reads. collect reads
 * the title, readPage reads the page's own anchors, and readFrame walks the frames in turn; each
 * step appends cleaned links up to kMaxLinks. Every callback carries the generation it started
 * under and is ignored once m_generation has moved on, through a new collect or through finish.
 * finish hands the title and links to the stored callback once.
 */
#include "browser/LinkCollector.h"

#include "browser/LinkCollection.h"

#include <QRegularExpression>
#include <QTimer>

namespace kaede {

bool LinkCollector::takeLink(const Link &anchor, Link *link)
{
    // A name or an address spread over lines would break the one-line records it is saved in.
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    QString name = anchor.text;
    // Each run of line breaks becomes one space before trimming, so " Next\r\npage " becomes "Next
    // page".
    name = name.replace(lineBreaks, QStringLiteral(" ")).trimmed();
    if (name.isEmpty())
        return false;
    QString address = anchor.href;
    // Line breaks in an address are removed without a space, so a split address joins back
    // together.
    address.remove(lineBreaks);
    if (address.isEmpty())
        return false;
    *link = {address, name};
    return true;
}

void LinkCollector::collect(BrowserComponent *browser, Done done)
{
    ++m_generation;
    m_browser = browser;
    m_done = std::move(done);
    m_title.clear();
    m_links.clear();
    if (!browser) {
        // Without a browser the answer still comes later from the event loop, never inside
        // collect.
        QTimer::singleShot(0, this, [this, generation = m_generation] {
            if (generation == m_generation)
                finish();
        });
        return;
    }
    // The guarded pointer covers a collector destroyed before the browser answers.
    QPointer<LinkCollector> self(this);
    const quint64 generation = m_generation;
    browser->readDocument([self, generation](bool ok, BrowserComponent::DocumentInfo info) {
        if (!self || generation != self->m_generation)
            return;
        // A failed title read is not fatal: the title stays empty and the links are read anyway.
        if (ok)
            self->m_title = info.title;
        self->readPage();
    });
}

void LinkCollector::readPage()
{
    // The browser is held by QPointer and reads null once it is destroyed; the answer is then what
    // was gathered so far.
    if (!m_browser)
        return finish();
    QPointer<LinkCollector> self(this);
    const quint64 generation = m_generation;
    m_browser->readLinks([self, generation](bool ok, QList<Link> anchors) {
        if (!self || generation != self->m_generation)
            return;
        if (ok)
            self->append(anchors);
        self->readFrame(0);
    });
}

void LinkCollector::readFrame(int frame)
{
    if (frame > kLastFrame || !m_browser)
        return finish();
    QPointer<LinkCollector> self(this);
    const quint64 generation = m_generation;
    m_browser->readFrameBody(frame, [self, generation, frame](bool ok, QString) {
        if (!self || generation != self->m_generation)
            return;
        // A frame body that cannot be read ends the walk, and that is how the last frame is found.
        if (!ok || !self->m_browser)
            return self->finish();
        self->m_browser->readFrameLinks(frame,
                                        [self, generation, frame](bool ok, QList<Link> anchors) {
                                            if (!self || generation != self->m_generation)
                                                return;
                                            if (ok)
                                                self->append(anchors);
                                            // A failed link read of one frame does not stop the
                                            // walk; the next frame is tried.
                                            self->readFrame(frame + 1);
                                        });
    });
}

void LinkCollector::append(const QList<Link> &anchors)
{
    for (const Link &anchor : anchors) {
        Link link;
        // Past the limit the remaining anchors are still looped over, but none are added.
        if (m_links.size() < LinkCollection::kMaxLinks && takeLink(anchor, &link))
            m_links.append(link);
    }
}

void LinkCollector::finish()
{
    // The new generation makes any callback still in flight return without effect, and clearing
    // m_done before the call makes the answer go out once.
    ++m_generation;
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(m_title, m_links);
}

} // namespace kaede
