// The shell and window manager as a binding provides them. The program calls
// them through the four functions of shell_functions.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Shell {
  public:
    virtual ~Shell() = default;
    virtual void addToRecentDocs(std::uint32_t flags, const void* item) = 0;
    virtual std::int32_t notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) = 0;
    virtual std::intptr_t execute(std::int32_t owner, const std::string& verb,
                                  const std::string& file, const char* parameters,
                                  const char* directory, std::int32_t showCommand) = 0;
    virtual std::int32_t setForegroundWindow(std::int32_t window) = 0;
};

}  // namespace platform
