#pragma once

#include "platform/Services.h"

#include <QPointer>
#include <QWidget>

namespace kaede {

// The desktop implementations of the services: message boxes, beep, clipboard, pointer,
// desktop folder. Message boxes are parented to the main window once it exists.
class QtPrompter final : public Prompter {
public:
    void setParentWindow(QWidget *window) { m_parent = window; }
    void message(const QString &text) override;
    bool askYesNo(const QString &text) override;

private:
    QPointer<QWidget> m_parent;
};

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

class QtClipboard final : public Clipboard {
public:
    QString text() const override;
    void setText(const QString &text) override;
    void clear() override;
};

class QtPointerPlacer final : public PointerPlacer {
public:
    void moveTo(const QPoint &pixels) override;
};

class QtDesktopFolder final : public DesktopFolder {
public:
    QString path() const override;
};

// Owns one of each and hands them out as a Services bundle.
class QtServices {
public:
    QtServices();
    Services &services() { return m_services; }
    QtPrompter &prompter() { return m_prompter; }

private:
    QtPrompter m_prompter;
    QtBeeper m_beeper;
    QtClipboard m_clipboard;
    QtPointerPlacer m_pointer;
    QtDesktopFolder m_desktop;
    Services m_services;
};

} // namespace kaede
