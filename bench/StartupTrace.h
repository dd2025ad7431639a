#pragma once

// Reading a start of the program from outside: started with KAEDE_STARTUP_TRACE=1 it prints one
// "name value" a line (steady-clock milliseconds for the moments, a duration for the stall).

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>

namespace startupTrace {

inline qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Figures {
    double mapped = -1, listShown = -1, stall = -1;
};

// Starts `program` with the trace on.
inline void start(QProcess &process, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KAEDE_STARTUP_TRACE"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForStarted();
}

// Takes the lines printed so far; the moments become milliseconds since `startedAt`.
inline void read(QProcess &process, qint64 startedAt, Figures &figures)
{
    while (process.canReadLine()) {
        const QList<QByteArray> parts = process.readLine().trimmed().split(' ');
        if (parts.size() != 2)
            continue;
        const double value = parts.at(1).toDouble();
        if (parts.at(0) == "mapped_ms")
            figures.mapped = value - startedAt;
        else if (parts.at(0) == "list_shown_ms")
            figures.listShown = value - startedAt;
        else if (parts.at(0) == "longest_stall_ms")
            figures.stall = value;
    }
}

} // namespace startupTrace
