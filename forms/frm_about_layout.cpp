/*
 * Describes the About form as data: a fixed client size, no control box or minimise and maximise
 * buttons, centred on its owner, and twelve controls, each given by name, kind, container,
 * position, size and tab index. Link labels come from linkLabel applied to a partial spec.
 * Captions from build_info are joined in when the layout is first requested. Each child names its
 * container, and both frames appear in the list before their children.
 */
#include "forms/frm_about_layout.h"

#include <string>

#include "forms/build_info.h"

namespace forms {

using platform::ControlKind;
using platform::ControlSpec;
using platform::FormLayout;

namespace {

// Blue, underlined, sized to the caption, with the pointing hand.
ControlSpec linkLabel(ControlSpec spec) {
    // Fields the caller set, such as name, position, tooltip and the accessible description and
    // labelledBy, pass through unchanged. Only autoSize, colour, font, cursor and accessible.link
    // are overwritten here.
    spec.autoSize = true;
    spec.foreColor = platform::Rgb{0, 0, 255};
    spec.font = platform::FontSpec{"MS Sans Serif", 8.25, 400, true};
    spec.mousePointer = platform::CursorSpec{"hand.cur", 13, 9};
    // The target goes in each caller's accessible description: "mailto:" plus the support address
    // for lblEmail, and the web address for lblWeb.
    spec.accessible.link = true;
    return spec;
}

}  // namespace

// Tab indexes run 0 to 11 with none repeated. Close is 0 and Read Me is 1, then Frame1 and its two
// labels, the notice, Frame2 and its labels, and the icon last. Each link label shares its top
// with the label it is labelledBy: lblWeb and Label4 at 345, and lblEmail and Label6 at 705. The
// caption labels sit at left 195 and the links at 1065.
const FormLayout& frmAboutLayout() {
    // A function-local static is built once, on the first call, with thread-safe initialisation,
    // so build_info is read only then. Label1 pads "Version:" (8 characters) with 14 spaces and
    // Label2 pads "Build Date:" (11) with 9, so the values start after 22 and 20 characters.
    // Frame1 ends at left 3045, leaving Picture1 at 3240 beside it. Frame2 ends at top 2115, above
    // cmdClose at 2175.
    static const FormLayout layout{
        .name = "frmAbout",
        .caption = "About Wisplet",
        .clientWidth = 3930,
        .clientHeight = 2550,
        .controlBox = false,
        .minButton = false,
        .maxButton = false,
        .startUpPosition = platform::StartUpPosition::CenterOwner,
        .icon = "wisplet.ico",
        .controls =
            {
                {.name = "Picture1",
                 .kind = ControlKind::PictureBox,
                 .container = "",
                 .caption = "",
                 .left = 3240,
                 .top = 315,
                 .width = 495,
                 .height = 495,
                 .tabIndex = 11,
                 .picture = "wisplet.ico",
                 .border = false,
                 .accessible = {.name = "Wisplet icon",
                                .description = "A page swept by blue strokes"}},
                {.name = "cmdRead",
                 .kind = ControlKind::CommandButton,
                 .container = "",
                 .caption = "&Read Me",
                 .left = 2865,
                 .top = 1665,
                 .width = 945,
                 .height = 345,
                 .tabIndex = 1},
                {.name = "Frame2",
                 .kind = ControlKind::Frame,
                 .container = "",
                 .caption = "Support Information",
                 .left = 30,
                 .top = 945,
                 .width = 3885,
                 .height = 1170,
                 .tabIndex = 6},
                linkLabel({.name = "lblEmail",
                           .kind = ControlKind::Label,
                           .container = "Frame2",
                           .caption = build_info::SupportEmail,
                           .left = 1065,
                           .top = 705,
                           .width = 1455,
                           .height = 195,
                           .tabIndex = 10,
                           .toolTip = "E-mail Us",
                           .accessible = {.description =
                                              std::string("mailto:") + build_info::SupportEmail,
                                          .labelledBy = "Label6"}}),
                {.name = "Label6",
                 .kind = ControlKind::Label,
                 .container = "Frame2",
                 .caption = "E-mail:",
                 .left = 195,
                 .top = 705,
                 .width = 615,
                 .height = 255,
                 .tabIndex = 9},
                linkLabel({.name = "lblWeb",
                           .kind = ControlKind::Label,
                           .container = "Frame2",
                           .caption = build_info::WebAddress,
                           .left = 1065,
                           .top = 345,
                           .width = 1935,
                           .height = 195,
                           .tabIndex = 8,
                           .toolTip = "Brantwick",
                           .accessible = {.description = build_info::WebAddress,
                                          .labelledBy = "Label4"}}),
                {.name = "Label4",
                 .kind = ControlKind::Label,
                 .container = "Frame2",
                 .caption = "Web Site:",
                 .left = 195,
                 .top = 345,
                 .width = 735,
                 .height = 255,
                 .tabIndex = 7},
                {.name = "Frame1",
                 .kind = ControlKind::Frame,
                 .container = "",
                 .caption = "Version Information",
                 .left = 15,
                 .top = 45,
                 .width = 3030,
                 .height = 855,
                 .tabIndex = 2},
                {.name = "Label2",
                 .kind = ControlKind::Label,
                 .container = "Frame1",
                 .caption =
                     std::string("Build Date:") + std::string(9, ' ') + build_info::BuildDate,
                 .left = 225,
                 .top = 510,
                 .width = 2130,
                 .height = 195,
                 .tabIndex = 4,
                 .autoSize = true},
                {.name = "Label1",
                 .kind = ControlKind::Label,
                 .container = "Frame1",
                 .caption = std::string("Version:") + std::string(14, ' ') + build_info::Version,
                 .left = 225,
                 .top = 270,
                 .width = 1515,
                 .height = 195,
                 .tabIndex = 3,
                 .autoSize = true},
                {.name = "cmdClose",
                 .kind = ControlKind::CommandButton,
                 .container = "",
                 .caption = "&Close",
                 .left = 60,
                 .top = 2175,
                 .width = 1035,
                 .height = 330,
                 .tabIndex = 0},
                {.name = "Label3",
                 .kind = ControlKind::Label,
                 .container = "",
                 .caption = build_info::RightsNotice,
                 .left = 1170,
                 .top = 2265,
                 .width = 2775,
                 .height = 255,
                 .tabIndex = 5},
            },
        .menus = {},
    };
    // Every call returns a reference to the same object, which lives until the program ends.
    return layout;
}

}  // namespace forms
