/*
 * Turns a seat's state into withdrawal requests by way of the influence strategy picked for its
 * species and profile.
 */
#include "tavimore/logic/player/aiplayer/aidecision/BankruptcyAIDecision.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/AIStrategyFactory.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIInfluenceStrategy.h"
#include "tavimore/logic/player/aiplayer/aihelper/AIConfig.h"

namespace tavimore::logic::player::aiplayer::aidecision {

// The registered name is a literal, so renaming the C++ class or namespace does not change it.
ORVIK_DEFINE_CLASS(BankruptcyAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::BankruptcyAIDecision",
                   AIDecision)

void BankruptcyAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) {
    // The base step runs before this class appends its own requests.
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    auto strategy = aistrategy::AIStrategyFactory().aiInfluenceStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    // The strategy takes the shared pointer itself, not the reference unwrapped above for the
    // factory lookup.
    appendComputed(strategy->bankruptcyRequests(playerModel));
}

}  // namespace tavimore::logic::player::aiplayer::aidecision
