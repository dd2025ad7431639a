/*
 * Answers the root interface with the names from DesktopTexts, file URIs only and a fixed list of
 * MIME types, and passes Raise and Quit on to the player.
 */
#include "desktop/MprisRootAdaptor.h"

#include "desktop/DesktopTexts.h"
#include "desktop/MediaPlayerControl.h"
#include "desktop/MprisService.h"

namespace kaede {

MprisRootAdaptor::MprisRootAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service), m_service(service)
{
}

QString MprisRootAdaptor::identity() const
{
    return desktopTexts::identity();
}

QString MprisRootAdaptor::desktopEntry() const
{
    return desktopTexts::desktopEntry();
}

QStringList MprisRootAdaptor::supportedUriSchemes() const
{
    // Only file URIs, matching OpenUri, which refuses anything but a local file.
    return {QStringLiteral("file")};
}

QStringList MprisRootAdaptor::supportedMimeTypes() const
{
    return {QStringLiteral("audio/mpeg"), QStringLiteral("audio/x-wav"),
            QStringLiteral("audio/flac"), QStringLiteral("audio/ogg"),
            QStringLiteral("audio/x-mpegurl")};
}

void MprisRootAdaptor::Raise()
{
    m_service->player().raise();
}

void MprisRootAdaptor::Quit()
{
    // After the reply has gone: the program may be gone once the quit has run.
    MprisService *service = m_service;
    // Queued, so the call runs in a later turn of the event loop. The service is the context
    // object, so the call is dropped if the service has been destroyed in the meantime.
    QMetaObject::invokeMethod(
        service, [service] { service->player().quit(); }, Qt::QueuedConnection);
}

} // namespace kaede
