#include "app/Program.h"
#include "app/SingleInstance.h"
#include "app/StartupTrace.h"
#include "app/TerminationSignals.h"
#include "player/Player.h"
#include "settings/SettingsFolder.h"
#include "tray/ui/TrayIcon.h"
#include "widgets/QtServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>

using namespace kaede;

namespace {

struct CommandLine {
    QString settingsFolder;
    QStringList files;
};

// A desktop may hand over "file://" addresses; everything else is a path, relative to where the
// program was started.
QString absoluteFilePath(const QString &argument)
{
    const QUrl url(argument);
    if (argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive) && url.isLocalFile())
        return QDir::cleanPath(url.toLocalFile());
    return QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
}

CommandLine readCommandLine(const QApplication &app)
{
    QCommandLineParser parser;
    QCommandLineOption settings(QStringLiteral("settings"),
                                QStringLiteral("Use DIR as the settings folder."),
                                QStringLiteral("DIR"));
    parser.addOption(settings);
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Songs, folders or playlists to play, as if dropped on the song list."),
        QStringLiteral("[FILE...]"));
    parser.addHelpOption();
    parser.process(app);
    CommandLine line;
    line.settingsFolder =
        parser.isSet(settings) ? parser.value(settings) : qEnvironmentVariable("KAEDE_SETTINGS");
    for (const QString &argument : parser.positionalArguments())
        if (!argument.isEmpty())
            line.files.append(absoluteFilePath(argument));
    return line;
}

// The machine shutting down, the end of the desktop session, a kill or Ctrl+C: nobody is there to
// answer the resume question, so the program ends as the tray's exit does, files written.
void endQuietlyWhenAsked(Program &program, QApplication &app, TerminationSignals &signals)
{
    const auto endQuietly = [&program] {
        program.shutDownQuietly();
        // Leaves every event loop, a modal window's among them.
        QCoreApplication::exit(0);
    };
    QObject::connect(&signals, &TerminationSignals::received, &program.window(), endQuietly);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program.window(),
                     [endQuietly](QSessionManager &) { endQuietly(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &program.window(),
                     [&program] { program.shutDownQuietly(); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaede"));
    QApplication::setOrganizationName(QStringLiteral("Kaede"));
    QApplication::setWindowIcon(TrayIcon::programIcon());
    // The main window may be hidden behind the notification-area icon while a message box or a
    // dialog closes: the program ends when the main window closes or is told to end, not when the
    // last window on screen goes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programFolder = QCoreApplication::applicationDirPath();
    QString notice;
    const CommandLine commandLine = readCommandLine(app);
    const QString folder =
        SettingsFolder::choose(commandLine.settingsFolder, programFolder, &notice);

    // A second start hands its files to the first, or beeps, and ends before any settings file is
    // read or written.
    SingleInstance instance(folder);
    if (!instance.isFirst()) {
        if (commandLine.files.isEmpty() || !instance.sendFiles(commandLine.files))
            QApplication::beep();
        return 0;
    }

    TerminationSignals terminationSignals;
    QtServices services;
    SettingsFolder settings(folder, SettingsFolder::manualFolder(programFolder),
                            &services.prompter());
    Program program(settings, services.services());
    services.prompter().setParentWindow(&program.window());
    if (StartupTrace::enabled())
        new StartupTrace(&program.window());
    program.setProgramEnder([] { QCoreApplication::exit(0); });
    endQuietlyWhenAsked(program, app, terminationSignals);
    program.joinDesktop(QDBusConnection::sessionBus());
    program.startUp();
    if (!notice.isEmpty())
        QTimer::singleShot(0, &program.window(), [&] { services.prompter().message(notice); });
    // Asked to end while start-up still waited for the user (a message box): done already.
    if (program.hasShutDown())
        return 0;
    // Files to open, given now or by later starts, go where a drop on the song list goes.
    const auto open = [&program](const QStringList &files) {
        if (!program.hasShutDown())
            program.player().dropOnList(files);
    };
    if (!commandLine.files.isEmpty())
        open(commandLine.files);
    instance.setFilesHandler(open);
    return app.exec();
}
