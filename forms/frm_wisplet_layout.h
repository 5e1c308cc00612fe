// The main form: the options window, owner of the tray icon, the minute timer
// and the menus.
#pragma once

#include "platform/layout.h"

namespace forms {

const platform::FormLayout& frmWispletLayout();

}  // namespace forms
