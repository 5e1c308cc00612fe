/*
 * Prepares a benchmark's input and times its work: a list is written as a brand-new file and
 * flushed to disk, then a callable is timed on the monotonic clock.
 */
#include "disk_work.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace bench {

void writeFreshCopy(const std::string& path, const std::string& contents) {
    std::filesystem::remove(path);
    // O_EXCL after the removal forces a new inode; a short write counts as failure, just as a
    // failed open, fsync or close does.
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
    // A double-based millisecond duration keeps fractions, so 1250 µs comes out as 1.25.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

}  // namespace bench
