/*
 * Switches the screen between the battle layer and the board while a battle plugin stays in
 * charge. Both directions give the action bar a callback that changes the displays while the bar
 * is hidden. The callbacks hold weak references, so a pending switch keeps no controller alive.
 */
#include "tavimore/logic/player/human/plugin/combat/BattleMapView.h"

#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace tavimore::logic::player::human::plugin::combat {

namespace controllers = display::navigation::screens::game::controllers;

void BattleMapView::showBoard(HumanPlayerPluginNode& plugin) {
    auto bar = plugin.actionBarController();
    // The controllers are looked up again when the bar is hidden: one that
    // left the tree meanwhile is a null reference then, not a dangling one.
    std::weak_ptr<controllers::IActionBarController> weakBar = bar;
    std::weak_ptr<controllers::IBattleController> battle = plugin.battleController();
    std::weak_ptr<controllers::BoardControllerNode> board = plugin.boardController();
    // The first argument turns animation on or off and the last says whether the bar comes back:
    // here no animation and a returning bar, in showBattle the reverse.
    RulesSupport::present(bar).callWhileHidden(
        false,
        [weakBar, battle, board] {
            auto& hiddenBar = RulesSupport::present(weakBar.lock());
            hiddenBar.updateBasicInfoAction(BACK_TO_BATTLE_TEXT);
            hiddenBar.appendControls(false, false, true);
            // Back is the one control added and enabled, since leaving the board view is all the
            // bar offers here.
            hiddenBar.setControlsEnabled(false, false, true);
            RulesSupport::present(battle.lock()).hideBattleDisplay(true);
            RulesSupport::present(board.lock()).hideOverlay(false);
        },
        true);
}

void BattleMapView::showBattle(HumanPlayerPluginNode& plugin) {
    std::weak_ptr<controllers::IBattleController> battle = plugin.battleController();
    // The bar stays hidden afterwards because the battle layer has its own buttons.
    RulesSupport::present(plugin.actionBarController())
        .callWhileHidden(
            true, [battle] { RulesSupport::present(battle.lock()).showBattleDisplay(true); }, false);
}

}  // namespace tavimore::logic::player::human::plugin::combat
