/*
 * Routes each message of a form window to its Win32FormView. The view pointer arrives in the
 * creation parameters with WM_NCCREATE, is stored in the window's user data, and is read back from
 * there for every later message until WM_NCDESTROY clears it.
 */
#include "platform/win32/window_procedure.h"
#include "platform/runtime_error.h"

#include <exception>
#include <string>

#include "platform/win32/win32_binding.h"
#include "platform/win32/win32_form_view.h"

namespace platform::win32 {

LRESULT CALLBACK formWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = fromParameter<const CREATESTRUCTW*>(lParam);
        auto* view = static_cast<Win32FormView*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        view->attach(window);
    }
    auto* view = fromParameter<Win32FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The slot is cleared after the view was read, so this last message still reaches the view and
    // any message after it does not.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    // Messages that come before WM_NCCREATE, or after WM_NCDESTROY cleared the slot, find no view
    // and get the system's default handling.
    if (view == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // No exception may cross the system's frames: report it and go on.
    try {
        return view->handleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        writeDebugOutput(describeUnexpected(error));
    }
    // A message whose handler threw is answered with 0.
    return 0;
}

}  // namespace platform::win32
