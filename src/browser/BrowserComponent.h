#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kaede {

// The browser as the rest of the program sees it: one object per browser instance (the pane's and
// the preview of the page settings). Reads of the page are asynchronous and answer through a
// callback, never before the call returns; a read that fails answers with ok == false. Writes that
// fail are ignored. No call ever throws or crashes on a page that lacks what it asks for.
class BrowserComponent : public QObject {
    Q_OBJECT
public:
    struct Link {
        QString href;
        QString text;
        bool operator==(const Link &) const = default;
    };
    struct DocumentInfo {
        bool isHtml = false; // the document type name is "HTMLDocument"
        QString url;         // readable form: "file:///home/a b/x.htm", not percent-encoded
        QString title;
    };
    // Display modes of the folder view.
    enum FolderViewMode {
        SmallIcons = 2,
        ListMode = 3,
        Details = 4,
        Thumbnails = 5,
        Tiles = 6,
    };

    using QObject::QObject;
    ~BrowserComponent() override = default;

    // The widget that shows the page or the folder; placed and sized by the owner.
    virtual QWidget *widget() = 0;

    // An address: URL, local file or folder path, or the "file://" form. A local folder shows the
    // folder view instead of a web page. An empty address is ignored, and so is a "javascript:"
    // address: addresses come from outside (the clipboard, lists) and never run script.
    virtual void navigate(const QString &address) = 0;
    virtual bool goBack() = 0;    // false when there is no earlier page
    virtual bool goForward() = 0; // false when there is no later page
    virtual void refresh() = 0;
    virtual void stop() = 0;
    // Silent: scripts of the page cannot open message boxes.
    virtual void setSilent(bool silent) = 0;

    // Address and title of what is shown, web page or folder view alike. For a folder view the
    // address is the folder's path and the title its name.
    virtual QString locationUrl() const = 0;
    virtual QString locationName() const = 0;
    // Fails (ok == false) for a folder view and when nothing is shown.
    virtual void readDocument(std::function<void(bool ok, DocumentInfo)> done) = 0;

    // Forms: values are passed to the page as data, never as script text. A step that finds
    // nothing to act on does nothing; `done`, when given, learns later whether the step found its
    // element (true) or not (false), so a caller can try another way.
    using StepDone = std::function<void(bool ok)>;
    // The field whose id or name is `name` receives `value`.
    virtual void setFieldValue(const QString &name, const QString &value, StepDone done = {}) = 0;
    // The index-th <input> of the page receives `value`.
    virtual void setInputValue(int index, const QString &value, StepDone done = {}) = 0;
    // The first element with that name (or id).
    virtual void clickNamed(const QString &name, StepDone done = {}) = 0;
    virtual void clickInput(int index, StepDone done = {}) = 0; // the index-th <input> of the page
    virtual void submitForm(int index, StepDone done = {}) = 0;

    virtual void readLinks(std::function<void(bool ok, QList<Link>)> done) = 0;
    // Fail when frame `frame` does not exist or cannot be read.
    virtual void readFrameBody(int frame, std::function<void(bool ok, QString html)> done) = 0;
    virtual void readFrameLinks(int frame, std::function<void(bool ok, QList<Link>)> done) = 0;

    // The page's first picture: its size as laid out, and a zoom factor over that size.
    virtual void readFirstImageSize(std::function<void(bool ok, QSize)> done) = 0;
    virtual void setImageZoom(double factor) = 0;
    // A CSS colour ("#001515").
    virtual void setBackgroundColor(const QString &colour) = 0;
    // The visible area of the page, without scroll bars.
    virtual void readClientSize(std::function<void(bool ok, QSize)> done) = 0;
    virtual void setBodyStyle(const QString &overflow, const QString &border,
                              const QString &margin) = 0;

    // Folder view: full path of the focused item (empty when none), and the view mode 2 to 6.
    virtual bool isFolderView() const = 0;
    virtual QString focusedItemPath() const = 0;
    virtual void setFolderViewMode(int mode) = 0;
    virtual int folderViewMode() const = 0;

Q_SIGNALS:
    // After each completed load, web page or folder; `url` is the location address.
    void documentComplete(const QString &url);
};

// The Qt WebEngine implementation with the folder view of local folders. The engine starts with
// the first call, so call it only when the browser is about to be shown.
std::unique_ptr<BrowserComponent> createWebEngineBrowser(QWidget *parent);

} // namespace kaede
