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
// callback; a read that fails answers with ok == false. Writes that fail are ignored.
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
        QString url;
        QString title;
    };

    using QObject::QObject;
    ~BrowserComponent() override = default;

    virtual QWidget *widget() = 0;

    // An address: URL, local file or folder path, or the "file://" form. A local folder shows the
    // folder view instead of a web page.
    virtual void navigate(const QString &address) = 0;
    virtual bool goBack() = 0;    // false when there is no earlier page
    virtual bool goForward() = 0; // false when there is no later page
    virtual void refresh() = 0;
    virtual void stop() = 0;
    virtual void setSilent(bool silent) = 0;

    // Address and title of what is shown, web page or folder view alike.
    virtual QString locationUrl() const = 0;
    virtual QString locationName() const = 0;
    virtual void readDocument(std::function<void(bool ok, DocumentInfo)> done) = 0;

    // Forms: values are passed to the page as data, never as script text.
    virtual void setFieldValue(const QString &name, const QString &value) = 0;
    virtual void clickNamed(const QString &name) = 0;
    virtual void clickInput(int index) = 0;
    virtual void submitForm(int index) = 0;

    virtual void readLinks(std::function<void(bool ok, QList<Link>)> done) = 0;
    virtual void readFrameBody(int frame, std::function<void(bool ok, QString html)> done) = 0;
    virtual void readFrameLinks(int frame, std::function<void(bool ok, QList<Link>)> done) = 0;

    virtual void readFirstImageSize(std::function<void(bool ok, QSize)> done) = 0;
    virtual void setImageZoom(double factor) = 0;
    virtual void setBackgroundColor(const QString &colour) = 0;
    virtual void readClientSize(std::function<void(bool ok, QSize)> done) = 0;
    virtual void setBodyStyle(const QString &overflow, const QString &border,
                              const QString &margin) = 0;

    // Folder view: full path of the focused item (empty when none), and the view mode 2 to 6.
    virtual bool isFolderView() const = 0;
    virtual QString focusedItemPath() const = 0;
    virtual void setFolderViewMode(int mode) = 0;

Q_SIGNALS:
    // After each completed load, web page or folder.
    void documentComplete(const QString &url);
};

// The Qt WebEngine implementation with the folder view of local folders.
std::unique_ptr<BrowserComponent> createWebEngineBrowser(QWidget *parent);

} // namespace kaede
