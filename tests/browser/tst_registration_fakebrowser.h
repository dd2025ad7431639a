/*
 * Stands in for the browser component in tests: navigate() records the address and at once reports
 * the document complete, so the last navigation becomes the location. Reads of the document,
 * links, frames and client size always answer failure. Each form step calls its callback with
 * false when one is given. The first-image size is answered from imageSize, and zoom factors and
 * body overflow values are kept in order. The widget exists only when the widgets library is
 * built, and then only once asked for.
 */
#pragma once

// A browser that records what it was asked to do and answers reads from set values.

#include "browser/BrowserComponent.h"

#include <QStringList>
#ifdef QT_WIDGETS_LIB
#include <QWidget>
#endif

namespace kaede::test {

class FakeBrowser final : public BrowserComponent {
public:
    // Tests of the windows get a plain widget to lay out; tests of the models get none.
    explicit FakeBrowser(QWidget *parent = nullptr) : m_parent(parent) {}

    // Made on the first call with the constructor's parent and reused afterwards; without
    // QtWidgets this always returns null.
    QWidget *widget() override
    {
#ifdef QT_WIDGETS_LIB
        if (!m_widget)
            m_widget = new QWidget(m_parent);
#endif
        return m_widget;
    }
    void navigate(const QString &address) override
    {
        navigations.append(address);
        // The signal goes out before navigate returns, so a pane listening to it sees the page
        // complete within the same call.
        Q_EMIT documentComplete(address);
    }
    bool goBack() override
    {
        return false;
    }
    bool goForward() override
    {
        return false;
    }
    void refresh() override {}
    void stop() override {}
    void setSilent(bool) override {}
    QString locationUrl() const override
    {
        // QList::value gives an empty string when nothing has been navigated yet, since index -1
        // is out of range.
        return navigations.value(navigations.size() - 1);
    }
    QString locationName() const override
    {
        return {};
    }
    void readDocument(std::function<void(bool, DocumentInfo)> done) override
    {
        done(false, {});
    }
    void setFieldValue(const QString &, const QString &, StepDone done) override
    {
        if (done)
            done(false);
    }
    void setInputValue(int, const QString &, StepDone done) override
    {
        if (done)
            done(false);
    }
    void clickNamed(const QString &, StepDone done) override
    {
        if (done)
            done(false);
    }
    void clickInput(int, StepDone done) override
    {
        if (done)
            done(false);
    }
    void submitForm(int, StepDone done) override
    {
        if (done)
            done(false);
    }
    void readLinks(std::function<void(bool, QList<Link>)> done) override
    {
        done(false, {});
    }
    void readFrameBody(int, std::function<void(bool, QString)> done) override
    {
        done(false, {});
    }
    void readFrameLinks(int, std::function<void(bool, QList<Link>)> done) override
    {
        done(false, {});
    }
    void readFirstImageSize(std::function<void(bool, QSize)> done) override
    {
        // A default QSize is invalid, so this read fails until a test sets a size, for example 800
        // by 600.
        done(imageSize.isValid(), imageSize);
    }
    void setImageZoom(double factor) override
    {
        zooms.append(factor);
    }
    void setBackgroundColor(const QString &) override {}
    void readClientSize(std::function<void(bool, QSize)> done) override
    {
        done(false, {});
    }
    void setBodyStyle(const QString &overflow, const QString &, const QString &) override
    {
        // Only the overflow value is kept; the other two styles are ignored.
        overflows.append(overflow);
    }
    bool isFolderView() const override
    {
        return false;
    }
    QString focusedItemPath() const override
    {
        return {};
    }
    void setFolderViewMode(int) override {}
    int folderViewMode() const override
    {
        return 0;
    }

    // Public so tests can read what was asked and set imageSize before a read.
    QStringList navigations;
    QStringList overflows;
    QList<double> zooms;
    QSize imageSize;

private:
    QWidget *m_parent;
    QWidget *m_widget = nullptr;
};

} // namespace kaede::test
