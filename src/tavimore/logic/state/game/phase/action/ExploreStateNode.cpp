/*
 * Asks for explorations one at a time, then resolves the discoveries they brought. Execute is
 * entered repeatedly and moves forward by counters: it sends requests until the ability's limit is
 * reached, then pushes one discovery state per entry until none is left. In between,
 * executeWithResponse draws a tile for the answered hex, places or discards it, and tops up a
 * short stack. The list of won sectors and its counters link the two halves, and a derived state
 * can reuse the helpers.
 */
#include "tavimore/logic/state/game/phase/action/ExploreStateNode.h"

#include <string>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/state/game/phase/action/ResolveDiscoveryStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using model::board::sector::Sector;
using quandrel::core::Node;
using request::action::ExploreRequest;

ORVIK_DEFINE_CLASS(ExploreStateNode, "com.veltrane.logic.state.game.phase.action::ExploreStateNode", AbstractStateNode)

ExploreStateNode::ExploreStateNode(std::shared_ptr<model::PlayerColor> playerColor,
                                   std::shared_ptr<model::speciesability::ExploreSpeciesAbility> exploreSpeciesAbility,
                                   std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(playerColor)),
      _exploreSpeciesAbility(std::move(exploreSpeciesAbility)) {}

ExploreStateNode::~ExploreStateNode() = default;

runtime::Value ExploreStateNode::execute() {
    // Counts requests sent, not tiles placed, so a cancelled exploration uses one up too. With a
    // limit of 2, the first two entries ask, and the third goes on to discoveries or leaves.
    if (_currentProcessedRequest < RulesSupport::present(_exploreSpeciesAbility).hexesToChoose()) {
        ++_currentProcessedRequest;
        return sendRequestToPlayerColor(std::make_shared<ExploreRequest>(), _playerColor);
    }
    runtime::Value discovery = nextDiscoveryResult();
    // Null means that no discovery was pushed, so the action is over.
    return discovery.isNull() ? previousStateResult() : discovery;
}

runtime::Value ExploreStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<ExploreRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to an exploration is not an ExploreRequest");
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    if (answer->isCanceled()) {
        // A cancelled answer that names a hex still draws that hex's tile and discards it. Hex
        // index 0 stands for no hex, so nothing is drawn.
        if (answer->hexIndex() != 0) {
            SectorPtr sector = gameRules->sectorToExploreForHexIndex(answer->hexIndex(), gameModel);
            runtime::Trace::line("cancelled sector number: " + std::to_string(sector->sectorNumber()));
            gameRules->cancelExploreSector(sector, answer->hexIndex(), gameModel);
        } else {
            runtime::Trace::line("no more sectors to explore, request cancelled");
        }
    } else {
        SectorPtr sector = gameRules->sectorToExploreForHexIndex(answer->hexIndex(), gameModel);
        runtime::Trace::line("explored sector number: " + std::to_string(sector->sectorNumber()));
        placeSector(sector, *answer);
    }
    // Done after the tile has been dealt with and before the next request, so a tile discarded
    // just now can be part of the shuffle.
    reshuffleShortStack();
    return currentStateResult();
}

// The order matters: the tile must be on the board before the disc goes on it, and the discovery
// check looks at the hex after both. A tile placed without taking control ends here and notes no
// discovery.
void ExploreStateNode::placeSector(const SectorPtr& sector, const ExploreRequest& answer) {
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    gameRules->exploreSector(sector, answer.hexIndex(), answer.hexDirection(), gameModel);
    if (!answer.isTakeControl()) return;
    gameRules->influenceSector(answer.hexIndex(), _playerColor, gameModel);
    // Discoveries are resolved only after the last exploration of the action.
    auto hex = RulesSupport::present(gameModel->boardModel()).hexModelForIndex(answer.hexIndex());
    if (gameRules->canPlayerDiscover(_playerColor, hex, gameModel)) {
        // The list is made on the first win, and the counter grows with it, so the count matches
        // the list's size.
        if (!_sectorsWithDiscovery) _sectorsWithDiscovery = orvik::collection::TypedList<Sector>::create();
        ++_discoveriesCount;
        _sectorsWithDiscovery->add(sector);
    }
}

// With two won sectors, the first call raises the number to 1 and takes position 0, the second
// raises it to 2 and takes position 1, and the third returns null. When nothing was won, the check
// returns before the list, which may still be null, is touched.
runtime::Value ExploreStateNode::nextDiscoveryResult() {
    if (_currentDiscoveryNumber >= _discoveriesCount) return runtime::Value(nullptr);
    ++_currentDiscoveryNumber;
    const SectorPtr& sector = RulesSupport::present(_sectorsWithDiscovery).at(_sectorsWithDiscoveryIterator++);
    return pushStateResult(Node::create<ResolveDiscoveryStateNode>(_playerColor, sector));
}

void ExploreStateNode::reshuffleShortStack() {
    auto gameModel = requireGameModel();
    using Tiles = orvik::collection::TypedListPtr<Sector>;
    // Pointers to the model's own lists, so that the changes below reach the model. The order of
    // the rows decides which ring is served first.
    const std::pair<const Tiles*, const Tiles*> rings[] = {
        {&gameModel->innerSectors(), &gameModel->discardInnerSectors()},
        {&gameModel->middleSectors(), &gameModel->discardMiddleSectors()},
        {&gameModel->outerSectors(), &gameModel->discardOuterSectors()},
    };
    for (const auto& [stackList, pileList] : rings) {
        auto& stack = RulesSupport::present(*stackList);
        auto& pile = RulesSupport::present(*pileList);
        // A short stack with an empty pile does not end the search; the next ring is tried.
        if (stack.size() >= 2 || pile.isEmpty()) continue;
        // The pile alone is shuffled and then appended, so a tile left in the stack keeps its
        // place. A stack of 1 with a pile of 3 becomes a stack of 4 and an empty pile.
        orvik::collection::CollectionUtil::shuffle(pile, &requireRandom());
        stack.addAll(pile);
        pile.clear();
        return;
    }
}

}  // namespace tavimore::logic::state::game::phase::action
