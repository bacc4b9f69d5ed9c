/*
 * Handles an exploration in which several tiles are drawn and the player selects from them. It
 * replaces the request counter of its base state with a single flag: execute asks until an answer
 * has been accepted, then steps through discoveries with the inherited helper. ExecuteWithResponse
 * draws the tiles, sorts them into placed and discarded by sector number, and tops up a short
 * stack.
 */
#include "tavimore/logic/state/game/phase/action/ExploreWithManySectorsStateNode.h"

#include <string>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using request::action::ExploreWithManySectorsRequest;

ORVIK_DEFINE_CLASS(ExploreWithManySectorsStateNode,
                   "com.veltrane.logic.state.game.phase.action::ExploreWithManySectorsStateNode", ExploreStateNode)

ExploreWithManySectorsStateNode::ExploreWithManySectorsStateNode(
    std::shared_ptr<model::PlayerColor> playerColor,
    std::shared_ptr<model::speciesability::ExploreSpeciesAbility> exploreSpeciesAbility, std::string name)
    : ExploreStateNode(std::move(playerColor), std::move(exploreSpeciesAbility), std::move(name)) {}

ExploreWithManySectorsStateNode::~ExploreWithManySectorsStateNode() = default;

runtime::Value ExploreWithManySectorsStateNode::execute() {
    if (!_isExploreResolved) {
        return sendRequestToPlayerColor(std::make_shared<ExploreWithManySectorsRequest>(), _playerColor);
    }
    // The placed tile was noted by the inherited placeSector, so the base's list and counters
    // serve here unchanged.
    runtime::Value discovery = nextDiscoveryResult();
    return discovery.isNull() ? previousStateResult() : discovery;
}

runtime::Value ExploreWithManySectorsStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<ExploreWithManySectorsRequest>(request());
    if (!answer) {
        throw runtime::error::TypeError("the answer to an exploration is not an ExploreWithManySectorsRequest");
    }
    // Raised after the type check, so a wrong answer leaves the exploration open, and before the
    // return, so the next execute does not ask again.
    _isExploreResolved = true;
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    if (answer->isCanceled() && answer->hexIndex() == 0) {
        // Nothing was left to explore: no hex names a ring to draw from (the
        // centre's tile is never explored).
        runtime::Trace::line("no more sectors to explore, request cancelled");
        // An empty list in place of null lets the loop below run zero times without a special
        // case.
        _sectorsToExplore = orvik::collection::TypedList<model::board::sector::Sector>::create();
    } else {
        // Tiles are drawn for a cancelled answer as well when it names a hex; the loop then
        // discards them.
        _sectorsToExplore = gameRules->sectorsToExploreForHexIndex(
            answer->hexIndex(), RulesSupport::present(_exploreSpeciesAbility).sectorsToChoose(), gameModel);
    }
    // Holds sector numbers as untyped values, which is why the number is wrapped before the
    // lookup.
    const orvik::collection::ArrayList& selected = RulesSupport::present(answer->selectedSectorNumbers());
    for (const SectorPtr& sector : *_sectorsToExplore) {
        // If tiles 5 and 7 were drawn and the answer selects 7, tile 5 is discarded and tile 7
        // placed, in the order drawn. Cancelling overrides the selection, so both would be
        // discarded.
        if (!answer->isCanceled() && selected.contains(runtime::Value(sector->sectorNumber()))) {
            runtime::Trace::line("explored sector number: " + std::to_string(sector->sectorNumber()));
            placeSector(sector, *answer);
        } else {
            runtime::Trace::line("cancelled sector number: " + std::to_string(sector->sectorNumber()));
            gameRules->cancelExploreSector(sector, answer->hexIndex(), gameModel);
        }
    }
    reshuffleShortStack();
    return currentStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
