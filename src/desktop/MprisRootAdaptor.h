/*
 * Declares the root interface adaptor, whose Qt properties become the bus properties of
 * org.mpris.MediaPlayer2.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace kaede {

class MprisService;

// org.mpris.MediaPlayer2: who the player is, and bringing its window up or ending it.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    // The service is the parent and owns the adaptor.
    explicit MprisRootAdaptor(MprisService *service);

    QString identity() const;
    QString desktopEntry() const;
    // Raise and Quit are always offered, since both just call the player.
    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    // False because the service exports only the root, player and playlists interfaces.
    bool hasTrackList() const { return false; }
    QStringList supportedUriSchemes() const;
    QStringList supportedMimeTypes() const;

public Q_SLOTS:
    void Raise();
    void Quit();

private:
    // Not owned; it is the adaptor's parent.
    MprisService *m_service;
};

} // namespace kaede
