/*
 * Runs one player's clean-up in a single pass and pushes a second state only if cubes are left
 * over. The leftovers of the different resource types are summed into one number, so the player is
 * asked once, not once per type. When that pushed state is over and this node runs again, the flag
 * sends control straight back.
 */
#include "tavimore/logic/state/game/phase/CleanupPhaseStateNode.h"

#include <algorithm>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/CleanupPopulationStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::state::game::phase {

using model::ModelUtil;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(CleanupPhaseStateNode, "com.veltrane.logic.state.game.phase::CleanupPhaseStateNode",
                   AbstractStateNode)

CleanupPhaseStateNode::CleanupPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)) {}

CleanupPhaseStateNode::~CleanupPhaseStateNode() = default;

runtime::Value CleanupPhaseStateNode::execute() {
    if (_graveyardsProcessed) return previousStateResult();
    _graveyardsProcessed = true;
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    rules->refreshColonistShips(_playerColor, gameModel);
    rules->refreshActionsWithInfluence(_playerColor, gameModel);

    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    auto& population = RulesSupport::present(player->populationTrack());
    int32_t overflow = 0;
    for (const auto& resourceType : model::ResourceType::all()) {
        int32_t graveyard = player->graveyardsResourcesForType(*resourceType);
        if (graveyard <= 0) continue;
        int32_t index = population.incomeIndexForResourceType(resourceType);
        // Index 2 with 5 cubes gives fits 2, a new index of 0 and 3 cubes over. Index -1 with 5
        // cubes gives fits 0 and 5 over; without the max, fits would be -1, which would raise the
        // index and count 6 cubes over.
        int32_t fits = std::min(graveyard, std::max(0, index));
        population.setIncomeIndex(resourceType, index - fits);
        overflow = ModelUtil::addInt(overflow, int64_t(graveyard) - fits);
        // Emptied even when some cubes did not fit, because from here on the overflow count alone
        // carries them.
        player->setGraveyardsResources(0, *resourceType);
    }
    if (overflow > 0) return pushStateResult(Node::create<CleanupPopulationStateNode>(_playerColor, overflow, 0));
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase
