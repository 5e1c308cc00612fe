// A form's window on Windows: a top-level window with one child window per
// control, its menu bar, a tooltip window and its timers. It shows the core's
// state after each notice and reports what the user does through the core's
// user* entry points.
#pragma once

#include "platform/win32/windows_api.h"

#include <map>
#include <vector>

#include "platform/form.h"
#include "platform/form_view.h"
#include "platform/win32/twips.h"

namespace platform::win32 {

class Win32Binding;

class Win32FormView : public FormView {
  public:
    Win32FormView(Win32Binding& platform, Form& form);
    ~Win32FormView() override;
    Win32FormView(const Win32FormView&) = delete;
    Win32FormView& operator=(const Win32FormView&) = delete;

    [[nodiscard]] std::int32_t windowHandle() const override;
    [[nodiscard]] std::int32_t iconHandle() const override;
    [[nodiscard]] FrameExtent frameExtent() const override;

    void formChanged(Aspect aspect) override;
    void controlChanged(Control& control, Aspect aspect) override;
    void popupMenu(MenuItem& menu, MenuItem* defaultItem) override;

    // Called by the window procedure while the window is being created.
    void attach(HWND window) { window_ = window; }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether a WM_MOUSEMOVE is the pointer's own rather than the tray
    // icon's callback, which uses the same message number.
    [[nodiscard]] bool isRealPointerMove(LPARAM lParam) const;
    // Enter, Esc and Tab; true when the key was taken. The view may be gone
    // when it returns true.
    bool handleDialogKey(const MSG& message);

  private:
    struct MenuPlace {
        HMENU menu;
        UINT position;
    };

    // Identifiers of child windows, timers and menu commands: a base plus the
    // control's index in the form.
    static constexpr int ControlIdBase = 100;
    static constexpr int MenuBarIdBase = 1000;
    static constexpr int PopupIdBase = 3000;
    // Posted to the window to bring it in line with the form once the
    // current event is over.
    static constexpr UINT SyncWindowMessage = WM_APP + 1;

    // Scaling (scaling.cpp): the fonts, icons and the window's outer size at
    // a DPI, and a new layout when the window comes to a screen of another
    // DPI, or the screen's scaling changed while it was hidden.
    [[nodiscard]] static HFONT createDialogFont(int dpi);
    [[nodiscard]] RECT outerRect(int dpi, DWORD style) const;
    void onDpiChanged(int dpi, const RECT& suggested);
    void layOutAtMonitorDpi();
    void showWindowIcons();
    [[nodiscard]] HICON programIconAt(int size);

    // Creation (control_windows.cpp).
    void createControlWindows();
    HWND createControlWindow(Control& control);
    void addToolTip(HWND child, const std::string& text);
    HFONT fontFor(const ControlSpec& spec);
    void sizeToCaption(const Label& label);
    [[nodiscard]] RECT pixelRect(const Control& control) const;
    // Room for captions the font runs wide (widen_for_labels.cpp).
    void widenForLabels();
    [[nodiscard]] int roomRightOf(HWND label, const RECT& rect) const;
    void openColumn(int x, int width);
    // The menu bar (menus.cpp).
    HMENU createMenuBar();
    void appendMenuItem(HMENU menu, MenuItem& item, int idBase, bool remember);
    void showMenuEnabled(const MenuItem& item);

    // Showing the core's state (win32_form_view.cpp).
    void showVisible();
    void postWindowSync();
    void syncWindow();
    void showText(TextBox& box);
    void showSelection(TextBox& box);
    void showHint(const TextBox& box);
    void showScrollValue(const VScrollBar& bar);
    void showTimer(const Timer& timer);
    void focusActiveControl();

    // Messages (form_messages.cpp).
    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    void onVerticalScroll(WPARAM wParam, LPARAM lParam);
    LRESULT onControlColour(WPARAM wParam, LPARAM lParam);
    bool onSetCursor(WPARAM wParam, LPARAM lParam);
    void reportEdit(TextBox& box, HWND edit);
    // Keyboard moves between controls (dialog_keys.cpp).
    void moveFocus(bool backwards);
    bool moveInOptionGroup(bool backwards);
    [[nodiscard]] std::vector<Control*> tabStops() const;

    // Controls and their windows (win32_form_view.cpp).
    [[nodiscard]] int indexOf(const Control& control) const;
    [[nodiscard]] Control* controlAt(int index) const;
    [[nodiscard]] Control* controlOfWindow(HWND child) const;
    [[nodiscard]] HWND windowOf(const Control& control) const;

    Win32Binding& platform_;
    Form& form_;
    Twips twips_;
    int dpi_ = 96;
    HWND window_ = nullptr;
    HMENU menuBar_ = nullptr;
    HWND toolTip_ = nullptr;
    HFONT dialogFont_ = nullptr;
    std::vector<HFONT> ownedFonts_;
    std::vector<HICON> ownedIcons_;     // the program's icon at the window's DPI
    std::vector<HWND> controlWindows_;  // by control index; null for timers and menus
    std::map<const MenuItem*, MenuPlace> menuPlaces_;
    HWND lastFocus_ = nullptr;
    // Set while the view writes the core's text into an edit, whose change
    // notice must then not be reported back as the user's edit.
    bool showingCoreText_ = false;
    bool syncPosted_ = false;
};

}  // namespace platform::win32
