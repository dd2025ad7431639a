#pragma once

#include "browser/BrowserComponent.h"
#include "browser/BrowserPaneBookmarks.h"
#include "browser/InternetShortcut.h"
#include "browser/PageHistory.h"
#include "browser/PatrolRoute.h"
#include "settings/LastRunFile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kaede {

struct Services;

// The rules of the browser pane, apart from its widgets: what happens after each completed page,
// the pane's page history and its arrows, the home address, the folder and add menus, pictures
// fitted to the pane. The browser itself comes later (it is made when the pane is first shown);
// until then navigations wait and the latest one runs when the browser arrives.
class BrowserPaneController : public QObject {
    Q_OBJECT
public:
    struct Paths {
        QString registrationPage; // the generated page, also the default home address
        QString programFolder;    // holds readme.htm
    };

    // What the folder menu offers when it opens.
    struct FolderMenuState {
        bool oneLevelUpVisible = false;
        bool oneLevelUpEnabled = false;
        bool patrolVisible = false;
        QList<BrowserPaneBookmarks::Shortcut> bookmarks;
    };

    BrowserPaneController(Services &services, LastRunFile::Values &lastRun, Paths paths,
                          QObject *parent = nullptr);

    // Without them the pane offers no patrol and no bookmark items.
    void setPatrolRoute(PatrolRoute *route) { m_patrol = route; }
    PatrolRoute *patrolRoute() const { return m_patrol; }
    void setBookmarkSource(BookmarkSource *source) { m_bookmarks = source; }
    PageHistory &history() { return m_history; }
    const Paths &paths() const { return m_paths; }

    // The browser has been made: it becomes silent and goes to the address waiting, else home.
    void attach(BrowserComponent *browser);
    BrowserComponent *browser() const { return m_browser; }

    // The page shown: its address (for a folder, the folder) and the title the menus show.
    QString currentLocation() const;
    QString currentTitle() const;
    bool folderViewMark() const { return m_folderViewMark; }
    bool readmeMark() const { return m_readmeMark; }

    void navigate(const QString &address);
    // The home label: stop, then the next patrol link or the home address.
    void goHome();
    // The folder menu's commands.
    void showHome();
    void refresh();
    void stop();
    void navigateToClipboard();
    void goOneLevelUp();
    void openBookmark(int index);
    void patrolThisPage();
    FolderMenuState prepareFolderMenu();
    // The add menu's commands.
    void copyUrl();
    void createShortcutOfCurrentPage();
    // The folder that holds a song, shown in the pane.
    void showFolderOfFile(const QString &path);
    // The registration page after a drop handed files to the registration list.
    void showRegistrationPage();

    // The arrows and their menus.
    void pressArrow(bool back);
    void releaseBack();
    void releaseForward();
    QStringList fillBackMenu();
    QStringList fillForwardMenu();
    void chooseBack(int item);
    void chooseForward(int item);
    // Any release on the home label.
    void releaseHomeLabel();
    // Starts the history over from the page shown.
    void resetHistory();
    QString homeLabelMoveTip() const;

    // The home address (the address box's text).
    QString homeAddress() const;
    QString defaultHomeAddress() const { return m_paths.registrationPage; }
    void setHomeAddress(const QString &address);
    void dropOnAddressBox(const QStringList &paths);
    void setCurrentPageAsHome();
    void restoreDefaultHome();

    // A picture shown alone is fitted to the visible area.
    bool showsPicture() const;
    void fitPicture();

Q_SIGNALS:
    // Home, refresh and stop bring the browser pane to the front first.
    void paneShowRequested();
    // The program's manual is shown: the window is maximised; `layOut` the first time.
    void readmeShown(bool layOut);
    void homeAddressChanged(const QString &address);
    // A local folder has been shown: its view mode may be chosen now.
    void folderLoaded(kaede::BrowserComponent *browser, const QString &folder);
    // The registration page has loaded: its own step may run now.
    void registrationPageLoaded(kaede::BrowserComponent *browser);
    // Every step after a completed page has run.
    void pageCompleted(const QString &location);

private:
    void onDocumentComplete();
    void completePage(bool documentRead, const QString &url, const QString &title, bool isHtml);
    void applyBodyStyle();
    void noteReadme(const QString &location);
    QString folderLocation() const;

    Services &m_services;
    LastRunFile::Values &m_lastRun;
    Paths m_paths;
    PatrolRoute *m_patrol = nullptr;
    BookmarkSource *m_bookmarks = nullptr;
    PageHistory m_history;
    InternetShortcut m_shortcuts;
    QPointer<BrowserComponent> m_browser;
    std::optional<QString> m_waiting;
    QString m_location;
    QString m_title;
    bool m_folderViewMark = false;
    bool m_readmeMark = false;
};

} // namespace kaede
