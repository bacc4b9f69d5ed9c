/*
 * Settles who controls sectors after the battles. The first execute works out which colours may
 * take which hexes and removes the influence of the present owners. It then asks the colours one
 * at a time in play order, and executeWithResponse applies each answer and queues the discoveries
 * it opens. Control returns to execute, which resolves those discoveries one by one before it asks
 * the next colour. The current colour is shared by both methods and must stay the same until its
 * discoveries are done.
 */
#include "tavimore/logic/state/game/phase/combat/TakeControlStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/state/game/phase/action/ResolveDiscoveryStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::combat {

using model::ModelUtil;
using model::board::HexModel;
using model::board::sector::Sector;
using model::PlayerColor;
using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::collection::TypedMap;
using quandrel::core::Node;
using request::combat::TakeControlRequest;

ORVIK_DEFINE_CLASS(TakeControlStateNode, "com.veltrane.logic.state.game.phase.combat::TakeControlStateNode",
                   AbstractStateNode)

TakeControlStateNode::TakeControlStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

TakeControlStateNode::~TakeControlStateNode() = default;

runtime::Value TakeControlStateNode::execute() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    // Runs once, although execute is entered again after each answer and discovery; a second pass
    // would restart the order and remove influence just placed.
    if (!_isRemoveInfluenceResolved) {
        _isRemoveInfluenceResolved = true;
        auto hexes = rules->hexesToTakeControl(gameModel);
        _playerColorsWithHexModelsToTakeControl = hexes ? playerColorWithHexModelsToTakeControl(*hexes) : nullptr;
        _playerColorsWithHexModelsOrder = playerColorWithHexModelsOrder(_playerColorsWithHexModelsToTakeControl);
        _playerColorsWithHexModelsOrderIterator = 0;
        // Goes over the full list, not the map: a hex without ships has no colour to take it, yet
        // its owner still loses it here.
        if (hexes) {
            for (const auto& hex : *hexes) {
                const auto& owner = RulesSupport::present(RulesSupport::present(hex).sector()).ownerColor();
                if (!owner) continue;
                // Such a sector has no cube left: the counts are not needed.
                int32_t places = 0;
                int32_t orbitals = 0;
                rules->removeInfluenceSector(hex->idx(), places, orbitals, owner, gameModel);
            }
        }
    }
    // Comes before the next request because the discoveries belong to the current colour. With two
    // queued, the number goes from 0 to 1 to 2, pushing one state each time, and at 2 the next
    // colour's turn comes.
    if (_sectorsWithDiscovery && _currentDiscoveryNumber < _discoveriesCount) {
        auto sector = _sectorsWithDiscovery->at(_currentDiscoveryNumber++);
        return pushStateResult(
            Node::create<action::ResolveDiscoveryStateNode>(_currentPlayerColorWithHexModelsToTakeControl, sector));
    }
    if (!_isTakeControlResolved) {
        // Dropping the finished list makes checkDiscoveryOnSector start a new one, with its
        // counters at 0, for the next colour.
        _sectorsWithDiscovery = nullptr;
        while (_playerColorsWithHexModelsOrder &&
               _playerColorsWithHexModelsOrderIterator < _playerColorsWithHexModelsOrder->size()) {
            const auto& color = _playerColorsWithHexModelsOrder->at(_playerColorsWithHexModelsOrderIterator++);
            auto player = RulesSupport::playerModelFor(color, *gameModel);
            const auto& track = RulesSupport::present(player->influenceTrack());
            // A colour at the end of its influence track is passed over without a request: with a
            // maximum of 5, index 5 is skipped and index 4 is asked.
            if (track.influenceIndex() >= track.influenceMaxIndex()) continue;
            _currentPlayerColorWithHexModelsToTakeControl = color;
            gameModel->setCurrentPlayerColor(color);
            // The list is there, since a colour enters the order just when the map has an entry
            // for it.
            auto request = std::make_shared<TakeControlRequest>(_playerColorsWithHexModelsToTakeControl->valueFor(color));
            return sendRequestToPlayerColor(std::move(request), color);
        }
        // Reached when no colour is left to ask, or at once when there was no order at all.
        _isTakeControlResolved = true;
    }
    return previousStateResult();
}

runtime::Value TakeControlStateNode::executeWithResponse() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto answer = std::dynamic_pointer_cast<TakeControlRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to a take-over is not a TakeControlRequest");
    // An answer without a list takes no sector, and play goes on with the next colour.
    if (const auto& additions = answer->hexIndexesToAdd()) {
        const auto& board = RulesSupport::present(gameModel->boardModel());
        for (int32_t i = 0; i < additions->size(); ++i) {
            int32_t hexIndex = ModelUtil::intAt(*additions, i);
            rules->takeControlSector(hexIndex, _currentPlayerColorWithHexModelsToTakeControl, gameModel);
            // Checked after the take-over, so the rules judge the sector with its new control in
            // place.
            checkDiscoveryOnSector(RulesSupport::present(board.hexModelForIndex(hexIndex)).sector());
        }
    }
    return currentStateResult();
}

// Groups the hexes by the colour that may take them, as lists of hex indexes in the order given:
// hexes 4 and 9 for one colour give it the list 4, 9. No hexes at all give null, which leads to a
// null order and no requests.
auto TakeControlStateNode::playerColorWithHexModelsToTakeControl(const TypedList<HexModel>& hexModels)
    -> HexesByColorPtr {
    if (hexModels.size() == 0) return nullptr;
    auto map = TypedMap<PlayerColorPtr, orvik::collection::ArrayListPtr>::create();
    for (const auto& hex : hexModels) {
        const auto& hexModel = RulesSupport::present(hex);
        auto colors = RulesSupport::present(hexModel.sector()).playersColorsWithAnyShips();
        if (!colors || colors->size() == 0) continue;
        PlayerColorPtr color = colors->at(0);
        // Ancients standing with one other colour do not keep it from taking the sector: both
        // ancients, red and red, ancients give red. Ancients alone stay as the key.
        if (colors->size() == 2 && color == PlayerColor::Ancient()) color = colors->at(1);
        auto list = map->valueFor(color);
        if (!list) {
            list = ArrayList::create();
            map->set(color, list);
        }
        list->add(runtime::Value(hexModel.idx()));
    }
    return map;
}

// Filters the play order down to the colours with hexes. A key that is not in the play order is
// thus never asked, and the result is null rather than empty when no colour remains.
auto TakeControlStateNode::playerColorWithHexModelsOrder(const HexesByColorPtr& hexesByColor)
    -> TypedListPtr<PlayerColor> {
    if (!hexesByColor) return nullptr;
    TypedListPtr<PlayerColor> order;
    for (const auto& color : RulesSupport::present(requireGameModel()->playerOrder())) {
        if (!hexesByColor->valueFor(color)) continue;
        if (!order) order = TypedList<PlayerColor>::create();
        order->add(color);
    }
    return order;
}

void TakeControlStateNode::checkDiscoveryOnSector(const std::shared_ptr<Sector>& sector) {
    auto gameModel = requireGameModel();
    const auto& board = RulesSupport::present(gameModel->boardModel());
    auto hex = board.hexModelForSectorNumber(RulesSupport::present(sector).sectorNumber());
    if (!requireGameRules()->canPlayerDiscover(_currentPlayerColorWithHexModelsToTakeControl, hex, gameModel)) return;
    // The first discovery of an answer opens the list and resets both counters; later ones in the
    // same answer add to it, so count and list size stay equal.
    if (!_sectorsWithDiscovery) {
        _sectorsWithDiscovery = TypedList<Sector>::create();
        _discoveriesCount = 0;
        _currentDiscoveryNumber = 0;
    }
    _sectorsWithDiscovery->add(sector);
    ++_discoveriesCount;
}

}  // namespace tavimore::logic::state::game::phase::combat
