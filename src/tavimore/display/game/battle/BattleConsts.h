/*
 * Names the battle screens' text bundle and its keys as compile-time string views, which the
 * displays hand to the locale service when they need a text. A new key goes in twice, as a
 * constant and in KEYS. The array's size is written out: one entry too many does not compile,
 * while one too few leaves an empty view at the end.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::game::battle {

// The bundle "battle_ui" of the battle screens' texts and its keys; every
// key constant's value is its own name.
class BattleConsts {
public:
    // Static members only, so no object can be made.
    BattleConsts() = delete;

    static constexpr std::string_view BATTLE_UI_BUNDLE = "battle_ui";

    static constexpr std::string_view MORE_SHOTS_LABEL = "MORE_SHOTS_LABEL";
    // Also the text both side buttons of the battle layer start with, until a show call names
    // another key.
    static constexpr std::string_view AUTOASSIGN_BUTTON_LABEL = "AUTOASSIGN_BUTTON_LABEL";
    static constexpr std::string_view SHOOT_BUTTON_LABEL = "SHOOT_BUTTON_LABEL";
    static constexpr std::string_view SKIP_BUTTON_LABEL = "SKIP_BUTTON_LABEL";
    static constexpr std::string_view ATTACK_BUTTON_LABEL = "ATTACK_BUTTON_LABEL";
    static constexpr std::string_view RETREAT_BUTTON_LABEL = "RETREAT_BUTTON_LABEL";
    static constexpr std::string_view RETREATING_LABEL = "RETREATING_LABEL";
    // {0} a hit count.
    static constexpr std::string_view HIT_COUNT_TEMPLATE = "HIT_COUNT_TEMPLATE";
    // {0} hull (or colonies) left, {1} the total.
    static constexpr std::string_view HULL_TEMPLATE = "HULL_TEMPLATE";
    static constexpr std::string_view DEFENDER_LABEL = "DEFENDER_LABEL";
    static constexpr std::string_view ATTACKER_LABEL = "ATTACKER_LABEL";
    static constexpr std::string_view MAP_BUTTON_LABEL = "MAP_BUTTON_LABEL";
    // Instructions: {0} the player's name, {1} a ship type in the plural.
    static constexpr std::string_view ATTACK_INFO_TEMPLATE = "ATTACK_INFO_TEMPLATE";
    // The info bar's showRetreatInfoText() uses this key, with the same two arguments as the
    // attack text.
    static constexpr std::string_view CANT_ATTACK_INFO_TEMPLATE = "CANT_ATTACK_INFO_TEMPLATE";
    // For this and the next two the info bar passes only a player name; {1} is then an empty
    // string.
    static constexpr std::string_view ASSIGN_HITS_INFO_TEMPLATE = "ASSIGN_HITS_INFO_TEMPLATE";
    static constexpr std::string_view SHOOT_INFO_TEMPLATE = "SHOOT_INFO_TEMPLATE";
    static constexpr std::string_view SKIP_NO_HITS_INFO_TEMPLATE = "SKIP_NO_HITS_INFO_TEMPLATE";
    static constexpr std::string_view RETREAT_DESTINATION_LABEL = "RETREAT_DESTINATION_LABEL";
    static constexpr std::string_view BACK_TO_BATTLE_LABEL = "BACK_TO_BATTLE_LABEL";

    // The keys above, in the bundle's order.
    static constexpr std::array<std::string_view, 19> KEYS = {
        MORE_SHOTS_LABEL,
        AUTOASSIGN_BUTTON_LABEL,
        SHOOT_BUTTON_LABEL,
        SKIP_BUTTON_LABEL,
        ATTACK_BUTTON_LABEL,
        RETREAT_BUTTON_LABEL,
        RETREATING_LABEL,
        HIT_COUNT_TEMPLATE,
        HULL_TEMPLATE,
        DEFENDER_LABEL,
        ATTACKER_LABEL,
        MAP_BUTTON_LABEL,
        ATTACK_INFO_TEMPLATE,
        CANT_ATTACK_INFO_TEMPLATE,
        ASSIGN_HITS_INFO_TEMPLATE,
        SHOOT_INFO_TEMPLATE,
        SKIP_NO_HITS_INFO_TEMPLATE,
        RETREAT_DESTINATION_LABEL,
        BACK_TO_BATTLE_LABEL,
    };
};

}  // namespace tavimore::display::game::battle
