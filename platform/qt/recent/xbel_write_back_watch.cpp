#include "platform/qt/recent/xbel_write_back_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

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

XbelWriteBackWatch::XbelWriteBackWatch(std::function<void()> emptyAgain, QObject* parent)
    : QObject(parent), emptyAgain_(std::move(emptyAgain)), lookLater_(this) {
    lookLater_.setSingleShot(true);
    lookLater_.setInterval(lookLaterMs);
    connect(&lookLater_, &QTimer::timeout, this, [this] { lookOnceMore(); });
}

XbelWriteBackWatch::~XbelWriteBackWatch() {
    stop();
}

void XbelWriteBackWatch::start(const QString& path) {
    stop();
    path_ = path;
    const QFileInfo list(path);
    fileName_ = QFile::encodeName(list.fileName());
    window_ = QDeadlineTimer(watchWindowMs);
    emptyAgainLeft_ = emptyAgainAtMost;
    watchFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Renamed over the list (GLib's way) or written in place.
    if (watchFd_ < 0 ||
        ::inotify_add_watch(watchFd_, QFile::encodeName(list.absolutePath()).constData(),
                            IN_MOVED_TO | IN_CLOSE_WRITE | IN_ONLYDIR) < 0) {
        const int why = errno;
        stop();
        // With no folder there is no list for anyone to save back.
        if (why != ENOENT && why != ENOTDIR) {
            lookLater_.start();
        }
        return;
    }
    notifier_ = new QSocketNotifier(watchFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
    // Whatever was saved between emptying and watching.
    listMayHaveChanged();
}

bool XbelWriteBackWatch::watching() const {
    return watchFd_ >= 0;
}

void XbelWriteBackWatch::readEvents() noexcept {
    bool aboutTheList = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(watchFd_, buffer.data(), buffer.size());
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
            // A lost event may have been the list's; a gone folder ends the watch.
            aboutTheList = aboutTheList || (event.mask & IN_Q_OVERFLOW) != 0 ||
                           (event.len > 0 && fileName_ == name);
            if ((event.mask & IN_IGNORED) != 0) {
                stop();
                return;
            }
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    if (aboutTheList) {
        listMayHaveChanged();
    }
}

void XbelWriteBackWatch::listMayHaveChanged() noexcept {
    if (window_.hasExpired()) {
        stop();
        return;
    }
    try {
        if (!xbelListRefilled(path_)) {
            return;
        }
        emptyAgain_();
    } catch (...) {
        // emptyAgain reports its own problems; a failed look must not end the program.
    }
    if (--emptyAgainLeft_ <= 0) {
        stop();
    }
}

void XbelWriteBackWatch::lookOnceMore() noexcept {
    try {
        if (xbelListRefilled(path_)) {
            emptyAgain_();
        }
    } catch (...) {
        // As above.
    }
}

void XbelWriteBackWatch::stop() noexcept {
    if (notifier_) {
        // Possibly inside the notifier's own signal: let the event loop delete it.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (watchFd_ >= 0) {
        ::close(watchFd_);
        watchFd_ = -1;
    }
}

}  // namespace platform::qt
