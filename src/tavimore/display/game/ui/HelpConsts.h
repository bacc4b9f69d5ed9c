/*
 * Gives the help captions' bundle name and keys as compile-time constants, so callers refer to a
 * caption by symbol and a mistyped key fails to compile. KEYS gathers the same constants for code
 * that must walk the whole set.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::game::ui {

// The bundle "help": captions of the two control help screens (the desktop
// one uses the DESKTOP_ keys, the touch one the MOBILE_ keys).
class HelpConsts {
public:
    HelpConsts() = delete;

    // Names the bundle itself and is therefore not listed in KEYS.
    static constexpr std::string_view HELP_BUNDLE = "help";

    // Each key's value repeats its own identifier. A new key needs its constant, an entry in KEYS
    // and a larger array size: with the size left too small the code does not compile, and with it
    // too large the spare entries are empty views. The views point at string literals, so they
    // stay valid for the whole run.
    static constexpr std::string_view DESKTOP_RESEARCH_TRACK_TEXT = "DESKTOP_RESEARCH_TRACK_TEXT";
    static constexpr std::string_view DESKTOP_TECHNOLOGY_TRACK_TEXT = "DESKTOP_TECHNOLOGY_TRACK_TEXT";
    static constexpr std::string_view DESKTOP_DIPLOMACY_PANEL_TEXT = "DESKTOP_DIPLOMACY_PANEL_TEXT";
    static constexpr std::string_view DESKTOP_SHIP_PANEL_TEXT = "DESKTOP_SHIP_PANEL_TEXT";
    static constexpr std::string_view DESKTOP_INFLUENCE_OVERLAY_TEXT = "DESKTOP_INFLUENCE_OVERLAY_TEXT";
    static constexpr std::string_view DESKTOP_ZOOM_TEXT = "DESKTOP_ZOOM_TEXT";
    static constexpr std::string_view DESKTOP_MOUSE_SINGLE_CLICK_TEXT = "DESKTOP_MOUSE_SINGLE_CLICK_TEXT";
    static constexpr std::string_view DESKTOP_MOUSE_DOUBLE_CLICK_TEXT = "DESKTOP_MOUSE_DOUBLE_CLICK_TEXT";
    static constexpr std::string_view DESKTOP_MOUSE_WHEEL_TEXT = "DESKTOP_MOUSE_WHEEL_TEXT";
    // Four touch keys follow the nine desktop ones, which makes the 13 of KEYS.
    static constexpr std::string_view MOBILE_SINGLE_TAP_TEXT = "MOBILE_SINGLE_TAP_TEXT";
    static constexpr std::string_view MOBILE_DOUBLE_TAP_TEXT = "MOBILE_DOUBLE_TAP_TEXT";
    static constexpr std::string_view MOBILE_DRAG_TEXT = "MOBILE_DRAG_TEXT";
    static constexpr std::string_view MOBILE_PINCH_TEXT = "MOBILE_PINCH_TEXT";

    // Every key of the bundle, in its order.
    static constexpr std::array<std::string_view, 13> KEYS = {
        DESKTOP_RESEARCH_TRACK_TEXT,
        DESKTOP_TECHNOLOGY_TRACK_TEXT,
        DESKTOP_DIPLOMACY_PANEL_TEXT,
        DESKTOP_SHIP_PANEL_TEXT,
        DESKTOP_INFLUENCE_OVERLAY_TEXT,
        DESKTOP_ZOOM_TEXT,
        DESKTOP_MOUSE_SINGLE_CLICK_TEXT,
        DESKTOP_MOUSE_DOUBLE_CLICK_TEXT,
        DESKTOP_MOUSE_WHEEL_TEXT,
        MOBILE_SINGLE_TAP_TEXT,
        MOBILE_DOUBLE_TAP_TEXT,
        MOBILE_DRAG_TEXT,
        MOBILE_PINCH_TEXT,
    };
};

}  // namespace tavimore::display::game::ui
