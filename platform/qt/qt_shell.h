// The shell on Linux desktops: the recent-documents lists of this user, the
// notification area (either kind of tray), the desktop's opener for files and
// addresses, and raising a window.
#pragma once

#include <QList>
#include <cstdint>
#include <string>

#include "platform/qt/qt_tray.h"
#include "platform/qt/recent/recent_documents.h"
#include "platform/shell.h"

namespace platform::qt {

class QtBinding;

class QtShell : public Shell {
  public:
    explicit QtShell(QtBinding& binding);

    void addToRecentDocs(std::uint32_t flags, const void* item) override;
    std::int32_t notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) override;
    std::intptr_t execute(std::int32_t owner, const std::string& verb, const std::string& file,
                          const char* parameters, const char* directory,
                          std::int32_t showCommand) override;
    std::int32_t setForegroundWindow(std::int32_t window) override;

    [[nodiscard]] QtTray& tray() { return tray_; }
    [[nodiscard]] RecentDocuments& recentDocuments() { return recentDocuments_; }

  private:
    QtBinding& binding_;
    RecentDocuments recentDocuments_;
    QList<Failure> listFailures_;  // of the last clearing
    QtTray tray_;
};

}  // namespace platform::qt
