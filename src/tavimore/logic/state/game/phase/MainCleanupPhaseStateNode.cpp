/*
 * Refills the research track and then walks the play order, one player per run. The iterator is
 * kept between runs, so each time a pushed player state is over the walk goes on where it stopped.
 */
#include "tavimore/logic/state/game/phase/MainCleanupPhaseStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/CleanupPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::state::game::phase {

using quandrel::core::Node;

ORVIK_DEFINE_CLASS(MainCleanupPhaseStateNode, "com.veltrane.logic.state.game.phase::MainCleanupPhaseStateNode",
                   AbstractStateNode)

MainCleanupPhaseStateNode::MainCleanupPhaseStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

MainCleanupPhaseStateNode::~MainCleanupPhaseStateNode() = default;

runtime::Value MainCleanupPhaseStateNode::execute() {
    auto gameModel = requireGameModel();
    // The flag guards the iterator as well as the refill: a second pass through this block would
    // start the walk again from the first player.
    if (!_technologiesRefreshed) {
        _technologiesRefreshed = true;
        auto rules = requireGameRules();
        rules->refreshResearchTrack(rules->countOfNewTechnologiesForCleanupPhase(gameModel), gameModel);
        _playOrderIterator = RulesSupport::present(gameModel->playerOrder()).iterator();
    }
    // An empty play order ends the phase in the first run, after the refill.
    if (!_playOrderIterator->hasNext()) return previousStateResult();
    auto color = _playOrderIterator->next().cast<model::PlayerColor>();
    gameModel->setCurrentPlayerColor(color);
    return pushStateResult(Node::create<CleanupPhaseStateNode>(color));
}

}  // namespace tavimore::logic::state::game::phase
