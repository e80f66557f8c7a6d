// SPDX-FileCopyrightText: 2026 The FuseField developers
// SPDX-License-Identifier: MIT

// Measures a program's start-up from outside, on an X display: launches the program, waits for
// its top-level window to be mapped, then reads the window's pixels until they show the painted
// frame. Prints one line: "map_ms=M paint_ms=P vmhwm_kb=K width=W height=H", times from the
// launch, K the program's peak resident memory read from /proc/PID/status once it has painted.
//
// Usage: bench_startup_observer [--probe X,Y,RRGGBB]... [--settle MS] -- PROGRAM ARGS...
// A probe is a window pixel that must have the colour for the frame to count as painted;
// negative X or Y count from the right or bottom edge (-1 is the last column or row).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Probe {
    int x, y;
    unsigned long rgb;
};

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long VmHwmKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

bool Painted(Display* display, Window window, const std::vector<Probe>& probes, int& width, int& height) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    width = attributes.width;
    height = attributes.height;
    for (const Probe& probe : probes) {
        const int x = probe.x < 0 ? width + probe.x : probe.x;
        const int y = probe.y < 0 ? height + probe.y : probe.y;
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        if (pixel != probe.rgb) return false;
    }
    return true;
}

// The command line: the probes, the settle time and where the program's own words begin.
struct Options {
    std::vector<Probe> probes;
    int settleMs = 200;
    char** command = nullptr;
};

// Reads the options; false (after saying why) when they are off.
bool ReadOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--probe") && i + 1 < argc) {
            Probe p{};
            if (std::sscanf(argv[++i], "%d,%d,%lx", &p.x, &p.y, &p.rgb) != 3) return false;
            options.probes.push_back(p);
        } else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc) {
            options.settleMs = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return false;
        }
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: %s [--probe X,Y,RRGGBB]... -- PROGRAM ARGS...\n", argv[0]);
        return false;
    }
    options.command = argv + i + 1;
    return true;
}

// What the observer saw of the launched program: when its window was mapped and painted (-1:
// not within 30 s), the window's size, and whether the program ended before it painted.
struct Seen {
    double mapMs = -1, paintMs = -1;
    int width = 0, height = 0;
    bool ended = false;
};

// Watches the root window for the program's first mapped window, then polls its pixels until
// every probe shows its colour.
Seen Watch(Display* display, Window root, pid_t pid, Clock::time_point launch,
           const std::vector<Probe>& probes) {
    Seen seen;
    Window window = 0;
    const auto deadline = launch + std::chrono::seconds(30);
    while (Clock::now() < deadline && seen.paintMs < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == 0 && event.xmap.window != root) {
                window = event.xmap.window;
                seen.mapMs = MsSince(launch);
            }
        }
        if (window != 0 && Painted(display, window, probes, seen.width, seen.height)) {
            seen.paintMs = MsSince(launch);
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            seen.ended = true;
            return seen;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(window ? 250 : 500));
    }
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) return 2;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point launch = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(options.command[0], options.command);
        _exit(127);
    }

    const Seen seen = Watch(display, root, pid, launch, options.probes);
    if (seen.ended) {
        std::fprintf(stderr, "the program ended before it painted\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const long hwm = VmHwmKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (seen.paintMs < 0) {
        std::fprintf(stderr, "no painted frame within 30 s\n");
        return 1;
    }
    std::printf("map_ms=%.1f paint_ms=%.1f vmhwm_kb=%ld width=%d height=%d\n", seen.mapMs, seen.paintMs, hwm,
                seen.width, seen.height);
    return 0;
}
