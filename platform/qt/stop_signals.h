// SIGTERM, SIGINT and SIGHUP, turned into an event of the event loop: the
// handler only writes the signal's number to a socket that the loop watches.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace platform::qt {

class StopSignals : public QObject {
    Q_OBJECT

  public:
    explicit StopSignals(std::function<void(int signalNumber)> onStop, QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether the handlers could be installed.
    [[nodiscard]] bool installed() const { return notifier_ != nullptr; }

  private:
    void readSignals();

    std::function<void(int)> onStop_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform::qt
