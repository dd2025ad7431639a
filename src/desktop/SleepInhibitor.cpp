#include "desktop/SleepInhibitor.h"

#include <QPointer>

namespace kaede {

SleepInhibitor::SleepInhibitor(SleepLockSource &source, QObject *parent)
    : QObject(parent), m_source(source)
{
}

void SleepInhibitor::setPlaying(bool playing)
{
    m_playing = playing;
    if (!playing) {
        m_lock = QDBusUnixFileDescriptor();
        return;
    }
    // One question at a time: a pause and a play while the answer is on its way share it.
    if (m_lock.isValid() || m_asking)
        return;
    m_asking = true;
    QPointer<SleepInhibitor> self(this);
    m_source.take([self](QDBusUnixFileDescriptor lock) {
        if (self)
            self->answered(std::move(lock));
    });
}

void SleepInhibitor::answered(QDBusUnixFileDescriptor lock)
{
    m_asking = false;
    if (m_playing)
        m_lock = std::move(lock);
}

} // namespace kaede
