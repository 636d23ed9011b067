// SPDX-License-Identifier: GPL-3.0-or-later
// firstframe [--runs N] [--settle MS] [--timeout S] [--x11 [--screen-only]] -- PROGRAM [ARGUMENTS...]
//
// Starts a Qt program several times and tells, from outside it, how long each run took
// to show its first frame, and the most memory it held:
//   flush  the first time Qt's repaint manager reports handing a frame to the platform
//          (its own "qt.widgets.painting" log on standard error): works on every platform;
//   map    with --x11, when the program's window was mapped on the X display;
//   pixel  with --x11, when a column of that window turned to the launcher's peach
//          background, read back from the X server: the frame really on the screen.
// With --screen-only the program is no Qt program (a Windows program under Wine): its
// frame is only looked for on the screen.
// Each run then lasts --settle milliseconds more (unless the program quits first), is
// ended with SIGTERM and reaped; its peak resident memory comes from the kernel.
// Prints one line per run and a last line of medians.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long kPeach = (240UL << 16) | (202UL << 8) | 166UL;
constexpr std::string_view kFlushLine = "qt.widgets.painting: Flushing";

struct Options {
    int runs = 10;
    int settleMs = 300;
    int timeoutS = 60;
    bool x11 = false;
    bool screenOnly = false;
    std::vector<char*> command;
};

struct RunResult {
    std::optional<double> flushMs;
    std::optional<double> mapMs;
    std::optional<double> pixelMs;
    long maxRssKb = 0;
    bool exitedEarly = false;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The X side: the window the program maps, and whether it shows the peach background.
class ScreenWatch {
public:
    ScreenWatch()
        : m_display(XOpenDisplay(nullptr))
    {
        if (m_display == nullptr) {
            std::fprintf(stderr, "firstframe: cannot open the X display\n");
            std::exit(1);
        }
        XSetErrorHandler(ignoreXError);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~ScreenWatch() { XCloseDisplay(m_display); }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    int descriptor() const { return ConnectionNumber(m_display); }

    void startRun()
    {
        m_window = 0;
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    // Reads the pending events; true when a window of `pid` was just mapped. Windows of a
    // few pixels are passed over: Wine maps such helper windows for a program's hidden
    // ones.
    bool windowMapped(pid_t pid)
    {
        bool mapped = false;
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && m_window == 0 && belongsTo(event.xmap.window, pid) &&
                !tiny(event.xmap.window)) {
                m_window = event.xmap.window;
                mapped = true;
            }
        }
        return mapped;
    }

    bool hasWindow() const { return m_window != 0; }

    // Half or more of a column near the right edge shows the peach background.
    bool showsPeach()
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(m_display, m_window, &attributes) == 0 || attributes.height <= 0)
            return false;
        XImage* image = XGetImage(m_display, m_window, attributes.width * 9 / 10, 0, 1,
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image == nullptr)
            return false;
        int peach = 0;
        for (int y = 0; y < attributes.height; ++y) {
            if ((XGetPixel(image, 0, y) & 0xFFFFFFUL) == kPeach)
                ++peach;
        }
        XDestroyImage(image);
        return peach * 2 >= attributes.height;
    }

private:
    bool tiny(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_display, window, &attributes) == 0 || attributes.width < 16 ||
               attributes.height < 16;
    }

    bool belongsTo(Window window, pid_t pid)
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) != Success ||
            data == nullptr)
            return false;
        const bool ours = format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == pid;
        XFree(data);
        return ours;
    }

    Display* m_display;
    Atom m_pidAtom = 0;
    Window m_window = 0;
};

// Standard error of the program, split into lines as it arrives.
class LogReader {
public:
    explicit LogReader(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    // Reads what is there; true when a frame flush was reported in it.
    bool readFlush()
    {
        char buffer[65536];
        const ssize_t length = read(m_descriptor, buffer, sizeof buffer);
        if (length <= 0) {
            m_open = false;
            return false;
        }
        m_pending.append(buffer, static_cast<std::size_t>(length));
        bool flushed = false;
        std::size_t end = 0;
        while ((end = m_pending.find('\n')) != std::string::npos) {
            if (std::string_view(m_pending).substr(0, end).find(kFlushLine) != std::string_view::npos)
                flushed = true;
            m_pending.erase(0, end + 1);
        }
        return flushed;
    }

    bool isOpen() const { return m_open; }

private:
    int m_descriptor;
    std::string m_pending;
    bool m_open = true;
};

pid_t startProgram(const Options& options, int logDescriptor)
{
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_LOGGING_RULES", "qt.widgets.painting.info=true", 1);
        setenv("QT_FORCE_STDERR_LOGGING", "1", 1);
        dup2(logDescriptor, STDERR_FILENO);
        execvp(options.command[0], options.command.data());
        std::perror("firstframe: exec");
        _exit(127);
    }
    return child;
}

RunResult runOnce(const Options& options, ScreenWatch* screen)
{
    int logPipe[2];
    if (pipe2(logPipe, O_CLOEXEC) != 0) {
        std::perror("firstframe: pipe");
        std::exit(1);
    }
    if (screen != nullptr)
        screen->startRun();
    RunResult result;
    const Clock::time_point start = Clock::now();
    const pid_t child = startProgram(options, logPipe[1]);
    close(logPipe[1]);
    LogReader log(logPipe[0]);

    std::optional<Clock::time_point> settleFrom;
    bool exited = false;
    int status = 0;
    rusage resources{};
    for (;;) {
        const bool seenAll = (result.flushMs || options.screenOnly) && (screen == nullptr || result.pixelMs);
        if (seenAll && !settleFrom)
            settleFrom = Clock::now();
        if (settleFrom && millisecondsSince(*settleFrom) >= options.settleMs)
            break;
        if (millisecondsSince(start) >= options.timeoutS * 1000.0)
            break;
        // The log closes when the program ends; all it wrote has been read by then.
        if (!log.isOpen()) {
            wait4(child, &status, 0, &resources);
            exited = true;
            result.exitedEarly = !seenAll;
            break;
        }
        // Once the window is mapped its pixels are read back every quarter millisecond;
        // until then only the log and the X connection are waited on.
        const bool pollPixels = screen != nullptr && screen->hasWindow() && !result.pixelMs;
        pollfd descriptors[2] = {{logPipe[0], POLLIN, 0}, {screen ? screen->descriptor() : -1, POLLIN, 0}};
        const timespec wait{0, pollPixels ? 250'000L : 5'000'000L};
        ppoll(descriptors, screen != nullptr ? 2 : 1, &wait, nullptr);
        if ((descriptors[0].revents & (POLLIN | POLLHUP)) && log.readFlush() && !result.flushMs)
            result.flushMs = millisecondsSince(start);
        if (screen != nullptr) {
            if (screen->windowMapped(child))
                result.mapMs = millisecondsSince(start);
            if (screen->hasWindow() && !result.pixelMs && screen->showsPeach())
                result.pixelMs = millisecondsSince(start);
        }
    }
    if (!exited) {
        kill(child, SIGTERM);
        // Keep reading its log, so a program blocked on a full pipe can still end.
        while (wait4(child, &status, WNOHANG, &resources) != child) {
            if (log.isOpen())
                log.readFlush();
            else
                usleep(1000);
        }
    }
    close(logPipe[0]);
    result.maxRssKb = resources.ru_maxrss;
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string shown(const std::optional<double>& value)
{
    if (!value)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
}

int usage()
{
    std::fprintf(stderr, "usage: firstframe [--runs N] [--settle MS] [--timeout S] [--x11 [--screen-only]] -- PROGRAM "
                         "[ARGUMENTS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--") {
            ++index;
            break;
        }
        if (argument == "--x11") {
            options.x11 = true;
        } else if (argument == "--screen-only") {
            options.screenOnly = true;
        } else if (index + 1 < argc && (argument == "--runs" || argument == "--settle" || argument == "--timeout")) {
            const int value = std::atoi(argv[++index]);
            if (value <= 0)
                return usage();
            (argument == "--runs" ? options.runs : argument == "--settle" ? options.settleMs : options.timeoutS) = value;
        } else {
            return usage();
        }
    }
    if (index >= argc || (options.screenOnly && !options.x11))
        return usage();
    options.command.assign(argv + index, argv + argc);
    options.command.push_back(nullptr);

    std::optional<ScreenWatch> screen;
    if (options.x11)
        screen.emplace();

    std::vector<double> flushes, maps, pixels, memories;
    bool failed = false;
    for (int run = 0; run < options.runs; ++run) {
        const RunResult result = runOnce(options, screen ? &*screen : nullptr);
        std::printf("run %d flush_ms=%s map_ms=%s pixel_ms=%s maxrss_kb=%ld%s\n", run + 1, shown(result.flushMs).c_str(),
                    shown(result.mapMs).c_str(), shown(result.pixelMs).c_str(), result.maxRssKb,
                    result.exitedEarly ? " (quit before its first frame was seen)" : "");
        if ((!result.flushMs && !options.screenOnly) || (options.x11 && !result.pixelMs))
            failed = true;
        if (result.flushMs)
            flushes.push_back(*result.flushMs);
        if (result.mapMs)
            maps.push_back(*result.mapMs);
        if (result.pixelMs)
            pixels.push_back(*result.pixelMs);
        memories.push_back(static_cast<double>(result.maxRssKb));
    }
    std::printf("median flush_ms=%.2f map_ms=%.2f pixel_ms=%.2f maxrss_kb=%.0f\n", median(flushes), median(maps),
                median(pixels), median(memories));
    return failed ? 1 : 0;
}
