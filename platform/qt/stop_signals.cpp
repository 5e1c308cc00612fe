/*
 * Turns stop signals into calls of a callback on the event loop. The constructor makes a
 * non-blocking socket pair and watches its read end with a socket notifier. It then installs a
 * handler that writes each signal's number as one byte to the other end. The pair is file-wide
 * state shared with that handler, so the destructor puts back the default actions before it drops
 * the notifier and closes both ends.
 */
#include "platform/qt/stop_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace platform::qt {

namespace {

// Written by the signal handler, read by the event loop.
int signalSockets[2] = {-1, -1};  // NOLINT: shared with the async-signal-safe handler

constexpr std::array StopSignalNumbers{SIGTERM, SIGINT, SIGHUP};

extern "C" void writeSignalNumber(int signalNumber) {
    // The handler may interrupt code that is about to read errno, so write() must leave errno as
    // it found it.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Nothing but write(): a full socket just drops a repeated signal.
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> onStop, QObject* parent)
    : QObject(parent), onStop_(std::move(onStop)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        std::perror("wisplet: cannot watch for stop signals");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::readSignals);
    struct sigaction action {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : StopSignalNumbers) {
        ::sigaction(number, &action, nullptr);
    }
}

StopSignals::~StopSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : StopSignalNumbers) {
        ::sigaction(number, &action, nullptr);
    }
    notifier_.reset();
    for (int& socket : signalSockets) {
        if (socket >= 0) {
            ::close(socket);
            socket = -1;
        }
    }
}

void StopSignals::readSignals() {
    unsigned char byte = 0;
    // The socket is non-blocking, so read returns -1 once it is empty; several queued signals give
    // one onStop_ call each.
    while (::read(signalSockets[1], &byte, 1) == 1) {
        onStop_(byte);
    }
}

}  // namespace platform::qt
