// Starts a program on the X display of $DISPLAY and reports how long it took
// until its first top-level window was mapped, and its peak resident memory
// once it has settled; then ends it. The program is watched from outside, so
// it needs no help from the program itself:
//
//   bench_launch_probe [--settle-ms N] [--timeout-ms N] -- program [args...]
//
// prints "startup_ms=<ms> cpu_ms=<ms> peak_kib=<KiB>" and exits 0, or a message
// and 1.
// Waiting on the server's MapNotify events instead of polling keeps the
// probe's own CPU use out of the start-up it measures.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// CPU time of all the program's threads so far, in nanoseconds: on a busy
// machine it shows the program's own work where the wall time cannot.
double cpuNs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (schedstat >> ns)
                total += ns;
        }
        closedir(dir);
    }
    return total;
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

int fail(const char *message, pid_t child)
{
    std::fprintf(stderr, "bench_launch_probe: %s\n", message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    int settleMs = 500;
    int timeoutMs = 30000;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (std::strcmp(argv[first], "--settle-ms") == 0 && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--timeout-ms") == 0 && first + 1 < argc)
            timeoutMs = std::atoi(argv[++first]);
        else
            return fail("usage: bench_launch_probe [--settle-ms N] [--timeout-ms N] -- program [args...]", 0);
    }
    if (first >= argc)
        return fail("no program given", 0);

    xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn))
        return fail("cannot open the display", 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    // Subscribe before the launch, so no map can happen unseen.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(conn, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(conn, cookie)) {
        std::free(error);
        return fail("cannot watch the root window", 0);
    }

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return fail("fork failed", 0);
    if (child == 0) {
        close(xcb_get_file_descriptor(conn));
        execv(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }

    Clock::time_point mapped;
    double cpuAtMap = 0;
    bool seen = false;
    pollfd pfd { xcb_get_file_descriptor(conn), POLLIN, 0 };
    while (!seen) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(conn)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                // Menus and tool tips are override-redirect; the first window is not.
                if (map->event == root && !map->override_redirect && !seen) {
                    mapped = Clock::now();
                    cpuAtMap = cpuNs(child);
                    seen = true;
                }
            }
            std::free(event);
        }
        if (seen)
            break;
        if (xcb_connection_has_error(conn))
            return fail("lost the display", child);
        if (exited(child))
            return fail("the program ended before showing a window", 0);
        if (Clock::now() - launched > std::chrono::milliseconds(timeoutMs))
            return fail("no window was mapped in time", child);
        poll(&pfd, 1, 50);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long peak = peakResidentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(conn);
    if (peak < 0)
        return fail("the program ended before its memory was read", 0);

    const double ms = std::chrono::duration<double, std::milli>(mapped - launched).count();
    std::printf("startup_ms=%.1f cpu_ms=%.1f peak_kib=%ld\n", ms, cpuAtMap / 1e6, peak);
    return 0;
}
