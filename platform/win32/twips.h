// Layout distances are in twips; windows are placed in pixels of the screen's
// real DPI (twips per pixel = 1440 / DPI).
#pragma once

#include <cmath>

namespace platform::win32 {

class Twips {
  public:
    explicit Twips(double perPixel) : perPixel_(perPixel) {}
    [[nodiscard]] int toPixels(int twips) const {
        return static_cast<int>(std::lround(twips / perPixel_));
    }
    [[nodiscard]] int fromPixels(int pixels) const {
        return static_cast<int>(std::lround(pixels * perPixel_));
    }

  private:
    double perPixel_;
};

}  // namespace platform::win32
