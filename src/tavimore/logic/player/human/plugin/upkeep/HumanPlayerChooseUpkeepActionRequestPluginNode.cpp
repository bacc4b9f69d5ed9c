/*
 * Answers the action choice of the Upkeep phase by walking a fixed order: colonization, diplomacy,
 * trade, pass. Progress is kept in three flags on the seat and not in this plugin, so a later
 * choice request resumes behind the steps already tried. The first test that holds decides the
 * action; choose() then turns its class into an index among the player's available actions, writes
 * that into the request and asks for re-evaluation.
 */
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerChooseUpkeepActionRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::upkeep {

using model::ResourceType;
using request::action::ChooseActionRequest;
namespace core = model::speciesability::coreability;

ORVIK_DEFINE_CLASS(HumanPlayerChooseUpkeepActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.upkeep::HumanPlayerChooseUpkeepActionRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerChooseUpkeepActionRequestPluginNode>());
                   }))

HumanPlayerChooseUpkeepActionRequestPluginNode::HumanPlayerChooseUpkeepActionRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerChooseUpkeepActionRequestPluginNode::~HumanPlayerChooseUpkeepActionRequestPluginNode() = default;

// Accepts a choice only while its index is unset. Once choose() has written an index, the same
// request is refused here, so re-evaluation does not bring it back to this plugin.
bool HumanPlayerChooseUpkeepActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request);
    if (!choice || choice->choseActionIndex() != ChooseActionRequest::unsetIndex()) return false;
    return requireGameModel()->gamePhase() == model::GamePhaseType::Upkeep();
}

// A failed test falls through to the next step within the same call; a successful one ends the
// call. Say nothing can be colonized but relations can be formed: the first call raises two flags
// and picks diplomacy, the next skips both steps and tests the trade, and calls after that pass at
// once while the flags stay raised.
runtime::Value HumanPlayerChooseUpkeepActionRequestPluginNode::processRequest() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (!seat.upkeepColonizationProcessed()) {
        seat.setUpkeepColonizationProcessed(true);
        if (canColonize()) return choose(core::ColonizeSpeciesAbility::staticClass(), "ColonizeSpeciesAbility not found");
    }
    if (!seat.upkeepDiplomacyProcessed()) {
        seat.setUpkeepDiplomacyProcessed(true);
        if (canFormDiplomaticRelations()) {
            return choose(core::DiplomacySpeciesAbility::staticClass(), "DiplomacySpeciesAbility not found");
        }
    }
    if (!seat.upkeepTradeProcessed()) {
        seat.setUpkeepTradeProcessed(true);
        if (canAndHasToTrade()) return choose(core::TradeSpeciesAbility::staticClass(), "TradeSpeciesAbility not found");
    }
    return choose(core::PassSpeciesAbility::staticClass(), "PassSpeciesAbility not found");
}

bool HumanPlayerChooseUpkeepActionRequestPluginNode::canColonize() const {
    return requireHumanPlayer().canColonize();
}

bool HumanPlayerChooseUpkeepActionRequestPluginNode::canFormDiplomaticRelations() const {
    return requireHumanPlayer().canFormDiplomaticRelations();
}

bool HumanPlayerChooseUpkeepActionRequestPluginNode::canAndHasToTrade() const {
    const HumanPlayerNode& seat = requireHumanPlayer();
    // With no way to trade into Money a shortfall cannot be mended by this action, so the balance
    // is not worked out.
    if (!seat.canTradeFromTo(ResourceType::Science(), ResourceType::Money()) &&
        !seat.canTradeFromTo(ResourceType::Materials(), ResourceType::Money())) {
        return false;
    }
    const auto& player = RulesSupport::present(seat.playerModel());
    // The cost is added, so it counts against the player only as a negative number. A cost of -7,
    // an income of 3 and a stock of 2 give -2, and a trade is due; a stock of 4 gives exactly 0,
    // and it is not. Starting from int64_t keeps the whole sum in 64 bits.
    const int64_t balance = int64_t{RulesSupport::present(player.influenceTrack()).influenceCost()} +
                            RulesSupport::present(player.populationTrack()).moneyIncome() +
                            player.resourcesForType(*ResourceType::Money());
    return balance < 0;
}

runtime::Value HumanPlayerChooseUpkeepActionRequestPluginNode::choose(const runtime::ClassInfo& actionClass,
                                                                      const std::string& failure) {
    const auto& actions =
        RulesSupport::present(RulesSupport::present(requireHumanPlayer().playerModel()).availableActions());
    const int32_t index = actions.indexOfClass(&actionClass);
    // A negative index means the player has no action of that class. The throw comes before the
    // request is written, so its index stays unset, while a flag raised by processRequest stays
    // raised.
    if (index < 0) throw runtime::error::Error(failure);
    RulesSupport::present(std::dynamic_pointer_cast<ChooseActionRequest>(request())).setChoseActionIndex(index);
    return quandrel::arbiter::player::PluggablePlayerNode::reevaluateActivePluginResult();
}

}  // namespace tavimore::logic::player::human::plugin::upkeep
