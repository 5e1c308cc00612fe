// Empties a 10,000-entry GTK recent-documents list three ways, each run on a
// fresh copy written to disk first: through the program's own clearing code,
// by removing the file (the least any clearing can cost), and the way GLib
// itself empties it. Prints the medians as key=value lines.
// Usage: bench_clear_list <work folder> [runs]
#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "glib_empty_list.h"
#include "large_xbel_list.h"
#include "median.h"
#include "platform/qt/recent/xbel_list.h"

namespace {

constexpr int Entries = 10000;
constexpr int DefaultRuns = 25;

// A fresh list on disk, as a user's list has long been: its own new inode,
// mode 0600, the data written through to the disk.
void writeFreshCopy(const std::string& path, const std::string& contents) {
    std::filesystem::remove(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 ||
        ::write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error("cannot write the list " + path);
    }
    // Nothing else of the disk's pending work is left for the timed step to wait on.
    ::sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <work folder> [runs]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : DefaultRuns;
    try {
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "recently-used.xbel").string();
        const QString qtPath = QString::fromStdString(path);
        const std::string list = bench::largeXbelList(Entries);

        std::vector<double> ours;
        std::vector<double> removal;
        std::vector<double> glib;
        // The three ways take turns, so a slow moment of the disk hits all alike.
        for (int run = 0; run < runs; ++run) {
            writeFreshCopy(path, list);
            ours.push_back(millisecondsOf([&] {
                if (const auto problem = platform::qt::emptyXbelList(qtPath)) {
                    throw std::runtime_error(problem->toStdString());
                }
            }));
            if (std::filesystem::file_size(path) >= list.size()) {
                throw std::runtime_error("the program's clearing left the list full");
            }

            writeFreshCopy(path, list);
            removal.push_back(millisecondsOf([&] {
                if (::unlink(path.c_str()) != 0) {
                    throw std::runtime_error("cannot remove the list");
                }
            }));

            writeFreshCopy(path, list);
            int removed = 0;
            glib.push_back(millisecondsOf([&] { removed = bench::emptyListWithGlib(path); }));
            if (removed != Entries) {
                throw std::runtime_error("GLib found " + std::to_string(removed) + " entries");
            }
        }
        std::filesystem::remove(path);

        std::printf("list_entries=%d\nlist_bytes=%zu\nruns=%d\n", Entries, list.size(), runs);
        std::printf("clear_wisplet_ms=%.4f\n", bench::median(ours));
        std::printf("clear_remove_ms=%.4f\n", bench::median(removal));
        std::printf("clear_glib_ms=%.4f\n", bench::median(glib));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_clear_list: %s\n", error.what());
        return 1;
    }
    return 0;
}
