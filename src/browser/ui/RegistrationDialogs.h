#pragma once

#include "browser/PageSourceDialogSize.h"
#include "browser/RegistrationEntry.h"
#include "browser/RegistrationPrompt.h"
#include "browser/ui/RegistrationOrderDialog.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace kaede {

class BrowserComponent;
class EmbedSettings;
class LastRunFile;
class RegistrationList;
class RegistrationOrderDialog;
class SettingsFolder;

// Opens the registration windows for the main window: the register dialog (for the page shown
// and for dropped paths), the list editing window and the page source settings window. Each opens
// modally at the main window's top-left corner. Shortcuts of entries go to the desktop from here;
// what they ask of other parts of the program (navigation, bookmark lists, folder display
// settings) comes out as signals.
class RegistrationDialogs : public QObject, public RegistrationPrompt {
    Q_OBJECT
public:
    using BrowserFactory = std::function<std::unique_ptr<BrowserComponent>(QWidget *parent)>;

    struct Context {
        QWidget *mainWindow;
        RegistrationList &list;
        LastRunFile &lastRun;
        EmbedSettings &embed;
        SettingsFolder &settings;
        Services services;
        // Makes the preview browser of the page source settings window.
        BrowserFactory makeBrowser;
    };

    // Reads "B設定.txt" (writing its defaults when new).
    explicit RegistrationDialogs(const Context &context, QObject *parent = nullptr);
    ~RegistrationDialogs() override;

    // The register dialog; the answer says whether and where to register.
    RegisterChoice askToRegister(const QString &proposedName) override;

    // The label "追加": registers the page shown (`address`, proposed name `title`).
    void registerCurrentPage(const QString &address, const QString &title);
    // Files dropped on the home label.
    void registerDroppedPaths(const QStringList &paths);
    // "ブラウザのリスト並べ替え" and "ブラウザのリスト集のソース設定", modal; call after the event
    // that asked for them has ended.
    void openOrderDialog();
    void openPageSourceDialog();

    // The list editing window while it is open (the bookmark move removes its selected entries
    // through it), else null.
    RegistrationOrderDialog *orderDialog() const { return m_orderDialog; }
    PageSourceDialogSize &pageSourceSize() { return m_pageSourceSize; }

Q_SIGNALS:
    void navigateRequested(const QString &address);
    // The selected entries of the list editing window for the bookmark move-or-copy dialog, with
    // their names as that dialog lists them; the list's name there is "登録リスト".
    void moveToBookmarksRequested(const QList<kaede::RegistrationEntry> &entries,
                                  const QString &namesText);
    void folderViewSettingsRequested();

private:
    void writeShortcuts(const QList<RegistrationEntry> &entries);

    Context m_context;
    PageSourceDialogSize m_pageSourceSize;
    QPointer<RegistrationOrderDialog> m_orderDialog;
};

} // namespace kaede
