/*
 * Gives each player an upkeep state, one per run, by walking a private copy of the play order. The
 * copy and the position in it last between runs, and the phase ends once the position reaches the
 * size of the copy.
 */
#include "tavimore/logic/state/game/phase/MainUpkeepPhaseStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/UpkeepPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::state::game::phase {

using orvik::collection::TypedList;

ORVIK_DEFINE_CLASS(MainUpkeepPhaseStateNode, "com.veltrane.logic.state.game.phase::MainUpkeepPhaseStateNode",
                   AbstractStateNode)

MainUpkeepPhaseStateNode::MainUpkeepPhaseStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

MainUpkeepPhaseStateNode::~MainUpkeepPhaseStateNode() = default;

runtime::Value MainUpkeepPhaseStateNode::execute() {
    auto gameModel = requireGameModel();
    // A null list marks the first run. Walking the live order by position would go wrong if it
    // shrank: with A, B, C and A removed after its upkeep, position 1 would be C and B would be
    // missed.
    if (!_upkeepOrder) {
        _upkeepOrder = TypedList<model::PlayerColor>::create();
        for (const auto& color : RulesSupport::present(gameModel->playerOrder())) _upkeepOrder->add(color);
        _upkeepOrderIterator = 0;
    }
    if (_upkeepOrderIterator >= _upkeepOrder->size()) return previousStateResult();
    // The position moves on before the push, so the next run takes the next player.
    const auto& color = _upkeepOrder->at(_upkeepOrderIterator++);
    gameModel->setCurrentPlayerColor(color);
    return pushStateResult(quandrel::core::Node::create<UpkeepPhaseStateNode>(color));
}

}  // namespace tavimore::logic::state::game::phase
