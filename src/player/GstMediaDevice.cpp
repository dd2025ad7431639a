#include "player/GstMediaDevice.h"

#include "player/PlayerTexts.h"
#include "player/SongFileLength.h"

#include <QAbstractEventDispatcher>
#include <QFile>

#include <gst/gst.h>

namespace kaede {

namespace {

// playbin's GST_PLAY_FLAG_AUDIO (the enum is not in a public header): decode and play sound only,
// so a file with pictures or subtitles never builds a video or text branch.
constexpr guint kPlayFlagAudio = 1u << 1;
// GST_PLAY_FLAG_NATIVE_AUDIO: hand the decoded sound to the sink as it is, without the converter
// and resampler stage; the sound server converts what it is given. Only for the PulseAudio sink,
// which takes nearly every sample format; a file in one it does not take is played again with the
// converters.
constexpr guint kPlayFlagNativeAudio = 1u << 5;
// The sound server holds half a second of sound and is refilled in steps of 100 ms, so the output
// threads wake about ten times a second instead of a hundred (the sink's defaults are 200/10 ms).
constexpr gint64 kBufferTimeUs = 500 * 1000;
constexpr gint64 kLatencyTimeUs = 100 * 1000;

void initGStreamerOnce()
{
    static const bool initialized = [] {
        gst_init(nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(initialized);
}

GstElement *makePulseSink()
{
    GstElement *pulse = gst_element_factory_make("pulsesink", nullptr);
    if (pulse)
        g_object_set(pulse, "buffer-time", kBufferTimeUs, "latency-time", kLatencyTimeUs, nullptr);
    return pulse;
}

// Without GLib's loop the bus is looked at this often while a song is loaded.
constexpr int kBusPumpIntervalMs = 50;

// Qt's event loop runs GLib's main context unless Qt was told not to (QT_NO_GLIB) or was built
// without it.
bool eventLoopServesGLib()
{
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

} // namespace

GstMediaDevice::GstMediaDevice()
{
    initGStreamerOnce();
    m_playbin = gst_element_factory_make("playbin", nullptr);
    if (!m_playbin)
        return;
    gst_object_ref_sink(m_playbin);
    GstElement *sink = makePulseSink();
    m_nativeAudio = sink != nullptr;
    if (!sink)
        sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (sink)
        g_object_set(m_playbin, "audio-sink", sink, nullptr);
    if (eventLoopServesGLib()) {
        // A watch on the default context is served by the Qt event loop: bus messages arrive as
        // events, with no thread and no polling of our own.
        GstBus *bus = gst_element_get_bus(m_playbin);
        m_busWatch = gst_bus_add_watch(bus, &GstMediaDevice::busCallback, this);
        gst_object_unref(bus);
    } else {
        m_busPump.setInterval(kBusPumpIntervalMs);
        m_busPump.callOnTimeout([this] { pumpBus(); });
    }
}

GstMediaDevice::~GstMediaDevice()
{
    if (!m_playbin)
        return;
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    if (m_busWatch)
        g_source_remove(m_busWatch);
    gst_object_unref(m_playbin);
}

void GstMediaDevice::setVolume(int perMille)
{
    if (!m_playbin)
        return;
    // The ear hears loudness about as the cube of the linear level: a fade then sounds even.
    const double level = perMille / 1000.0;
    g_object_set(m_playbin, "volume", level * level * level, nullptr);
}

void GstMediaDevice::closed(const QString &path)
{
    if (isLoaded(path))
        unload();
}

QString GstMediaDevice::play(const QString &path)
{
    if (!isLoaded(path))
        load(path);
    m_running = true;
    rewindAfterEnd();
    startPlaying();
    return {};
}

QString GstMediaDevice::pause(const QString &path)
{
    if (!isLoaded(path))
        return {};
    m_running = false;
    if (m_playbin)
        gst_element_set_state(m_playbin, GST_STATE_PAUSED);
    return {};
}

QString GstMediaDevice::resume(const QString &path)
{
    if (!isLoaded(path))
        return {};
    m_running = true;
    rewindAfterEnd();
    startPlaying();
    return {};
}

qint64 GstMediaDevice::loadedLengthMs(const QString &path) const
{
    return durationMs(path);
}

qint64 GstMediaDevice::loadedPositionMs()
{
    return m_pendingSeek >= 0 ? m_pendingSeek : positionMs();
}

void GstMediaDevice::seekLoaded(qint64 targetMs)
{
    m_pendingSeek = targetMs;
    applyPendingSeek();
}

QString GstMediaDevice::loadedMode() const
{
    if (m_failed)
        return {};
    if (m_ended)
        return playerTexts::modeStopped();
    if (!m_running)
        return playerTexts::modePaused();
    return isReady() ? playerTexts::modePlaying() : playerTexts::modeNotReady();
}

qint64 GstMediaDevice::positionMs()
{
    gint64 position = 0;
    if (m_prerolled && gst_element_query_position(m_playbin, GST_FORMAT_TIME, &position) &&
        position >= 0)
        m_lastPosition = position / GST_MSECOND;
    return m_lastPosition;
}

qint64 GstMediaDevice::durationMs(const QString &path) const
{
    gint64 duration = 0;
    if (m_prerolled && gst_element_query_duration(m_playbin, GST_FORMAT_TIME, &duration) &&
        duration > 0)
        return duration / GST_MSECOND;
    return songFileLengthMs(path);
}

void GstMediaDevice::load(const QString &path)
{
    unload();
    m_loaded = path;
    m_failed = true;
    if (!m_playbin)
        return;
    // The URI is built from the file name's bytes on disk, so any name the file system holds plays.
    gchar *uri = gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr);
    if (!uri)
        return;
    g_object_set(m_playbin, "uri", uri, nullptr);
    g_free(uri);
    m_failed = false;
    setConverting(!m_nativeAudio);
    if (!m_busWatch)
        m_busPump.start();
}

void GstMediaDevice::setConverting(bool converting)
{
    m_converting = converting;
    g_object_set(m_playbin, "flags",
                 converting ? kPlayFlagAudio : kPlayFlagAudio | kPlayFlagNativeAudio, nullptr);
}

// A file whose sound the sink does not take as it is fails before it has loaded; it gets a second
// try through the converters. Returns whether it did.
bool GstMediaDevice::retryWithConverters()
{
    if (m_converting || m_prerolled)
        return false;
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    setConverting(true);
    if (m_running)
        startPlaying();
    else
        gst_element_set_state(m_playbin, GST_STATE_PAUSED);
    return true;
}

void GstMediaDevice::unload()
{
    m_running = false;
    m_pendingSeek = -1;
    m_failed = false;
    m_prerolled = false;
    m_ended = false;
    m_lastPosition = 0;
    m_loaded.clear();
    m_busPump.stop();
    // Going to NULL also drops the messages still queued on the bus (the pipeline flushes its bus
    // then), so an end or an error of the song before is never taken for the next one.
    if (m_playbin)
        gst_element_set_state(m_playbin, GST_STATE_NULL);
}

void GstMediaDevice::startPlaying()
{
    if (m_failed)
        return;
    if (gst_element_set_state(m_playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        m_failed = true;
}

void GstMediaDevice::rewindAfterEnd()
{
    if (!m_ended)
        return;
    m_ended = false;
    m_pendingSeek = 0;
    applyPendingSeek();
}

void GstMediaDevice::applyPendingSeek()
{
    // GStreamer drops a seek made before the pipeline has prerolled; it is kept until then.
    if (m_pendingSeek < 0 || !m_prerolled)
        return;
    const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    gst_element_seek_simple(m_playbin, GST_FORMAT_TIME, flags, m_pendingSeek * GST_MSECOND);
    m_lastPosition = m_pendingSeek;
    m_ended = false;
    m_pendingSeek = -1;
}

void GstMediaDevice::onBusMessage(GstMessage *message)
{
    if (m_loaded.isEmpty())
        return;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        m_ended = true;
        break;
    case GST_MESSAGE_ERROR:
        if (!retryWithConverters())
            m_failed = true;
        break;
    case GST_MESSAGE_ASYNC_DONE:
        if (GST_MESSAGE_SRC(message) == GST_OBJECT(m_playbin)) {
            m_prerolled = true;
            applyPendingSeek();
        }
        break;
    default:
        break;
    }
}

void GstMediaDevice::pumpBus()
{
    GstBus *bus = gst_element_get_bus(m_playbin);
    while (GstMessage *message = gst_bus_pop(bus)) {
        onBusMessage(message);
        gst_message_unref(message);
    }
    gst_object_unref(bus);
}

int GstMediaDevice::busCallback(GstBus *, GstMessage *message, void *self)
{
    static_cast<GstMediaDevice *>(self)->onBusMessage(message);
    return G_SOURCE_CONTINUE;
}

} // namespace kaede
