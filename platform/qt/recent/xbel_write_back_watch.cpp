#include "platform/qt/recent/xbel_write_back_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/qt/recent/list_failures.h"
#include "platform/qt/recent/xbel_list.h"

namespace platform::qt {

namespace {

constexpr int watchWindowMs = 2000;
// A program that saves its items each time they are gone is not fought for ever.
constexpr int emptyAgainAtMost = 2;
// Without a watch (the user's limit of watches reached) the list is looked at
// once more, about a second after it was emptied.
constexpr int lookLaterMs = 1000;

}  // namespace

XbelWriteBackWatch::XbelWriteBackWatch(std::function<void()> emptyAgain,
                                       std::function<void(const QString&)> failed, QObject* parent)
    : QObject(parent),
      emptyAgain_(std::move(emptyAgain)),
      failed_(std::move(failed)),
      lookLater_(this) {
    lookLater_.setSingleShot(true);
    lookLater_.setInterval(lookLaterMs);
    connect(&lookLater_, &QTimer::timeout, this, [this] { listMayHaveChanged(); });
}

XbelWriteBackWatch::~XbelWriteBackWatch() {
    if (inotifyFd_ >= 0) {
        ::close(inotifyFd_);
    }
}

void XbelWriteBackWatch::start(const QString& path) {
    stop();
    path_ = path;
    const QFileInfo list(path);
    fileName_ = QFile::encodeName(list.fileName());
    window_ = QDeadlineTimer(watchWindowMs);
    emptyAgainLeft_ = emptyAgainAtMost;
    if (!openInotify()) {
        lookLater_.start();
        return;
    }
    // Renamed over the list (GLib's way) or written in place.
    watch_ = ::inotify_add_watch(inotifyFd_, QFile::encodeName(list.absolutePath()).constData(),
                                 IN_MOVED_TO | IN_CLOSE_WRITE | IN_ONLYDIR);
    if (watch_ < 0) {
        // With no folder there is no list for anyone to save back.
        if (errno != ENOENT && errno != ENOTDIR) {
            lookLater_.start();
        }
        return;
    }
    // Whatever was saved between emptying and watching.
    listMayHaveChanged();
}

bool XbelWriteBackWatch::watching() const {
    return watch_ >= 0;
}

bool XbelWriteBackWatch::openInotify() {
    // Opened once and kept: closing an inotify instance waits in the kernel,
    // which would wake the program at every clearing.
    if (inotifyFd_ < 0) {
        inotifyFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotifyFd_ < 0) {
            return false;
        }
        auto* notifier = new QSocketNotifier(inotifyFd_, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
    }
    return true;
}

void XbelWriteBackWatch::readEvents() noexcept {
    bool aboutTheList = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(inotifyFd_, buffer.data(), buffer.size());
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            break;
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            if (event.wd == watch_) {
                if ((event.mask & IN_IGNORED) != 0) {
                    watch_ = -1;  // the folder is gone
                }
                aboutTheList = aboutTheList || (event.len > 0 && fileName_ == name);
            }
            // A lost event may have been the list's.
            aboutTheList = aboutTheList || (event.mask & IN_Q_OVERFLOW) != 0;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    if (aboutTheList && watching()) {
        listMayHaveChanged();
    }
}

void XbelWriteBackWatch::listMayHaveChanged() noexcept {
    if (window_.hasExpired()) {
        stop();
        return;
    }
    // emptyAgain reports its own problems; a failed look must not end the
    // program, and is told with its reason.
    try {
        if (!xbelListRefilled(path_)) {
            return;
        }
        emptyAgain_();
    } catch (...) {
        try {
            failed_(reasonOfCurrentException());
        } catch (...) {
            // Nothing is left to tell it with.
        }
    }
    if (--emptyAgainLeft_ <= 0) {
        stop();
    }
}

void XbelWriteBackWatch::stop() noexcept {
    if (watch_ >= 0) {
        ::inotify_rm_watch(inotifyFd_, watch_);
        watch_ = -1;
    }
}

}  // namespace platform::qt
