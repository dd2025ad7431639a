#pragma once

#include "browser/BrowserPaneController.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace kaede {

// The pop-up menus of the browser pane: "フォルダ" of the home label, "追加" of the add label, the
// back and forward menus of the arrows with their 21 items each, and "ホームテキスト" of the
// full-path label. They only ever pop up; what their items do is wired by the pane.
class BrowserPaneMenus : public QObject {
    Q_OBJECT
public:
    explicit BrowserPaneMenus(QWidget *owner);

    // Shows the items the folder menu offers now.
    void prepareFolderMenu(const BrowserPaneController::FolderMenuState &state);
    // Puts captions on the first items of a history menu; item 0 always stays.
    static void fillHistoryMenu(const QList<QAction *> &items, const QStringList &captions);

    QMenu *folder = nullptr;
    QAction *home = nullptr;
    QAction *refresh = nullptr;
    QAction *stop = nullptr;
    QAction *clipboardUrl = nullptr;
    QAction *oneLevelUp = nullptr;
    QAction *separator3 = nullptr;
    QList<QAction *> bookmarks;
    QAction *separator4 = nullptr;
    QAction *patrol = nullptr;

    QMenu *add = nullptr;
    QAction *copyUrl = nullptr;
    QAction *desktopShortcut = nullptr;

    QMenu *forward = nullptr;
    QList<QAction *> forwardItems;
    QMenu *back = nullptr;
    QList<QAction *> backItems;

    QMenu *homeText = nullptr;
    QAction *setCurrentPageAsHome = nullptr;
    QAction *defaultHome = nullptr;

private:
    void buildFolderMenu(QWidget *owner);
    void buildAddMenu(QWidget *owner);
    void buildHistoryMenus(QWidget *owner);
    void buildHomeTextMenu(QWidget *owner);
};

} // namespace kaede
