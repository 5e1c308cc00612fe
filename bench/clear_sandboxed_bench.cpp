// Empties every recent-documents list of a home where sandboxed applications
// keep their own: the user's list and 20 more (10 Flatpak applications, 10
// Snap revisions), 1,000 entries each, each run on fresh copies written to
// disk first. The program's whole clearing (finding the sandboxes' folders
// included) against removing those files, the least any clearing can cost.
// Prints the medians as key=value lines.
// Usage: bench_clear_sandboxed <work folder> [runs]
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "disk_work.h"
#include "large_xbel_list.h"
#include "median.h"
#include "platform/qt/recent/recent_documents.h"

namespace {

namespace fs = std::filesystem;

constexpr int Entries = 1000;
constexpr int Applications = 10;  // of each kind
constexpr int DefaultRuns = 15;

// Every list's path in a home under `root`, the user's own first.
std::vector<std::string> makeHome(const fs::path& root) {
    std::vector<fs::path> folders = {root / "home/.local/share"};
    for (int app = 0; app < Applications; ++app) {
        const std::string name = std::to_string(app);
        folders.push_back(root / "home/.var/app" / ("org.example.App" + name) / "data");
        folders.push_back(root / "home/snap" / ("app" + name) / "42/.local/share");
    }
    std::vector<std::string> lists;
    for (const fs::path& folder : folders) {
        fs::create_directories(folder);
        lists.push_back((folder / "recently-used.xbel").string());
    }
    return lists;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <work folder> [runs]\n", argv[0]);
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : DefaultRuns;
    // The lists of this home alone; no activity history on a session bus.
    ::setenv("HOME", (root / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication app(argc, argv);
    try {
        const std::vector<std::string> lists = makeHome(root);
        const std::string list = bench::largeXbelList(Entries);
        platform::qt::RecentDocuments recentDocuments;
        recentDocuments.onProblem = [](const platform::Failure& problem) {
            throw std::runtime_error(problem.line);
        };

        std::vector<double> ours;
        std::vector<double> removal;
        for (int run = 0; run < runs; ++run) {
            for (const std::string& path : lists) {
                bench::writeFreshCopy(path, list);
            }
            ours.push_back(bench::millisecondsOf([&] { recentDocuments.clear(); }));
            for (const std::string& path : lists) {
                if (fs::file_size(path) >= list.size()) {
                    throw std::runtime_error("the clearing left " + path + " full");
                }
            }

            for (const std::string& path : lists) {
                bench::writeFreshCopy(path, list);
            }
            removal.push_back(bench::millisecondsOf([&] {
                for (const std::string& path : lists) {
                    if (::unlink(path.c_str()) != 0) {
                        throw std::runtime_error("cannot remove " + path);
                    }
                }
            }));
        }
        fs::remove_all(root / "home");

        std::printf("sandboxed_lists=%zu\nsandboxed_entries=%d\nsandboxed_runs=%d\n",
                    lists.size() - 1, Entries, runs);
        std::printf("sandboxed_wisplet_ms=%.4f\n", bench::median(ours));
        std::printf("sandboxed_remove_ms=%.4f\n", bench::median(removal));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_clear_sandboxed: %s\n", error.what());
        return 1;
    }
    return 0;
}
