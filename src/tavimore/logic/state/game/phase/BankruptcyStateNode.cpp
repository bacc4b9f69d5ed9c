/*
 * Lets a bankrupt player give up sectors and then applies the answer to the board and to the
 * player's two tracks. The first execute sends the request; executeWithResponse changes the model
 * and hands control back to the state before. The processed flag joins the two, so a later execute
 * leaves at once instead of asking again.
 */
#include "tavimore/logic/state/game/phase/BankruptcyStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::state::game::phase {

using model::ModelUtil;
using request::upkeep::BankruptcyRequest;

ORVIK_DEFINE_CLASS(BankruptcyStateNode, "com.veltrane.logic.state.game.phase::BankruptcyStateNode", AbstractStateNode)

BankruptcyStateNode::BankruptcyStateNode(std::shared_ptr<model::PlayerColor> playerColor,
                                         int32_t influencesToRemove, std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(playerColor)),
      _influencesToRemove(influencesToRemove) {}

BankruptcyStateNode::~BankruptcyStateNode() = default;

runtime::Value BankruptcyStateNode::execute() {
    if (_isProcessed) return previousStateResult();
    return sendRequestToPlayerColor(std::make_shared<BankruptcyRequest>(), _playerColor);
}

runtime::Value BankruptcyStateNode::executeWithResponse() {
    // Set before the answer is looked at, so the state counts as done even when the answer is of
    // another type; in that case nothing in the model changes.
    _isProcessed = true;
    auto answer = std::dynamic_pointer_cast<BankruptcyRequest>(request());
    if (!answer) return previousStateResult();
    auto gameModel = requireGameModel();
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    auto& influence = RulesSupport::present(player->influenceTrack());
    const auto& board = RulesSupport::present(gameModel->boardModel());
    if (const auto& removals = answer->hexIndexesToRemove()) {
        for (int32_t i = 0; i < removals->size(); ++i) {
            auto hex = board.hexModelForIndex(ModelUtil::intAt(*removals, i));
            auto& sector = RulesSupport::present(RulesSupport::present(hex).sector());
            for (const auto& planet : RulesSupport::present(sector.planets())) {
                // Freeing a place does not touch the income tracks; those move only through the
                // answer's population targets further down. A null place is skipped.
                for (const auto& place : RulesSupport::present(RulesSupport::present(planet).populationPlaces())) {
                    if (place) place->setIsOccupied(false);
                }
            }
            sector.setOwnerColor(nullptr);
            // One step down for each listed hex, read afresh each time round: three hexes from
            // index 5 leave it at 2.
            influence.setInfluenceIndex(influence.influenceIndex() - 1);
        }
    }
    if (const auto& targets = answer->populationTargets()) {
        auto& population = RulesSupport::present(player->populationTrack());
        targets->forEach([&](const std::shared_ptr<model::ResourceType>& type, const int32_t& count) {
            // The count is widened to 64 bits before the minus sign, as negating the lowest int32
            // value in 32 bits would overflow. A count of 2 becomes a change of -2.
            population.changeIncomeIndexForResourceType(type, ModelUtil::addInt(0, -int64_t(count)));
        });
    }
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase
