// The About window: version, build date, the maker's links and notice, the
// program's icon, Read Me and Close.
#pragma once

#include "platform/layout.h"

namespace forms {

const platform::FormLayout& frmAboutLayout();

}  // namespace forms
