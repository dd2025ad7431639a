#pragma once

#include "player/CommandMediaDevice.h"

#include <QString>
#include <QTimer>

// The GStreamer types stay opaque here: their headers use words Qt keeps as macros.
typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;
typedef struct _GstMessage GstMessage;

namespace kaede {

// The media device of the desktop, built straight on GStreamer: one audio-only playbin serves every
// song for the whole run (a song is loaded into it when it is played), and TagLib tells a song's
// length without playing it.
//
// Playing costs as little as we can make it: the sound output keeps a large buffer so its threads
// wake a few times a second instead of every 10 ms, the position is asked of the pipeline only when
// a query comes, and the end of a song and errors arrive as bus messages on the GLib main context
// that Qt's event loop runs, so nothing polls and no timer of our own runs. That needs Qt's event
// loop to be GLib's (the default on the desktop); when it is not (QT_NO_GLIB), the bus is emptied
// by a timer of our own while a song is loaded, so the end of a song is still seen.
//
// Replies: "open" of a missing or unreadable file fails, and every query about a device that is not
// open answers an empty text. The mode is "playing", "paused", "stopped" (also once a song has
// played to its end) or "not ready" while the file is still being loaded; a file that turns out not
// to be playable (not audio, broken) answers an empty mode, as if it could not have been opened.
class GstMediaDevice final : public CommandMediaDevice {
public:
    GstMediaDevice();
    ~GstMediaDevice() override;
    GstMediaDevice(const GstMediaDevice &) = delete;
    GstMediaDevice &operator=(const GstMediaDevice &) = delete;

private:
    QString play(const QString &path) override;
    QString pause(const QString &path) override;
    QString resume(const QString &path) override;
    void closed(const QString &path) override;
    void setVolume(int perMille) override;
    bool isLoaded(const QString &path) const override
    {
        return !m_loaded.isEmpty() && m_loaded == path;
    }
    qint64 loadedLengthMs(const QString &path) const override;
    qint64 loadedPositionMs() override;
    QString loadedMode() const override;
    void seekLoaded(qint64 targetMs) override;
    qint64 positionMs();
    qint64 durationMs(const QString &path) const;
    void load(const QString &path);
    void unload();
    void startPlaying();
    void rewindAfterEnd();
    void applyPendingSeek();
    void setConverting(bool converting);
    bool retryWithConverters();
    void onBusMessage(GstMessage *message);
    static int busCallback(GstBus *bus, GstMessage *message, void *self);
    void pumpBus();
    bool isReady() const { return m_prerolled && m_pendingSeek < 0; }

    GstElement *m_playbin = nullptr;
    unsigned m_busWatch = 0;
    QTimer m_busPump;         // runs only without GLib's event loop, while a song is loaded
    QString m_loaded;         // the open device whose file sits in the pipeline
    bool m_failed = false;    // the loaded file cannot be played
    bool m_running = false;   // asked to play (and not paused, stopped or closed since)
    bool m_prerolled = false; // the pipeline has the file's first sound ready: seeks take now
    bool m_ended = false;     // played to its end
    qint64 m_pendingSeek = -1;
    qint64 m_lastPosition = 0;  // answered while the pipeline cannot tell (during a flush)
    bool m_nativeAudio = false; // the sink takes the decoded sound as it is
    bool m_converting = true;   // the loaded file goes through converters to the sink
};

} // namespace kaede
