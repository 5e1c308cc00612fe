// Empties a 10,000-entry GTK recent-documents list three ways, each run on a
// fresh copy written to disk first: through the program's own clearing code,
// by removing the file (the least any clearing can cost), and the way GLib
// itself empties it. Prints the medians as key=value lines.
// Usage: bench_clear_list <work folder> [runs]
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "disk_work.h"
#include "glib_empty_list.h"
#include "large_xbel_list.h"
#include "median.h"
#include "platform/qt/recent/xbel_list.h"

namespace {

using bench::millisecondsOf;
using bench::writeFreshCopy;

constexpr int Entries = 10000;
constexpr int DefaultRuns = 25;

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
                    throw std::runtime_error(problem->systemReason.toStdString());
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
