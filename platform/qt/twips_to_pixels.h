// Layout distances are in twips; widgets are placed in the screen's logical
// pixels (twips per pixel = 1440 / logical DPI).
#pragma once

#include <cmath>

namespace platform::qt {

[[nodiscard]] inline int toPixels(int twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace platform::qt
