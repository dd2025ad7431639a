#pragma once

#include "browser/LinkCollector.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kaede {

class BookmarkListSink;
class BrowserPane;
class LinkCollectionDialog;
class LinkPatrol;
class SettingsFolder;

// The windows of the patrol: when the patrol asks for the links of the page shown, they are
// gathered after the menu has closed and shown in the link collection window at the main
// window's top-left corner; its OK starts the patrol, its 保存 offers the links to the bookmark
// collection, its menu makes desktop shortcuts of them.
class LinkPatrolWindows : public QObject {
    Q_OBJECT
public:
    struct Context {
        QWidget *mainWindow;
        SettingsFolder &settings;
        Services services;
        BrowserPane *pane;
    };

    LinkPatrolWindows(const Context &context, LinkPatrol &patrol, QObject *parent = nullptr);

    // Where 保存 stores the links; without it 保存 only beeps.
    void setBookmarkListSink(BookmarkListSink *sink) { m_sink = sink; }

    // The window while it is open, else null.
    LinkCollectionDialog *dialog() const;

private:
    void collect();
    void open(const QString &title, const QList<LinkCollector::Link> &links);
    void onOk(const QString &title);
    void openSaveDialog();
    void placePointerOnHomeLabel();

    Context m_context;
    LinkPatrol &m_patrol;
    BookmarkListSink *m_sink = nullptr;
    LinkCollector m_collector;
    QTimer m_collectTimer; // Tm7
    QTimer m_saveTimer;    // Tm1 of the window
    QPointer<LinkCollectionDialog> m_dialog;
};

} // namespace kaede
