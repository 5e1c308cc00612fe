// The tray icon's picture, sharp and centred at any scaling: drawn from the
// program's icon at the size that fills the tray's slot in device pixels,
// pixel for pixel.
#pragma once

#include <QIcon>

namespace platform::qt {

QIcon trayIconPicture();

// Qt's window for an icon in an XEmbed tray asks for 22 x 22 pixels at the
// scale factor, so at a factor of 2 the tray makes it a 44-pixel-wide slot;
// 22 device pixels is what such trays give an icon. Asks each such window for
// that again (at a factor of 1.5, 23: the nearest whole size in Qt's units);
// call after showing the icon.
void fitXEmbedIconWindows();

}  // namespace platform::qt
