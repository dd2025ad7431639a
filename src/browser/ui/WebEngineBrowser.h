#pragma once

#include "browser/BrowserComponent.h"
#include "browser/WebEngineBrowserEngine.h"

#include <QJsonArray>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QStackedWidget;
class QUrl;

namespace kaede {

class FolderView;

// The browser on Qt WebEngine (loaded with the first browser, see WebEngineBrowserModule). When the
// engine cannot be loaded the browser still shows folders and ignores web addresses. A local folder
// is shown in a folder view in place of the web view; back and forward run over one history of web
// pages and folders alike, kept here because the engine's own history knows nothing of folders.
// Every read and write of a page is a script in a world of its own (the page's scripts cannot see
// or fake it), with its values passed as JSON.
class WebEngineBrowser final : public BrowserComponent {
    Q_OBJECT
public:
    explicit WebEngineBrowser(QWidget *parent);
    ~WebEngineBrowser() override;

    QWidget *widget() override;

    void navigate(const QString &address) override;
    bool goBack() override;
    bool goForward() override;
    void refresh() override;
    void stop() override;
    void setSilent(bool silent) override;

    QString locationUrl() const override;
    QString locationName() const override;
    void readDocument(std::function<void(bool ok, DocumentInfo)> done) override;

    void setFieldValue(const QString &name, const QString &value, StepDone done) override;
    void setInputValue(int index, const QString &value, StepDone done) override;
    void clickNamed(const QString &name, StepDone done) override;
    void clickInput(int index, StepDone done) override;
    void submitForm(int index, StepDone done) override;

    void readLinks(std::function<void(bool ok, QList<Link>)> done) override;
    void readFrameBody(int frame, std::function<void(bool ok, QString html)> done) override;
    void readFrameLinks(int frame, std::function<void(bool ok, QList<Link>)> done) override;

    void readFirstImageSize(std::function<void(bool ok, QSize)> done) override;
    void setImageZoom(double factor) override;
    void setBackgroundColor(const QString &colour) override;
    void readClientSize(std::function<void(bool ok, QSize)> done) override;
    void setBodyStyle(const QString &overflow, const QString &border,
                      const QString &margin) override;

    bool isFolderView() const override;
    QString focusedItemPath() const override;
    void setFolderViewMode(int mode) override;
    int folderViewMode() const override;

    // Null when the engine could not be loaded.
    WebEngineBrowserEngine *engine() const { return m_engine.get(); }
    FolderView *folderView() const { return m_folders; }

private:
    enum class Showing { Nothing, Web, Folder };

    void go(const QString &address);
    void showFolder(const QString &path);
    void showWeb(const QUrl &url);
    void onLoadEnded(WebEngineBrowserEngine::LoadEnd end);
    void onFolderLoaded(const QString &folder);
    void completed();
    void remember(const QString &location);

    // Runs `body` as the body of a function of `args` (a JSON array) in the page. A body reports
    // its answer with `return`; a throw or a missing page answers an invalid value.
    void runScript(const QString &body, const QJsonArray &args,
                   std::function<void(const QVariant &)> done = {});
    // Runs a form step: its body returns {v:true} when it found what it acts on.
    void runStep(const QString &body, const QJsonArray &args, StepDone done);
    void readSize(const QString &body, std::function<void(bool ok, QSize)> done);
    void readLinkList(const QString &body, const QJsonArray &args,
                      std::function<void(bool ok, QList<Link>)> done);

    QPointer<QStackedWidget> m_stack;
    std::unique_ptr<WebEngineBrowserEngine> m_engine;
    FolderView *m_folders;
    Showing m_showing = Showing::Nothing;

    QStringList m_history;
    int m_historyIndex = -1;
    int m_pendingStep = -1;
};

} // namespace kaede
