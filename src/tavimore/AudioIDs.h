#pragma once

#include <string_view>

namespace tavimore {

// The names of every sound the application plays: each is a file name,
// without extension, of "music/default" (the three themes) or
// "sound/default" (the effects), registered under that name at start-up.
// Two pairs share a sound ("click", "neutron_bombs").
class AudioIDs {
public:
    AudioIDs() = delete;

    static constexpr std::string_view MENU_THEME_MUSIC_ID = "menutheme";
    static constexpr std::string_view PLAY_THEME_MUSIC_ID = "playtheme";
    static constexpr std::string_view COMBAT_THEME_MUSIC_ID = "combattheme";
    static constexpr std::string_view POPUP_SHOW_HIDE_SFX_ID = "popup";
    static constexpr std::string_view PANEL_SHOW_HIDE_SFX_ID = "panel";
    static constexpr std::string_view DROP_SFX_ID = "click";
    static constexpr std::string_view BUTTON_CLICK_SFX_ID = "click";
    static constexpr std::string_view SHIP_MOVE_SFX_ID = "ship_move";
    static constexpr std::string_view BATTLE_EXPLOSION_SFX_ID = "neutron_bombs";
    static constexpr std::string_view BATTLE_SHOT_ION_CANNON_SFX_ID = "ion_cannon";
    static constexpr std::string_view BATTLE_SHOT_PLASMA_CANNON_SFX_ID = "plasma_cannon";
    // Spelled with one t: the sound file is named so.
    static constexpr std::string_view BATTLE_SHOT_ANTIMATTER_CANNON_SFX_ID = "antimater_cannon";
    static constexpr std::string_view BATTLE_SHOT_MISSILES_SFX_ID = "rocket";
    static constexpr std::string_view BATTLE_HIT_SFX_ID = "ship_hit";
    static constexpr std::string_view BATTLE_NEUTRON_BOMBS_SFX_ID = "neutron_bombs";
};

}  // namespace tavimore
