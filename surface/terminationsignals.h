// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The requests to end the program that reach it as signals: the session ending or the system
// shutting down (SIGTERM), the terminal closing (SIGHUP), Ctrl+C (SIGINT).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace surface {

// Closes a window when the program receives SIGTERM, SIGHUP or SIGINT, as its own close command
// would, so that everything it stores on closing is stored. At most one object exists at a time.
//
// A signal handler may not call Qt: it writes the signal's number to one end of a socket pair,
// and a QSocketNotifier on the other end brings it to the user-interface thread. A modal window
// open at that moment (a name box, a dialog) runs a command of the window inside its own event
// loop: it is closed first, and the window once that command has returned. A modal window that
// refuses to close is hidden after about a second, which ends its loop all the same. The object has no
// parent: it belongs to whoever declares it and may outlive the window.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QWidget* window);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the handlers are in place (false where the platform has no such signals, or the
    // socket pair could not be made).
    bool Installed() const { return m_notifier != nullptr; }

signals:
    // A termination signal arrived; the window is being closed.
    void Received(int signalNumber);

private:
    void ReadSignals();
    void CloseWindow();

    QPointer<QWidget> m_window;
    QSocketNotifier* m_notifier = nullptr;
    int m_modalLevel = 0;   // the loop level of the outermost modal window closed, while waiting
    int m_retries = 0;      // looks since the signal, while waiting
    bool m_forced = false;  // the modal windows that stayed open have been hidden
};

}  // namespace surface
