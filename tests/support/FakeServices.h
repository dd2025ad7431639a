/*
 * Fakes for each platform service, which record what the program asked for and answer from fields
 * the test sets beforehand. FakeServices owns one of each and builds a Services from them, so code
 * under test gets the same bundle it would get from the real ones.
 */
#pragma once

#include "platform/Services.h"

#include <QList>
#include <QPoint>
#include <QStringList>

namespace kaede::test {

// Records every message and answers Yes/No questions from a queue (No when empty).
class FakePrompter final : public Prompter {
public:
    void message(const QString &text) override { messages.append(text); }
    bool askYesNo(const QString &text) override
    {
        questions.append(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QStringList messages;
    QStringList questions;
    QList<bool> answers;
};

class FakeBeeper final : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};

class FakeClipboard final : public Clipboard {
public:
    QString text() const override { return content; }
    void setText(const QString &text) override { content = text; }
    void clear() override { content.clear(); }
    QString content;
};

class FakePointerPlacer final : public PointerPlacer {
public:
    // Positions are recorded in call order and never applied.
    void moveTo(const QPoint &pixels) override { moves.append(pixels); }
    QList<QPoint> moves;
};

class FakeDesktopFolder final : public DesktopFolder {
public:
    QString path() const override { return folder; }
    QString folder;
};

// One of each, bundled like the real ones.
struct FakeServices {
    FakePrompter prompter;
    FakeBeeper beeper;
    FakeClipboard clipboard;
    FakePointerPlacer pointer;
    FakeDesktopFolder desktop;
    // Declared last so that the five fakes it refers to are already built when it is initialised.
    Services services{prompter, beeper, clipboard, pointer, desktop};
};

} // namespace kaede::test
