#pragma once

namespace tavimore::logic::player::human::plugin {
class HumanPlayerPluginNode;
}

namespace tavimore::logic::player::human::plugin::combat {

// The battle layer's map button, shared by the battle plugins: the person
// looks at the board and comes back to the battle from the action bar.
struct BattleMapView {
    static constexpr const char* BACK_TO_BATTLE_TEXT = "BACK_TO_BATTLE_TEXT";

    // Without animation: the bar reads "BACK_TO_BATTLE_TEXT" with a back
    // control alone, the battle layer is hidden and the board's overlay
    // taken away; the bar comes back.
    static void showBoard(HumanPlayerPluginNode& plugin);
    // The battle layer fades back in while the bar hides and stays hidden.
    static void showBattle(HumanPlayerPluginNode& plugin);
};

}  // namespace tavimore::logic::player::human::plugin::combat
