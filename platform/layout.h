// A form's layout as data: the form's own settings, its controls in storage
// order (an earlier control stacks above a later one in the same container)
// and its menus. Positions and sizes are in twips, relative to
// the client area or to the containing frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ControlKind {
    CommandButton,
    TextBox,
    VScrollBar,
    OptionButton,
    Frame,
    Label,
    PictureBox,
    Timer,
    Menu,
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct FontSpec {
    std::string name;
    double points;
    int weight;
    bool underline;
};

// A pointer shape given as a cursor picture, with its hot spot in pixels.
struct CursorSpec {
    std::string resource;
    int hotX;
    int hotY;
};

// What a screen reader says of a control beyond its caption. English, like
// the captions, and translated with them.
struct AccessibleSpec {
    std::string name = {};         // for a control whose caption does not name it
    std::string description = {};  // a picture's content, a link's address
    std::string labelledBy = {};   // a label in the control's container naming it
    bool link = false;             // a label that opens its address when clicked
    // A scroll bar's arrows: the upper one, then the lower one.
    std::string upperArrow = {};
    std::string lowerArrow = {};
};

struct ControlSpec {
    std::string name;
    ControlKind kind;
    std::string container;  // empty: the form itself
    std::string caption;    // caption of buttons, frames, labels; text of a text box
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = -1;
    std::string tag = {};
    int maxLength = 0;  // text box; 0 is no limit
    std::int16_t min = 0;
    std::int16_t max = 32767;
    std::int16_t value = 0;  // scroll bar
    bool checked = false;    // option button
    bool isDefault = false;  // command button answering Enter
    bool isCancel = false;   // command button answering Esc
    int interval = 0;        // timer, in milliseconds
    bool enabled = true;
    bool autoSize = false;  // label sized to its caption
    std::optional<Rgb> foreColor = {};
    std::optional<FontSpec> font = {};
    std::optional<CursorSpec> mousePointer = {};
    std::string toolTip = {};
    std::string picture = {};  // picture box: resource name
    bool border = true;        // picture box
    AccessibleSpec accessible = {};
};

// One menu item; top-level items have no parent and form the menu bar.
struct MenuSpec {
    std::string name;
    std::string caption;  // "&" marks the access key; "-" alone is a separator
    std::string parent = {};
};

enum class StartUpPosition { Manual, CenterOwner };

struct FormLayout {
    std::string name = {};
    std::string caption = {};
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = false;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    std::string icon = {};  // resource name of the window's icon
    std::vector<ControlSpec> controls = {};
    std::vector<MenuSpec> menus = {};
};

}  // namespace platform
