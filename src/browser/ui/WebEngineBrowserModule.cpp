#include "browser/ui/WebEngineBrowserModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>

#include <unistd.h>

// Qt GUI's setter of the context every OpenGL context of the process shares with, the one Qt
// WebEngine's own initialisation uses; Qt declares it only in a private header. The public way,
// Qt::AA_ShareOpenGLContexts before the application exists, makes that context at every start:
// measured with bench_startup, 50 ms more before the song list shows and 30 MiB more memory, for a
// browser that many runs never show. So the context is made here, when the first page is about to
// be shown.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace kaede {

namespace {

QString moduleFileName()
{
    return QStringLiteral("libkaede_webengine.so");
}

// Beside the program when run from the build folder; in "lib/kaede" beside "bin" when installed;
// the build folder itself for tests and benchmarks, which run from folders of their own.
QStringList moduleCandidates()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList candidates{
        programFolder.filePath(moduleFileName()),
        QDir::cleanPath(programFolder.filePath(QStringLiteral("../lib/kaede/") + moduleFileName())),
    };
#ifdef KAEDE_WEBENGINE_MODULE_DIR
    candidates << QDir(QStringLiteral(KAEDE_WEBENGINE_MODULE_DIR)).filePath(moduleFileName());
#endif
    return candidates;
}

// Chromium ends the whole process when it is started as root with its sandbox on; rather show no
// web pages than lose the player and the unsaved state with it.
bool sandboxAllowsStart()
{
    if (geteuid() != 0)
        return true;
    return qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
               .contains(QStringLiteral("--no-sandbox")) ||
           qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") == 1;
}

bool ensureShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    return true;
}

} // namespace

MakeWebEngineBrowserEngine WebEngineBrowserModule::load()
{
    static MakeWebEngineBrowserEngine make = nullptr;
    static bool tried = false;
    if (tried)
        return make;
    tried = true;
    if (!sandboxAllowsStart()) {
        qWarning(
            "The web engine is not started: running as root needs QTWEBENGINE_DISABLE_SANDBOX=1.");
        return nullptr;
    }
    if (!ensureShareContext()) {
        qWarning("The web engine is not available: no OpenGL context could be made.");
        return nullptr;
    }
    QStringList errors;
    for (const QString &candidate : moduleCandidates()) {
        QLibrary library(candidate);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        make = reinterpret_cast<MakeWebEngineBrowserEngine>(
            library.resolve(makeWebEngineBrowserEngineSymbol()));
        if (make)
            return make;
        errors << library.errorString();
    }
    qWarning("The web engine is not available: %s", qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

std::unique_ptr<WebEngineBrowserEngine> WebEngineBrowserModule::create(QWidget *parent)
{
    const MakeWebEngineBrowserEngine make = load();
    return make ? std::unique_ptr<WebEngineBrowserEngine>(make(parent)) : nullptr;
}

} // namespace kaede
