/*
 * Answers an upkeep choice with the pass action when the seat has no decision left to make.
 * canHandleRequest carries all the conditions, with canAndHasToTrade as the one that needs
 * arithmetic; processRequest does not repeat them, so it must run after an accepted check on the
 * same request.
 */
#include "tavimore/logic/player/auto/AutoUpkeepPluginNode.h"

#include <cstdint>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::player::auto_ {

using model::ResourceType;
using request::action::ChooseActionRequest;

ORVIK_DEFINE_CLASS(AutoUpkeepPluginNode, "com.veltrane.logic.player.auto::AutoUpkeepPluginNode",
                   TavimorePlayerPluginNode,
                   .creator([] { return runtime::ObjectPtr(quandrel::core::Node::create<AutoUpkeepPluginNode>()); }))

AutoUpkeepPluginNode::AutoUpkeepPluginNode(std::string name) : TavimorePlayerPluginNode(std::move(name)) {}

AutoUpkeepPluginNode::~AutoUpkeepPluginNode() = default;

bool AutoUpkeepPluginNode::canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request);
    // A choice whose action index is already set counts as answered and is left alone, so this
    // plugin does not overwrite it.
    if (!choice || choice->choseActionIndex() != ChooseActionRequest::unsetIndex()) return false;
    auto live = requireGameModel();
    if (live->gamePhase() != model::GamePhaseType::Upkeep()) return false;
    const TavimorePlayerNode& seat = requireTavimorePlayer();
    // One possible action is enough to decline, and the evaluation stops at the first one found.
    return !seat.canColonize(live) && !seat.canFormDiplomaticRelations(live) && !canAndHasToTrade(live);
}

bool AutoUpkeepPluginNode::canAndHasToTrade(const std::shared_ptr<model::GameModelNode>& live) const {
    const TavimorePlayerNode& seat = requireTavimorePlayer();
    // Either resource will do. When neither can be traded the result is false even if the balance
    // is negative, because there is no trade to wait for.
    if (!seat.canTradeFromTo(ResourceType::Science(), ResourceType::Money(), live) &&
        !seat.canTradeFromTo(ResourceType::Materials(), ResourceType::Money(), live)) {
        return false;
    }
    const auto& player = RulesSupport::present(playerModel());
    // The influence cost is added, so it lowers the balance as a negative number. With cost -7,
    // income 3 and stock 3 the balance is -1 and a trade is needed; with stock 4 it is 0, which
    // still pays. Widening the first term makes the whole sum 64-bit.
    const int64_t balance = int64_t{RulesSupport::present(player.influenceTrack()).influenceCost()} +
                            RulesSupport::present(player.populationTrack()).moneyIncome() +
                            player.resourcesForType(*ResourceType::Money());
    return balance < 0;
}

runtime::Value AutoUpkeepPluginNode::processRequest() {
    auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request());
    if (!choice) RulesSupport::throwNullReference();
    const auto& actions = RulesSupport::present(RulesSupport::present(playerModel()).availableActions());
    // The answer is a position in the player's available actions, so it holds for that list in its
    // current order. A negative result means that no pass is on offer.
    const int32_t pass = actions.indexOfClass(&model::speciesability::coreability::PassSpeciesAbility::staticClass());
    if (pass < 0) throw runtime::error::Error("PassSpeciesAbility not found");
    choice->setChoseActionIndex(pass);
    return answerAsSeat(choice);
}

}  // namespace tavimore::logic::player::auto_
