/*
 * Platform services that need no window and make no sound: prompts show nothing and answer no,
 * beeps do nothing, the clipboard keeps its text in a member, pointer moves are ignored and the
 * desktop folder has no path. SilentServices owns one of each and builds the Services bundle from
 * them.
 */
#pragma once

#include "platform/Services.h"

#include <QString>

namespace kaede::bench {

// Services that answer without a window and say nothing, for the benchmarks.
class SilentPrompter final : public Prompter {
public:
    void message(const QString &) override {}
    bool askYesNo(const QString &) override { return false; }
};
class SilentBeeper final : public Beeper {
public:
    void beep() override {}
};
class MemoryClipboard final : public Clipboard {
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    void clear() override { m_text.clear(); }

private:
    QString m_text;
};
class NoPointer final : public PointerPlacer {
public:
    void moveTo(const QPoint &) override {}
};
class NoDesktop final : public DesktopFolder {
public:
    QString path() const override { return {}; }
};

struct SilentServices {
    SilentPrompter prompter;
    SilentBeeper beeper;
    MemoryClipboard clipboard;
    NoPointer pointer;
    NoDesktop desktop;
    // Declared after the five services it is built from, since members are built in declaration
    // order.
    Services services{prompter, beeper, clipboard, pointer, desktop};
};

} // namespace kaede::bench
