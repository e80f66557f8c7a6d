// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "terminationsignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#endif

namespace surface {
namespace {

// How often a close waiting for a modal window's command to return looks again.
constexpr int kRetryMs = 10;

#ifdef Q_OS_UNIX
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the notifier; -1 when not installed.
int g_pair[2] = {-1, -1};
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];

// Async-signal-safe: one write of one byte, errno kept for the code the signal interrupted. A full
// socket (a flood of signals) drops the byte; the ones already queued close the window anyway.
void Handler(int signalNumber) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &byte, 1);
    errno = saved;
}
#endif

}  // namespace

TerminationSignals::TerminationSignals(QWidget* window) : QObject(window), m_window(window) {
#ifdef Q_OS_UNIX
    if (g_pair[0] != -1) return;  // another object handles them
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0) {
        g_pair[0] = g_pair[1] = -1;
        return;
    }
    // The handler must never block; the reading end is drained without blocking.
    for (int fd : g_pair) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignals);

    struct sigaction action {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
#endif
}

TerminationSignals::~TerminationSignals() {
#ifdef Q_OS_UNIX
    if (!m_notifier) return;
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    for (int& fd : g_pair) {
        ::close(fd);
        fd = -1;
    }
#endif
}

void TerminationSignals::ReadSignals() {
#ifdef Q_OS_UNIX
    unsigned char bytes[16];
    ssize_t count = 0;
    bool any = false;
    while ((count = ::read(g_pair[1], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i) emit Received(bytes[i]);
        any = true;
    }
    if (any) CloseWindow();
#endif
}

void TerminationSignals::CloseWindow() {
    if (!m_window) return;
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    // Inside a modal window's event loop, the command that opened it has not returned yet: closing
    // the window now would pull its state from under that command.
    if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(kRetryMs, this, &TerminationSignals::CloseWindow);
        return;
    }
    m_window->close();
}

}  // namespace surface
