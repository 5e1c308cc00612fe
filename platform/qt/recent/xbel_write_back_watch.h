// After GTK's list is emptied, a running GTK program that still had items in
// memory may save them back a moment later. GLib saves by renaming a new file
// over the list, so watching the list's folder sees that as it happens, and
// nothing wakes the program while nobody writes.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace platform::qt {

class XbelWriteBackWatch : public QObject {
  public:
    // `emptyAgain` is called when the list was filled again within the watch;
    // `failed`, with the reason, when looking at the list went wrong.
    XbelWriteBackWatch(std::function<void()> emptyAgain, std::function<void(const QString&)> failed,
                       QObject* parent = nullptr);
    ~XbelWriteBackWatch() override;
    XbelWriteBackWatch(const XbelWriteBackWatch&) = delete;
    XbelWriteBackWatch& operator=(const XbelWriteBackWatch&) = delete;
    XbelWriteBackWatch(XbelWriteBackWatch&&) = delete;
    XbelWriteBackWatch& operator=(XbelWriteBackWatch&&) = delete;

    // Watches the list at `path` for the next two seconds; called right after
    // emptying it. A list saved again after that is the user's new work.
    void start(const QString& path);
    // No timer ends the watch: it is dropped at the first event after the two
    // seconds, or by the next start.
    [[nodiscard]] bool watching() const;

  private:
    bool openInotify();
    void listMayHaveChanged() noexcept;
    void readEvents() noexcept;
    void stop() noexcept;

    std::function<void()> emptyAgain_;
    std::function<void(const QString&)> failed_;
    QTimer lookLater_;  // only when the folder cannot be watched
    QString path_;
    QByteArray fileName_;
    QDeadlineTimer window_;
    int emptyAgainLeft_ = 0;
    int inotifyFd_ = -1;  // from the first clearing on
    int watch_ = -1;      // the list's folder, while watching
};

}  // namespace platform::qt
