#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// Turns the signals that ask a program to end (SIGTERM from `kill` or a session without a
// session manager, SIGHUP from a closed terminal, SIGINT from Ctrl+C) into one call of `end`
// from the event loop, where the windows can close as on any other request. The signal handler
// itself only writes one byte into a pipe: nothing else is safe there. One instance at a time.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    using EndAction = std::function<void()>;

    QuitOnSignal(const std::vector<int>& signalNumbers, EndAction end);
    ~QuitOnSignal() override;
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    // The signals a desktop program is asked to end by.
    static std::vector<int> EndingSignals();

private:
    void Pipe_Readable();

    EndAction end;
    std::vector<int> handled;
    std::unique_ptr<QSocketNotifier> notifier;
};
