#pragma once

#include <QObject>

class QSocketNotifier;

namespace kaede {

// SIGTERM and SIGINT (the machine shutting down, a kill, Ctrl+C in a terminal) arrive as a Qt
// signal on the event loop: the handler only writes the signal number into a pipe, and the loop
// reads it from there, where anything may be done about it. One per program.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kaede
