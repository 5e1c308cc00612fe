#include "platform/qt/title_bar_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/layout.h"

namespace platform::qt {

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode,
// status.
constexpr std::uint32_t HintsFunctions = 1U << 0U;
constexpr std::uint32_t HintsDecorations = 1U << 1U;
constexpr std::uint32_t FunctionMove = 1U << 2U;
constexpr std::uint32_t FunctionMinimize = 1U << 3U;
constexpr std::uint32_t FunctionMaximize = 1U << 4U;
constexpr std::uint32_t FunctionClose = 1U << 5U;
constexpr std::uint32_t DecorBorder = 1U << 1U;
constexpr std::uint32_t DecorTitle = 1U << 3U;
constexpr std::uint32_t DecorMenu = 1U << 4U;
constexpr std::uint32_t DecorMinimize = 1U << 5U;
constexpr std::uint32_t DecorMaximize = 1U << 6U;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb replies are malloc'd
};

}  // namespace

void setTitleBarHints(QWidget& window, const FormLayout& layout) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    // Every form has a title bar to show its caption and to be dragged by;
    // without a control box it asks for no buttons and no system menu.
    std::uint32_t functions = FunctionMove;
    std::uint32_t decorations = DecorBorder | DecorTitle;
    if (layout.controlBox) {
        functions |= FunctionClose;
        decorations |= DecorMenu;
        if (layout.minButton) {
            functions |= FunctionMinimize;
            decorations |= DecorMinimize;
        }
        if (layout.maxButton) {
            functions |= FunctionMaximize;
            decorations |= DecorMaximize;
        }
    }
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, functions,
                                             decorations, 0, 0};
    xcb_connection_t* connection = x11->connection();
    constexpr std::string_view Name = "_MOTIF_WM_HINTS";
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, Name.size(), Name.data()), nullptr));
    if (!atom) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
}

}  // namespace platform::qt
