#pragma once

#include "desktop/SleepLockSource.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>

namespace kaede {

// Keeps the machine from sleeping exactly while a song plays: a lock is taken when playback
// starts and let go (its descriptor closed) when it stops or pauses. A lock granted after
// playback has already ended is let go at once; a refusal is asked again at the next start.
class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    explicit SleepInhibitor(SleepLockSource &source, QObject *parent = nullptr);

    void setPlaying(bool playing);
    bool isHeld() const { return m_lock.isValid(); }

private:
    void answered(QDBusUnixFileDescriptor lock);

    SleepLockSource &m_source;
    bool m_playing = false;
    bool m_asking = false;
    QDBusUnixFileDescriptor m_lock;
};

} // namespace kaede
