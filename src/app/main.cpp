#include "app/Program.h"
#include "app/SingleInstance.h"
#include "app/StartupTrace.h"
#include "settings/SettingsFolder.h"
#include "widgets/QtServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

using namespace kaede;

namespace {

QString explicitSettingsFolder(const QApplication &app)
{
    QCommandLineParser parser;
    QCommandLineOption settings(QStringLiteral("settings"),
                                QStringLiteral("Use DIR as the settings folder."),
                                QStringLiteral("DIR"));
    parser.addOption(settings);
    parser.addHelpOption();
    parser.process(app);
    if (parser.isSet(settings))
        return parser.value(settings);
    return qEnvironmentVariable("KAEDE_SETTINGS");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaede"));
    QApplication::setOrganizationName(QStringLiteral("Kaede"));

    const QString programFolder = QCoreApplication::applicationDirPath();
    QString notice;
    const QString folder =
        SettingsFolder::choose(explicitSettingsFolder(app), programFolder, &notice);

    // A second start beeps and ends before any settings file is read or written.
    SingleInstance instance(folder);
    if (!instance.isFirst()) {
        QApplication::beep();
        return 0;
    }

    QtServices services;
    SettingsFolder settings(folder, programFolder, &services.prompter());
    Program program(settings, services.services());
    services.prompter().setParentWindow(&program.window());
    if (StartupTrace::enabled())
        new StartupTrace(&program.window());
    program.startUp();
    if (!notice.isEmpty())
        QTimer::singleShot(0, &program.window(), [&] { services.prompter().message(notice); });
    return app.exec();
}
