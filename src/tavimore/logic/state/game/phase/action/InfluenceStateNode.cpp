/*
 * Carries out an influence action: the player names sectors to leave and sectors to take in one
 * answer. ExecuteWithResponse applies the removals, then the additions, noting sectors that bring
 * a discovery, and pushes a cleanup state if population is left to place. Execute is entered again
 * after that and steps through the discoveries one by one. When they are done, it adds colony
 * ships to the player and returns to the previous state.
 */
#include "tavimore/logic/state/game/phase/action/InfluenceStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/state/game/phase/CleanupPopulationStateNode.h"
#include "tavimore/logic/state/game/phase/action/ResolveDiscoveryStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using model::ModelUtil;
using model::board::sector::Sector;
using quandrel::core::Node;
using request::action::InfluenceRequest;

ORVIK_DEFINE_CLASS(InfluenceStateNode, "com.veltrane.logic.state.game.phase.action::InfluenceStateNode",
                   AbstractStateNode)

InfluenceStateNode::InfluenceStateNode(
    std::shared_ptr<model::PlayerColor> playerColor,
    std::shared_ptr<model::speciesability::InfluenceSpeciesAbility> influenceSpeciesAbility, std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(playerColor)),
      _influenceSpeciesAbility(std::move(influenceSpeciesAbility)) {}

InfluenceStateNode::~InfluenceStateNode() = default;

runtime::Value InfluenceStateNode::execute() {
    // Raised by the first accepted answer, so this request is sent once and later entries go on to
    // the steps below.
    if (!_isPopulationPlacesResolved) {
        return sendRequestToPlayerColor(std::make_shared<InfluenceRequest>(), _playerColor);
    }
    // One discovery is pushed per entry. The number counts those begun and the iterator gives the
    // position from 0, so the first push sets the number to 1 and reads position 0.
    if (_currentDiscoveryNumber < _discoveriesCount) {
        ++_currentDiscoveryNumber;
        const auto& sector = RulesSupport::present(_sectorsWithDiscovery).at(_sectorsWithDiscoveryIterator++);
        return pushStateResult(Node::create<ResolveDiscoveryStateNode>(_playerColor, sector));
    }
    auto player = RulesSupport::playerModelFor(_playerColor, *requireGameModel());
    // Reached once, after the last discovery, because the state is left right after it. The ships
    // are added to those still at hand, even when the answer named no sectors.
    player->setCurrentColonyShips(player->currentColonyShips() + STANDARD_COLONY_SHIPS_TO_REFRESH_BY_INFLUENCE);
    return previousStateResult();
}

runtime::Value InfluenceStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<InfluenceRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to an influence action is not an InfluenceRequest");
    // Set before a cleanup state can be pushed; otherwise the entry after it would ask for
    // influence again.
    _isPopulationPlacesResolved = true;
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    int32_t placesToResolve = 0;
    int32_t orbitalsToResolve = 0;
    if (const auto& removals = answer->hexIndexesToRemove()) {
        for (int32_t i = 0; i < removals->size(); ++i) {
            // Filled in by the rules call as output arguments and reset for each sector. Removals
            // that leave 2 places and 1 orbital, then 1 place and 0 orbitals, add up to 3 and 1.
            int32_t places = 0;
            int32_t orbitals = 0;
            gameRules->removeInfluenceSector(ModelUtil::intAt(*removals, i), places, orbitals, _playerColor, gameModel);
            placesToResolve += places;
            orbitalsToResolve += orbitals;
        }
    }
    // Additions come after the removals, so they are applied to a model in which the named sectors
    // have already been given up.
    if (const auto& additions = answer->hexIndexesToAdd()) {
        const auto& board = RulesSupport::present(gameModel->boardModel());
        for (int32_t i = 0; i < additions->size(); ++i) {
            int32_t hexIndex = ModelUtil::intAt(*additions, i);
            gameRules->influenceSector(hexIndex, _playerColor, gameModel);
            // Looked up after influencing, so the discovery check sees the hex as the new disc
            // leaves it.
            auto hex = board.hexModelForIndex(hexIndex);
            if (!gameRules->canPlayerDiscover(_playerColor, hex, gameModel)) continue;
            // The counters start with the list, so the count equals its size and the iterator in
            // execute stays within it.
            if (!_sectorsWithDiscovery) {
                _sectorsWithDiscovery = orvik::collection::TypedList<Sector>::create();
                _discoveriesCount = 0;
                _currentDiscoveryNumber = 0;
            }
            _sectorsWithDiscovery->add(RulesSupport::present(hex).sector());
            ++_discoveriesCount;
        }
    }
    // The player places the cubes that did not go home by themselves before any discovery.
    if (placesToResolve > 0 || orbitalsToResolve > 0) {
        // One state receives the totals for the whole answer, not one per sector. Its return leads
        // to execute, which then starts on the discoveries.
        return pushStateResult(
            Node::create<CleanupPopulationStateNode>(_playerColor, placesToResolve, orbitalsToResolve));
    }
    // With nothing to clean up, staying in this state takes execute straight to the discoveries or
    // the colony ships.
    return currentStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
