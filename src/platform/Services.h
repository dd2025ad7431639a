#pragma once

#include <QPoint>
#include <QString>

namespace kaede {

// The small services of the desktop that the models use. Models only see these interfaces, so
// tests answer questions, count beeps and read the clipboard without a window.

class Prompter {
public:
    virtual ~Prompter() = default;
    // A plain message box with an OK button, caption "Kaede".
    virtual void message(const QString &text) = 0;
    // A Yes/No question with caption "Kaede"; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual void clear() = 0;
};

class PointerPlacer {
public:
    virtual ~PointerPlacer() = default;
    // Moves the mouse pointer to a position on the screen, in pixels.
    virtual void moveTo(const QPoint &pixels) = 0;
};

class DesktopFolder {
public:
    virtual ~DesktopFolder() = default;
    virtual QString path() const = 0;
};

// Everything above, handed to the subsystems in one piece.
struct Services {
    Prompter &prompter;
    Beeper &beeper;
    Clipboard &clipboard;
    PointerPlacer &pointer;
    DesktopFolder &desktop;
};

} // namespace kaede
