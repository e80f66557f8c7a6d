// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

#include "terminationsignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#endif

namespace surface {
namespace {

// How often a close waiting for a modal window's command to return looks again, and how many
// times at most: a modal window that does not close holds the window's close back about a
// second, not for ever.
constexpr int kRetryMs = 10;
constexpr int kMaxRetries = 100;

#ifdef Q_OS_UNIX
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the notifier; -1 when not installed. The handler
// reads the writing end through an atomic that needs no lock, so that it never sees a value
// half written, whenever the signal comes.
int g_pair[2] = {-1, -1};
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may read only lock-free atomics");
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];

// Async-signal-safe: one write of one byte, errno kept for the code the signal interrupted. A full
// socket (a flood of signals) drops the byte; the ones already queued close the window anyway.
void Handler(int signalNumber) {
    const int fd = g_writeEnd.load(std::memory_order_relaxed);
    if (fd == -1) return;
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    errno = saved;
}
#endif

}  // namespace

// No parent: the object belongs to whoever declares it, and may outlive the window.
TerminationSignals::TerminationSignals(QWidget* window) : m_window(window) {
#ifdef Q_OS_UNIX
    if (g_pair[0] != -1) return;  // another object handles them
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0) {
        g_pair[0] = g_pair[1] = -1;
        return;
    }
    // The handler must never block; the reading end is drained without blocking.
    for (int fd : g_pair) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    g_writeEnd.store(g_pair[0]);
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
    g_writeEnd.store(-1);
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
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The loop the modal window runs in: its command has returned once the loop level is
        // below it again.
        const int level = QThread::currentThread()->loopLevel();
        m_modalLevel = m_modalLevel == 0 ? level : std::min(m_modalLevel, level);
        modal->close();
    }
    // Inside a modal window's event loop, the command that opened it has not returned yet: closing
    // the window now would pull its state from under that command.
    const bool waiting = QApplication::activeModalWidget() != nullptr ||
                         (m_modalLevel > 0 && QThread::currentThread()->loopLevel() >= m_modalLevel);
    if (waiting && m_retries < kMaxRetries) {
        ++m_retries;
        QTimer::singleShot(kRetryMs, this, &TerminationSignals::CloseWindow);
        return;
    }
    if (waiting && !m_forced) {
        // A modal window that refused to close is hidden, which ends its loop as a close would;
        // then the window waits once more, as long again, for the command to return.
        m_forced = true;
        m_retries = 0;
        for (int i = 0; i < kMaxRetries; ++i) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) break;
            modal->hide();
        }
        QTimer::singleShot(kRetryMs, this, &TerminationSignals::CloseWindow);
        return;
    }
    m_modalLevel = 0;
    m_retries = 0;
    m_forced = false;
    m_window->close();
}

}  // namespace surface

#include "moc_terminationsignals.cpp"
