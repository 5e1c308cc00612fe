// The edit window of a text box reports its keys to the core before it acts
// on them: key-down first, then key-press, whose refusal (0) drops the
// character. What the edit then does comes back as its change notice.
#pragma once

#include "platform/win32/windows_api.h"

namespace platform {
class TextBox;
}

namespace platform::win32 {

void subclassTextBoxEdit(HWND edit, TextBox& box);

}  // namespace platform::win32
