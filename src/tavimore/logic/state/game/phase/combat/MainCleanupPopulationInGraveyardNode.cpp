/*
 * Walks the play order once and pushes a choice state for each colour that has cubes waiting, then
 * returns to the state before. Between steps it keeps just a position, while the order is read
 * again from the game model; if that order changed during the walk, a colour could be skipped or
 * asked twice.
 */
#include "tavimore/logic/state/game/phase/combat/MainCleanupPopulationInGraveyardNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/combat/CleanupPopulationInGraveyardStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::combat {

ORVIK_DEFINE_CLASS(MainCleanupPopulationInGraveyardNode,
                   "com.veltrane.logic.state.game.phase.combat::MainCleanupPopulationInGraveyardNode",
                   AbstractStateNode)

MainCleanupPopulationInGraveyardNode::MainCleanupPopulationInGraveyardNode(std::string name)
    : AbstractStateNode(std::move(name)) {}

MainCleanupPopulationInGraveyardNode::~MainCleanupPopulationInGraveyardNode() = default;

runtime::Value MainCleanupPopulationInGraveyardNode::execute() {
    auto gameModel = requireGameModel();
    const auto& order = RulesSupport::present(gameModel->playerOrder());
    if (_playerOrderIterator >= order.size()) return previousStateResult();
    // The position moves on before the push, so the return from the choice state goes on with the
    // next colour.
    const auto& color = order.at(_playerOrderIterator++);
    auto player = RulesSupport::playerModelFor(color, *gameModel);
    int32_t population = player->populationPlacesToResolveForGraveyard();
    int32_t orbitals = player->orbitalsToResolveForGraveyard();
    // One kind of cube is enough: counts of 0 and 1 push the choice, 0 and 0 go on without asking.
    if (population <= 0 && orbitals <= 0) return currentStateResult();
    return pushStateResult(
        quandrel::core::Node::create<CleanupPopulationInGraveyardStateNode>(color, population, orbitals));
}

}  // namespace tavimore::logic::state::game::phase::combat
