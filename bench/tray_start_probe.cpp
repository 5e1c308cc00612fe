// Times tray programs from exec to their icon docked and shown in the XEmbed
// tray host of $DISPLAY, then reads their resident memory once they have
// settled. The programs take turns, so drift hits them alike. Each program
// is stopped with SIGTERM after its run.
// Usage: bench_tray_start <runs> <settle seconds> <label>=<program>...
// Prints "<label>_dock_ms", "<label>_rss_kib", "<label>_rss_anon_kib" and
// "<label>_rss_file_kib" (medians) as key=value lines; each run on stderr.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "median.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto DockTimeout = std::chrono::seconds(20);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb replies are malloc'd
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Program {
    std::string label;
    std::string path;
    std::vector<double> dockMs;
    std::map<std::string, std::vector<double>> memoryKib;
};

class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("cannot open the X display");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // A window docked into the tray leaves the root: the root's
        // substructure notices tell when.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const std::string_view name = "_NET_WM_PID";
        Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        pidAtom_ = atom ? atom->atom : XCB_NONE;
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void dropPendingEvents() {
        while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        }
    }

    // Waits until a window of `pid` has been taken out of the root into the
    // tray and is viewable there. Returns false if the program died or the
    // time ran out.
    bool waitForDockedIcon(pid_t pid, Clock::time_point deadline) {
        std::optional<xcb_window_t> docked;
        while (Clock::now() < deadline) {
            while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
                if ((event->response_type & 0x7f) != XCB_REPARENT_NOTIFY) {
                    continue;
                }
                const auto* moved =
                    reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
                if (moved->event == root_ && moved->parent != root_ &&
                    belongsTo(moved->window, pid)) {
                    docked = moved->window;
                }
            }
            if (docked && viewable(*docked)) {
                return true;
            }
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                return false;
            }
            // Once docked, the map follows within a round trip or two of the
            // tray: look often.
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&socket, 1, docked ? 1 : 20);
        }
        return false;
    }

  private:
    bool belongsTo(xcb_window_t window, pid_t pid) {
        Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4) {
            return true;  // no pid given: only the programs under test dock here
        }
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) ==
               static_cast<std::uint32_t>(pid);
    }

    bool viewable(xcb_window_t window) {
        Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
};

pid_t start(const std::string& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);  // our standard output carries the results
        ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        std::perror(path.c_str());
        ::_exit(127);
    }
    if (pid < 0) {
        throw std::runtime_error("cannot start " + path);
    }
    return pid;
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int tries = 0; tries < 100; ++tries) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// VmRSS and its parts from /proc/<pid>/status, in KiB.
std::map<std::string, double> residentMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::map<std::string, double> memory;
    std::string key;
    double value = 0;
    while (status >> key) {
        const std::map<std::string, std::string> wanted = {
            {"VmRSS:", "rss_kib"}, {"RssAnon:", "rss_anon_kib"}, {"RssFile:", "rss_file_kib"}};
        if (auto found = wanted.find(key); found != wanted.end() && status >> value) {
            memory[found->second] = value;
        }
        status.ignore(1 << 16, '\n');
    }
    return memory;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <runs> <settle seconds> <label>=<program>...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const auto settle = std::chrono::duration<double>(std::atof(argv[2]));
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "bench_tray_start: expected <label>=<program>: %s\n", argv[i]);
            return 2;
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
    }
    try {
        Display display;
        for (int run = 0; run < runs; ++run) {
            for (Program& program : programs) {
                display.dropPendingEvents();
                const auto started = Clock::now();
                const pid_t pid = start(program.path);
                if (!display.waitForDockedIcon(pid, started + DockTimeout)) {
                    stop(pid);
                    throw std::runtime_error(program.label + ": the icon did not dock");
                }
                const std::chrono::duration<double, std::milli> took = Clock::now() - started;
                program.dockMs.push_back(took.count());
                std::this_thread::sleep_for(settle);
                const auto memory = residentMemory(pid);
                for (const auto& [key, value] : memory) {
                    program.memoryKib[key].push_back(value);
                }
                stop(pid);
                std::fprintf(stderr, "%s run %d: docked after %.1f ms, %g KiB resident\n",
                             program.label.c_str(), run + 1, took.count(),
                             memory.contains("rss_kib") ? memory.at("rss_kib") : 0.0);
                // Let the tray drop the old socket before the next icon comes.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_tray_start: %s\n", error.what());
        return 1;
    }
    for (const Program& program : programs) {
        std::printf("%s_dock_ms=%.1f\n", program.label.c_str(), bench::median(program.dockMs));
        for (const auto& [key, values] : program.memoryKib) {
            std::printf("%s_%s=%.0f\n", program.label.c_str(), key.c_str(), bench::median(values));
        }
    }
    return 0;
}
