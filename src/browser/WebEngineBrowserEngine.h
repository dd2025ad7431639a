#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace kaede {

// The web engine as the browser uses it: one page in one view. It lives in a module of its own
// that is loaded when the first browser is made, so that the program does not pay for the engine
// (its memory and its start-up) before it shows a page. Plain C++ on purpose: nothing of it needs
// the meta-object code of the program.
class WebEngineBrowserEngine {
public:
    enum class LoadEnd { Succeeded, Failed, Aborted };

    virtual ~WebEngineBrowserEngine() = default;

    virtual QWidget *view() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    // Leaves the page for an empty one (its sounds and scripts stop); ends no load of interest.
    virtual void blank() = 0;
    // After a load that failed, the address that was asked for, not the engine's error page.
    virtual QUrl url() const = 0;
    // The engine's error page stands in for a page that could not be loaded.
    virtual bool showsLoadError() const = 0;
    virtual QString title() const = 0;
    // Silent: scripts of the page open no message boxes.
    virtual void setSilent(bool silent) = 0;
    // Runs `script` in a world of its own, apart from the page's scripts; `done` receives its
    // value (invalid when it failed) and is not called once the engine is gone.
    virtual void runScript(const QString &script, std::function<void(const QVariant &)> done) = 0;

    // Set by the owner: a load of the page ended. A load replaced by another or stopped ends as
    // Aborted; an address that could not be reached ends as Failed, with the engine's own page.
    std::function<void(LoadEnd)> loadEnded;
};

// The module's one entry point.
using MakeWebEngineBrowserEngine = WebEngineBrowserEngine *(*)(QWidget *parent);
inline const char *makeWebEngineBrowserEngineSymbol()
{
    return "kaede_make_web_engine_browser_engine";
}

} // namespace kaede
