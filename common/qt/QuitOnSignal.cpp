/*
 * Routes ending signals through a self-pipe. The handler writes the signal number as one byte into
 * the pipe's non-blocking write end, and a socket notifier on the read end wakes the event loop.
 * Pipe_Readable then drains the pipe and calls the end action once per wake-up, however many bytes
 * arrived. The pipe ends live at file scope because the handler can reach no instance.
 */
#include "common/qt/QuitOnSignal.h"

#include <QSocketNotifier>

#include <utility>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the signal handler, read by the event loop; -1 while no instance exists.
int pipeRead = -1;
volatile std::sig_atomic_t pipeWrite = -1;

void WriteSignalByte(int signalNumber)
{
    // Saved and restored because write may change errno under the interrupted code.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    const int target = pipeWrite;
    if (target >= 0) {
        // A full pipe already holds a wake-up; the byte may be dropped.
        [[maybe_unused]] const ssize_t written = ::write(target, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

QuitOnSignal::QuitOnSignal(const std::vector<int>& signalNumbers, EndAction endAction)
    : end(std::move(endAction))
{
    int fds[2] = {-1, -1};
    // Without a pipe, no handler is installed and no signal is handled.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    pipeRead = fds[0];
    pipeWrite = fds[1];
    notifier = std::make_unique<QSocketNotifier>(pipeRead, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &QuitOnSignal::Pipe_Readable);

    struct sigaction action {};
    action.sa_handler = &WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        if (::sigaction(signalNumber, &action, nullptr) == 0)
            handled.push_back(signalNumber);
    }
}

QuitOnSignal::~QuitOnSignal()
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (const int signalNumber : handled)
        ::sigaction(signalNumber, &fallback, nullptr);
    notifier.reset();
    if (pipeRead >= 0) {
        const int writeEnd = pipeWrite;
        // Cleared before closing, so a handler that runs now skips the write.
        pipeWrite = -1;
        ::close(writeEnd);
        ::close(pipeRead);
        pipeRead = -1;
    }
}

std::vector<int> QuitOnSignal::EndingSignals()
{
    return {SIGTERM, SIGHUP, SIGINT};
}

void QuitOnSignal::Pipe_Readable()
{
    unsigned char bytes[64];
    bool any = false;
    // Reads until the non-blocking pipe is empty, so the notifier stops firing.
    while (::read(pipeRead, bytes, sizeof bytes) > 0)
        any = true;
    if (any && end)
        end();
}
