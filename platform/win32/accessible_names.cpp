/*
 * Tells screen readers on Windows the names of a form's controls, in two ways. Text boxes and
 * vertical scroll bars that have an accessible name get a zero-size static label carrying it, made
 * just before their own window. Everything else the layout specifies is set on the windows through
 * the system's accessibility property service. createNameLabel and annotateControl run for each
 * control as its window is made, and clearAnnotations takes the name, description and role off the
 * client object and both arrow parts of each window before it goes. Each annotating call creates
 * its own service instance and releases it at the end.
 */
#include "platform/win32/accessible_names.h"

#include <initguid.h>  // the property ids, defined here once

#include <oleacc.h>

#include <array>
#include <string>

#include "platform/win32/wide_text.h"

namespace platform::win32 {

namespace {

// The property service's class, which MinGW's oleacc library does not define.
constexpr CLSID PropertyServicesClass{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

// The scroll bar's own parts, as Windows numbers them.
constexpr DWORD UpperArrow = 1;
constexpr DWORD LowerArrow = 5;

// Only these two kinds take their name from a label; a control of any other kind that has a name
// gets it as an annotation instead.
bool namedByLabel(const Control& control) {
    return !control.spec().accessible.name.empty() &&
           (control.kind() == ControlKind::TextBox || control.kind() == ControlKind::VScrollBar);
}

// The system's annotation service, or null where there is none.
IAccPropServices* propertyServices() {
    // A new instance is made on each call, and the caller must Release it; when the service cannot
    // be created, null tells the caller to set nothing.
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(PropertyServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        return nullptr;
    }
    return services;
}

void annotateText(IAccPropServices& services, HWND child, DWORD part, const MSAAPROPID& property,
                  const std::string& text) {
    // An empty text sets nothing, so a field the layout leaves empty keeps whatever Windows
    // reports of its own.
    if (!text.empty()) {
        services.SetHwndPropStr(child, static_cast<DWORD>(OBJID_CLIENT), part, property,
                                toWide(text).c_str());
    }
}

const Control* controlNamed(const Form& form, const std::string& name) {
    // The first control with that name in form order is the one used; null when there is none.
    for (const auto& control : form.controls()) {
        if (control->name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

}  // namespace

HWND createNameLabel(HWND form, const Control& control, const RECT& rect, HINSTANCE instance) {
    if (!namedByLabel(control)) {
        return nullptr;
    }
    // The label sits at the control's top-left with width and height 0, so nothing of it shows;
    // its text is the accessible name that Windows reads for the window stacked right after it.
    return CreateWindowExW(0, L"STATIC", toWide(control.spec().accessible.name).c_str(),
                           WS_CHILD | WS_VISIBLE | SS_LEFT, rect.left, rect.top, 0, 0, form,
                           nullptr, instance, nullptr);
}

void annotateControl(HWND child, const Control& control) {
    const AccessibleSpec& texts = control.spec().accessible;
    // A control counts as labelled by another only when it names one and has no caption of its
    // own.
    const bool labelled = !texts.labelledBy.empty() && control.spec().caption.empty();
    // Returns before creating the service when nothing would be set; a name alone needs no
    // annotation when a label already carries it.
    if (texts.description.empty() && texts.upperArrow.empty() && texts.lowerArrow.empty() &&
        !texts.link && !labelled && (texts.name.empty() || namedByLabel(control))) {
        return;
    }
    IAccPropServices* services = propertyServices();
    if (services == nullptr) {
        return;
    }
    if (!namedByLabel(control)) {
        annotateText(*services, child, CHILDID_SELF, PROPID_ACC_NAME, texts.name);
    }
    // The heading's caption is set after the control's own name, so it replaces that name; a
    // heading name that matches no control leaves the own name in place.
    if (const Control* heading =
            labelled ? controlNamed(control.form(), texts.labelledBy) : nullptr) {
        annotateText(*services, child, CHILDID_SELF, PROPID_ACC_NAME, heading->spec().caption);
    }
    annotateText(*services, child, CHILDID_SELF, PROPID_ACC_DESCRIPTION, texts.description);
    // Arrow names go on the scroll bar's arrow parts, not on the whole window, and are set only
    // where the layout gives them.
    annotateText(*services, child, UpperArrow, PROPID_ACC_NAME, texts.upperArrow);
    annotateText(*services, child, LowerArrow, PROPID_ACC_NAME, texts.lowerArrow);
    if (texts.link) {
        // The role is passed as a 32-bit integer variant holding the link role.
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_LINK;
        services->SetHwndProp(child, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              PROPID_ACC_ROLE, role);
    }
    services->Release();
}

void clearAnnotations(const std::vector<HWND>& children) {
    IAccPropServices* services = propertyServices();
    if (services == nullptr) {
        return;
    }
    std::array<MSAAPROPID, 3> properties{PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    for (HWND child : children) {
        // Null entries, for controls that got no window, are skipped.
        if (child == nullptr) {
            continue;
        }
        // All three properties are cleared on the client object and both arrow parts of every
        // window, whatever was set, so no record of which annotations were made is needed.
        for (DWORD part : {static_cast<DWORD>(CHILDID_SELF), UpperArrow, LowerArrow}) {
            services->ClearHwndProps(child, static_cast<DWORD>(OBJID_CLIENT), part,
                                     properties.data(), static_cast<int>(properties.size()));
        }
    }
    services->Release();
}

}  // namespace platform::win32
