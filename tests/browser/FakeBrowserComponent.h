#pragma once

// A browser without an engine for the tests of the pane: it records every call, completes a page
// when the test says so, and answers reads from what the test has set.
#include "browser/BrowserComponent.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>

namespace kaede::test {

class FakeBrowserComponent final : public BrowserComponent {
public:
    struct Page {
        QString url;
        QString title;
        bool isHtml = true;
        bool readable = true; // false: reading the document fails (a folder view)
        bool folder = false;
        QString focusedItem;  // the focused item of a folder view
        QStringList elements; // what the form steps find on the page
    };

    // No widget: the pane's rules are tested without a window.
    QWidget *widget() override { return nullptr; }

    void navigate(const QString &address) override
    {
        calls << "navigate " + address;
        navigations << address;
    }
    bool goBack() override
    {
        calls << "goBack";
        return backAnswer;
    }
    bool goForward() override
    {
        calls << "goForward";
        return forwardAnswer;
    }
    void refresh() override { calls << "refresh"; }
    void stop() override { calls << "stop"; }
    void setSilent(bool s) override { silent = s; }

    QString locationUrl() const override { return shown.url; }
    QString locationName() const override { return shown.title; }
    void readDocument(std::function<void(bool, DocumentInfo)> done) override
    {
        const Page page = shown;
        later([=] { done(page.readable, {page.isHtml, page.url, page.title}); });
    }

    // Form steps find their element when the page shown lists it in `elements` ("q", "input 1",
    // "form 0").
    void setFieldValue(const QString &name, const QString &value, StepDone done) override
    {
        step("field " + name + "=" + value, name, done);
    }
    void setInputValue(int index, const QString &value, StepDone done) override
    {
        step("input " + QString::number(index) + "=" + value, "input " + QString::number(index),
             done);
    }
    void clickNamed(const QString &name, StepDone done) override
    {
        step("click " + name, name, done);
    }
    void clickInput(int index, StepDone done) override
    {
        step("clickInput " + QString::number(index), "input " + QString::number(index), done);
    }
    void submitForm(int index, StepDone done) override
    {
        step("submit " + QString::number(index), "form " + QString::number(index), done);
    }

    void readLinks(std::function<void(bool, QList<Link>)> done) override
    {
        later([=, this] { done(shown.readable, links); });
    }
    // Frame i can be read when the test has given it links.
    void readFrameBody(int frame, std::function<void(bool, QString)> done) override
    {
        const bool ok = frame >= 0 && frame < frames.size();
        later([=] { done(ok, {}); });
    }
    void readFrameLinks(int frame, std::function<void(bool, QList<Link>)> done) override
    {
        const bool ok = frame >= 0 && frame < frames.size();
        const QList<Link> read = ok ? frames.at(frame) : QList<Link>();
        later([=] { done(ok, read); });
    }

    void readFirstImageSize(std::function<void(bool, QSize)> done) override
    {
        const QSize size = imageSize;
        later([=] { done(size.isValid(), size); });
    }
    void setImageZoom(double factor) override { zooms << factor; }
    void setBackgroundColor(const QString &colour) override { calls << "background " + colour; }
    void readClientSize(std::function<void(bool, QSize)> done) override
    {
        const QSize size = clientSize;
        later([=] { done(true, size); });
    }
    void setBodyStyle(const QString &overflow, const QString &border,
                      const QString &margin) override
    {
        calls << "body " + overflow + " " + border + " " + margin;
    }

    bool isFolderView() const override { return shown.folder; }
    QString focusedItemPath() const override { return shown.focusedItem; }
    void setFolderViewMode(int mode) override { viewMode = mode; }
    int folderViewMode() const override { return viewMode; }

    // The page the test lets complete.
    void complete(const Page &page)
    {
        shown = page;
        Q_EMIT documentComplete(page.url);
    }
    void completeWeb(const QString &url, const QString &title)
    {
        Page page;
        page.url = url;
        page.title = title;
        complete(page);
    }
    void completeFolder(const QString &folder, const QString &focused)
    {
        complete(
            {folder, folder.mid(folder.lastIndexOf('/') + 1), false, false, true, focused, {}});
    }

    QStringList calls;
    QStringList navigations;
    QList<double> zooms;
    QList<Link> links;
    QList<QList<Link>> frames;
    Page shown;
    QSize imageSize;
    QSize clientSize{800, 600};
    bool backAnswer = true;
    bool forwardAnswer = true;
    bool silent = false;
    int viewMode = Details;

private:
    void step(const QString &call, const QString &element, const StepDone &done)
    {
        calls << call;
        const bool found = shown.elements.contains(element);
        if (done)
            later([=] { done(found); });
    }
    // Reads answer later, as the real browser does.
    template <typename F> void later(F f)
    {
        QMetaObject::invokeMethod(this, f, Qt::QueuedConnection);
    }
};

} // namespace kaede::test
