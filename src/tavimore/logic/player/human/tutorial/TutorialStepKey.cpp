/*
 * Reads a seat's position in the tutorial straight from the live model, so nothing has to be
 * stored or advanced.
 */
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::human::tutorial {

TutorialStepKey TutorialStepKey::current(const TavimorePlayerPluginNode& plugin) {
    const auto& live = RulesSupport::present(plugin.gameModel());
    const auto& player = RulesSupport::present(plugin.playerModel());
    // The count is the size of the action history: in round 1 with three entries the key is (1,
    // 3).
    return TutorialStepKey{live.currentRound(), RulesSupport::present(player.actionHistory()).size()};
}

std::string TutorialStepKey::toString() const {
    return "(" + std::to_string(round) + ", " + std::to_string(actionCount) + ")";
}

}  // namespace tavimore::logic::player::human::tutorial
