#pragma once

#include "browser/LinkCollector.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kaede {

class BrowserPane;
class LinkCollectionDialog;
class LinkPatrol;
class SettingsFolder;

// The windows of the patrol: when the patrol asks for the links of the page shown, they are
// gathered after the menu has closed and shown in the link collection window at the main
// window's top-left corner; its OK starts the patrol, its 保存 asks for the links to be saved as a
// bookmark list (the bookmark collection's dialog does it), its menu makes desktop shortcuts of
// them.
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

    // The window while it is open, else null.
    LinkCollectionDialog *dialog() const;

Q_SIGNALS:
    // 保存: the links of the window, in order, to be saved as a new bookmark list. The window
    // stays open meanwhile.
    void saveLinksRequested(const QList<kaede::LinkCollector::Link> &links);

private:
    void collect();
    void open(const QString &title, const QList<LinkCollector::Link> &links);
    void onOk(const QString &title);
    void openSaveDialog();
    void placePointerOnHomeLabel();

    Context m_context;
    LinkPatrol &m_patrol;
    LinkCollector m_collector;
    QTimer m_collectTimer; // Tm7
    QTimer m_saveTimer;    // Tm1 of the window
    QPointer<LinkCollectionDialog> m_dialog;
};

} // namespace kaede
