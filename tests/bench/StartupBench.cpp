// Startup of the game against the bare-Qt floor window, on a private X server: time from
// process start to the window's MapNotify and to its first non-uniform frame, peak memory
// and threads 1.5 s after start and after a word played with XTest clicks.
//
// Usage: tarvolin_startup_bench <game> <floor window> <word list>
#include "BenchSupport.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tarvolin::bench {
namespace {

constexpr int WarmUpRounds = 2;
constexpr int TimedRounds = 30;
constexpr int MemoryRounds = 5;
constexpr double MemoryProbeMs = 1500.0;
constexpr double GiveUpMs = 10000.0;

// Set by an X error; the next check throws, as an interrupt does, so every folder is removed
// and the server stopped on the way out.
std::string xError;

int RecordXError(Display* display, XErrorEvent* event)
{
    char text[256];
    XGetErrorText(display, event->error_code, text, sizeof text);
    xError = text;
    return 0;
}

void ThrowIfStopped()
{
    if (!xError.empty()) throw std::runtime_error("X error: " + xError);
    ThrowIfInterrupted();
}

// A started process goes when the benchmark does, however it ends.
void DieWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void Pause(double ms)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// A private X server, so no other window and no window manager touches the measurement.
class PrivateXServer {
public:
    PrivateXServer()
    {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ == 0) {
            DieWithParent();
            setpgid(0, 0);  // an interrupt meant for the benchmark must not stop the server under it
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-br", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            Stop();
            throw std::runtime_error("Xvfb did not start");
        }
        name_ = ":" + number;
    }
    ~PrivateXServer() { Stop(); }
    const std::string& name() const { return name_; }

private:
    void Stop()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string name_;
};

struct Program {
    std::string label;
    std::string path;
    std::string folder;  // the current directory it starts in
    bool isGame = false;
};

struct Sample {
    double mapMs = 0;
    double contentMs = 0;
    double peakMiB = 0;
    double threads = 0;
    double playedPeakMiB = 0;
    double playedThreads = 0;
};

std::map<std::string, std::string> ReadStatus(pid_t pid)
{
    std::map<std::string, std::string> fields;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 1);
    }
    return fields;
}

double PeakMiB(pid_t pid)
{
    return std::stod(ReadStatus(pid)["VmHWM"]) / 1024.0;  // the field is in kB
}

double Threads(pid_t pid)
{
    return std::stod(ReadStatus(pid)["Threads"]);
}

class Probe {
public:
    Probe(const std::string& display, const std::string& home) : display_(display), home_(home)
    {
        x_ = XOpenDisplay(display.c_str());
        if (!x_) throw std::runtime_error("cannot open the private display");
        XSetErrorHandler(RecordXError);
        int event, error, major, minor;
        if (!XTestQueryExtension(x_, &event, &error, &major, &minor)) throw std::runtime_error("no XTest");
        root_ = DefaultRootWindow(x_);
        XSelectInput(x_, root_, SubstructureNotifyMask);
        XSync(x_, True);
    }
    ~Probe() { XCloseDisplay(x_); }

    Sample Run(const Program& program, bool probeMemory)
    {
        ThrowIfStopped();
        XSync(x_, True);  // drop what the previous run left in the queue
        const double start = NowMs();
        const pid_t pid = Launch(program);
        Sample sample;
        const Window window = WaitForMap(pid, start);
        sample.mapMs = NowMs() - start;
        WaitForContent(window, start);
        sample.contentMs = NowMs() - start;
        if (probeMemory) {
            Pause(start + MemoryProbeMs - NowMs());
            sample.peakMiB = PeakMiB(pid);
            sample.threads = Threads(pid);
            if (program.label != "first run") {
                PlayWord(window, program.isGame);
                sample.playedPeakMiB = PeakMiB(pid);
                sample.playedThreads = Threads(pid);
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return sample;
    }

private:
    pid_t Launch(const Program& program)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            DieWithParent();
            if (chdir(program.folder.c_str()) != 0) _exit(126);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            setenv("DISPLAY", display_.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("HOME", home_.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", home_.c_str(), 1);
            execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }

    // The first top-level window mapped after the start; with no window manager it is the
    // program's own window, a child of the root.
    Window WaitForMap(pid_t pid, double start)
    {
        for (;;) {
            ThrowIfStopped();
            while (XPending(x_)) {
                XEvent event;
                XNextEvent(x_, &event);
                if (event.type == MapNotify && event.xmap.event == root_) return event.xmap.window;
            }
            if (NowMs() - start > GiveUpMs || waitpid(pid, nullptr, WNOHANG) == pid)
                throw std::runtime_error("the window never appeared");
            pollfd connection{ConnectionNumber(x_), POLLIN, 0};
            poll(&connection, 1, 1);
        }
    }

    bool Uniform(Window window, int x, int y, int width, int height)
    {
        XImage* image = XGetImage(x_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                                  ZPixmap);
        if (!image) return true;
        const unsigned long first = XGetPixel(image, 0, 0);
        bool uniform = true;
        for (int row = 0; row < height && uniform; ++row) {
            if (image->bits_per_pixel == 32) {
                // The common case, read straight from the rows: a poll must stay short.
                std::uint32_t pixels[1024];
                const std::size_t count = static_cast<std::size_t>(std::min(width, 1024));
                std::memcpy(pixels, image->data + row * image->bytes_per_line, count * 4);
                for (std::size_t column = 0; column < count; ++column)
                    if ((pixels[column] & 0xFFFFFFu) != (first & 0xFFFFFFu)) uniform = false;
                continue;
            }
            for (int column = 0; column < width; ++column)
                if (XGetPixel(image, column, row) != first) uniform = false;
        }
        XDestroyImage(image);
        return uniform;
    }

    std::vector<char> Snapshot(Window window, int x, int y, int width, int height)
    {
        XImage* image = XGetImage(x_, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                                  ZPixmap);
        if (!image) return {};
        std::vector<char> bytes(image->data, image->data + image->bytes_per_line * image->height);
        XDestroyImage(image);
        return bytes;
    }

    // Polls with a short pause, so the probe does not keep the single-threaded server busy
    // while the program is starting.
    void WaitForContent(Window window, double start)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(x_, window, &attributes);
        while (Uniform(window, 0, 0, attributes.width, attributes.height)) {
            if (NowMs() - start > GiveUpMs) throw std::runtime_error("the window never showed content");
            ThrowIfStopped();
            Pause(0.25);
        }
    }

    void Click(Window window, int x, int y)
    {
        int rootX, rootY;
        Window child;
        XTranslateCoordinates(x_, window, root_, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(x_, DefaultScreen(x_), rootX, rootY, 0);
        XTestFakeButtonEvent(x_, 1, True, 0);
        XTestFakeButtonEvent(x_, 1, False, 0);
        XSync(x_, False);
        Pause(25);
    }

    // Go!, then every letter button from A to Z: the word ends before Z, by a win or the tenth
    // miss. The status box must change from the title picture to the gallows.
    void PlayWord(Window window, bool checkStatusBox)
    {
        const auto before = Snapshot(window, 12, 12, 117, 157);
        Click(window, 256 + 25, 224 + 10);
        for (int i = 0; i < 26; ++i) Click(window, 142 + 24 * (i % 7) + 10, 98 + 24 * (i / 7) + 10);
        Pause(300);
        if (checkStatusBox && Snapshot(window, 12, 12, 117, 157) == before)
            std::fprintf(stderr, "warning: the played word did not change the status box\n");
    }

    Display* x_;
    Window root_;
    std::string display_;
    std::string home_;
};

void WriteSettings(const std::string& folder, const std::string& list)
{
    std::ifstream in(list, std::ios::binary);
    std::string name, kind, count;
    std::getline(in, name, '\r');
    in.ignore(1);
    std::getline(in, kind, '\r');
    in.ignore(1);
    std::getline(in, count, '\r');
    std::ofstream(folder + "/Tarvolin.ini", std::ios::binary) << list << "\r\n" << count << "\r\n*** DO NOT EDIT ***\r\n";
}

void Report(const std::vector<Sample>& game, const std::vector<Sample>& floor, const std::string& label, bool memory,
            bool played)
{
    auto pick = [](const std::vector<Sample>& samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& s : samples)
            if (s.*field > 0) values.push_back(s.*field);
        return Median(values);
    };
    if (!memory) {
        PrintRow("Startup to MapNotify, " + label, pick(game, &Sample::mapMs), pick(floor, &Sample::mapMs), "ms",
                 Rule::AtMostRatio, 1.08);
        PrintRow("Startup to first content, " + label, pick(game, &Sample::contentMs), pick(floor, &Sample::contentMs),
                 "ms", Rule::AtMostRatio, 1.05);
        return;
    }
    PrintRow("Peak memory 1.5 s after start, " + label, pick(game, &Sample::peakMiB), pick(floor, &Sample::peakMiB), "MiB",
             Rule::AtMostPlus, 2);
    PrintRow("Threads 1.5 s after start, " + label, pick(game, &Sample::threads), pick(floor, &Sample::threads), "",
             Rule::AtMostPlus, 0);
    if (!played) return;
    PrintRow("Peak memory after a played word, " + label, pick(game, &Sample::playedPeakMiB),
             pick(floor, &Sample::playedPeakMiB), "MiB", Rule::AtMostPlus, 3);
    PrintRow("Threads after a played word, " + label, pick(game, &Sample::playedThreads),
             pick(floor, &Sample::playedThreads), "", Rule::AtMostPlus, 0);
}

int Main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <game> <floor window> <word list>\n", argv[0]);
        return 2;
    }
    // The programs start in their own folders, so every path is made absolute first.
    const std::string game = std::filesystem::absolute(argv[1]).string();
    const std::string floorWindow = std::filesystem::absolute(argv[2]).string();
    const std::string list = std::filesystem::absolute(argv[3]).string();
    BenchFolder home, withList, firstRun, floorFolder;
    WriteSettings(withList.path(), list);

    PrivateXServer server;
    Probe probe(server.name(), home.path());
    const std::vector<Program> programs{{"floor", floorWindow, floorFolder.path(), false},
                                        {"with a list", game, withList.path(), true},
                                        {"first run", game, firstRun.path(), true}};

    std::map<std::string, std::vector<Sample>> timed, measured;
    for (int round = 0; round < WarmUpRounds + TimedRounds; ++round) {
        // The order turns each round, so no side always runs right after the other.
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Program& program = programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            const Sample sample = probe.Run(program, false);
            if (round >= WarmUpRounds) timed[program.label].push_back(sample);
        }
    }
    for (int round = 0; round < MemoryRounds; ++round)
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Program& program = programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            measured[program.label].push_back(probe.Run(program, true));
        }

    for (const char* label : {"with a list", "first run"}) Report(timed[label], timed["floor"], label, false, false);
    Report(measured["with a list"], measured["floor"], "with a list", true, true);
    Report(measured["first run"], measured["floor"], "first run", true, false);
    return 0;
}

}  // namespace
}  // namespace tarvolin::bench

int main(int argc, char* argv[])
{
    tarvolin::bench::CatchInterrupts();
    try {
        return tarvolin::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup benchmark: %s\n", error.what());
        return 1;
    }
}
