// The runtime's global services as the program calls them.
#pragma once

#include <functional>
#include <string>

#include "platform/second_start.h"

namespace platform {

// One short system sound.
void Beep();

// Ends the program: the settings are made lasting and the event loop is left.
void End();

// What the program does when a later start in the same session hands it a
// request instead of running a second program.
void OnSecondStart(std::function<void(InstanceRequest)> handler);

// The separator between a folder and a name in a path on this system.
#ifdef _WIN32
constexpr char PathSeparator = '\\';
#else
constexpr char PathSeparator = '/';
#endif

namespace App {
// The folder that holds the program (on Linux, the folder of its data).
std::string Path();
}  // namespace App

namespace Screen {
// In twips.
int Width();
int Height();
double TwipsPerPixelX();
}  // namespace Screen

// The per-user settings store. Reading gives the stored text, or the default
// when nothing is stored.
std::string GetSetting(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& defaultValue);
void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value);
// Makes the settings saved so far lasting now rather than at the end; a
// failure is reported to the user, not raised.
void CommitSettings();

}  // namespace platform
