/*
 * Each global service forwards to currentBinding(); only the screen sizes are computed here,
 * turned from pixels into twips.
 */
#include "platform/runtime.h"

#include <cmath>

#include "platform/binding.h"

namespace platform {

void Beep() {
    currentBinding().beep();
}

void End() {
    currentBinding().end();
}

void OnSecondStart(std::function<void(InstanceRequest)> handler) {
    currentBinding().setRequestHandler(std::move(handler));
}

std::string App::Path() {
    return currentBinding().appPath();
}

int Screen::Width() {
    ScreenMetrics screen = currentBinding().screen();
    // Rounded after multiplying: 1920 pixels at 15 twips per pixel give 28800 twips.
    return static_cast<int>(std::lround(screen.widthPixels * screen.twipsPerPixelX));
}

int Screen::Height() {
    ScreenMetrics screen = currentBinding().screen();
    // Uses the vertical factor, which is kept apart from the horizontal one.
    return static_cast<int>(std::lround(screen.heightPixels * screen.twipsPerPixelY));
}

double Screen::TwipsPerPixelX() {
    return currentBinding().screen().twipsPerPixelX;
}

std::string GetSetting(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
    auto stored = currentBinding().settings().read(application, section, key);
    // A stored empty text is returned as is; only nothing stored gives the default.
    return stored ? *stored : defaultValue;
}

void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value) {
    currentBinding().settings().write(application, section, key, value);
}

void CommitSettings() {
    currentBinding().commitSettings();
}

}  // namespace platform
