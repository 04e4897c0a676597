// Starts a program and prints how many milliseconds pass until its first window is mapped on
// the X display, then ends the program. Usage: mapwatch [-c] TIMEOUT_MS PROGRAM [ARGS...]
// With -c it prints a second number: the CPU milliseconds the program's threads had used by then,
// which a busy machine disturbs less than the time on the clock.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The CPU time of every thread of a process so far, in milliseconds: the sum of the first
// field of /proc/PID/task/*/schedstat (nanoseconds on the CPU).
double cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double ns = 0;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char file[400];
        std::snprintf(file, sizeof file, "%s/%s/schedstat", path, task->d_name);
        if (FILE* f = std::fopen(file, "r")) {
            unsigned long long onCpu = 0;
            if (std::fscanf(f, "%llu", &onCpu) == 1)
                ns += double(onCpu);
            std::fclose(f);
        }
    }
    closedir(tasks);
    return ns / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool withCpu = argc > 1 && std::strcmp(argv[1], "-c") == 0;
    if (withCpu) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch [-c] TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 2;
    }
    const long timeoutMs = std::atol(argv[1]);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    int status = 1;
    const int fd = ConnectionNumber(display);
    while (elapsedMs() < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                const double ms = elapsedMs();
                if (withCpu)
                    std::printf("%.1f %.1f\n", ms, cpuMs(child));
                else
                    std::printf("%.1f\n", ms);
                status = 0;
                goto done;
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 2000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    std::fprintf(stderr, "mapwatch: no window within %ld ms\n", timeoutMs);
done:
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
