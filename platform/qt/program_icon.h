// The program's icon (windows, the tray, the About window's picture) and the
// pictures the layouts name by their resource file.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <string>

#include "platform/layout.h"

namespace platform::qt {

// The layouts' name for the program's icon, and its size in their pictures.
inline constexpr const char* ProgramIconResource = "wisplet.ico";
inline constexpr int ProgramPictureSize = 32;

QIcon programIcon();
// A picture resource as a layout names it ("wisplet.ico"), for a screen of
// this density; null if unknown.
QPixmap pictureResource(const std::string& name, qreal devicePixelRatio);
// A custom pointer from its cursor picture and hot spot.
QCursor cursorResource(const CursorSpec& spec);

}  // namespace platform::qt
