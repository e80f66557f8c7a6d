// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// The termination signals close the window they guard, after any modal window open at that
// moment, and never wait for ever on a modal window that does not close.
#include "terminationsignals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <signal.h>

#include <memory>

namespace {

// A window that counts how often it was closed, and whether a modal window was open then.
class Window : public QWidget {
public:
    int closes = 0;
    bool modalOpenAtClose = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        modalOpenAtClose = QApplication::activeModalWidget() != nullptr;
        event->accept();
    }
};

// A modal dialog that refuses every close but its own.
class StubbornDialog : public QDialog {
public:
    using QDialog::QDialog;
    bool mayClose = false;

    void reject() override {
        if (mayClose) QDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (mayClose)
            event->accept();
        else
            event->ignore();
    }
};

// Runs the event loop until `done` holds or `ms` have passed; returns whether it held.
template <typename Done>
bool RunUntil(Done done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A shown window guarded by the signals, and a signal raised once the next event loop runs.
class GuardedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(closeOnSignals.Installed());
    }
    static void RaiseSoon(int signal) {
        QTimer::singleShot(0, [signal] { (void)::raise(signal); });
    }
    Window window;
    surface::TerminationSignals closeOnSignals{&window};
};

}  // namespace

// The object is owned by whoever declares it, never by the window: the window may go first.
TEST(TerminationSignals, OutlivesTheWindowItGuards) {
    auto window = std::make_unique<Window>();
    surface::TerminationSignals closeOnSignals(window.get());
    EXPECT_EQ(closeOnSignals.parent(), nullptr);
    ASSERT_TRUE(closeOnSignals.Installed());
    window.reset();
    int received = 0;
    QObject::connect(&closeOnSignals, &surface::TerminationSignals::Received, [&](int) { ++received; });
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_TRUE(RunUntil([&] { return received == 1; }, 2000));
}

// A signal while a modal dialog runs closes the dialog first and the window once the dialog's
// loop has returned, whatever opened the dialog.
TEST_F(GuardedWindow, ClosesAnOpenModalDialogThenTheWindow) {
    QDialog dialog(&window);
    RaiseSoon(SIGTERM);
    dialog.exec();
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(RunUntil([&] { return window.closes == 1; }, 2000));
    EXPECT_FALSE(window.modalOpenAtClose);
}

// A modal dialog that refuses to close holds the window's close back only for a bounded time:
// then it is hidden, its loop ends, and the window closes once the dialog's caller has returned.
TEST_F(GuardedWindow, AModalThatStaysOpenDelaysTheCloseOnlyABoundedTime) {
    StubbornDialog dialog(&window);
    RaiseSoon(SIGTERM);
    // Should the window never close, the dialog gives in after ten seconds.
    QTimer::singleShot(10000, [&] {
        dialog.mayClose = true;
        dialog.reject();
    });
    QElapsedTimer clock;
    clock.start();
    dialog.exec();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(RunUntil([&] { return window.closes == 1; }, 2000));
    EXPECT_FALSE(window.modalOpenAtClose);
    EXPECT_EQ(window.closes, 1);
}
