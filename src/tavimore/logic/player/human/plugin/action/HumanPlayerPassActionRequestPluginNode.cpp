/*
 * Answers a chosen pass without asking the player anything more. The canHandle methods select it
 * by the class of the ability alone, and processRequest then writes the index of the pass into the
 * pending choice, queues it and returns the seat's re-evaluated result. It keeps no state between
 * calls.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerPassActionRequestPluginNode.h"

#include <utility>

#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

using model::speciesability::coreability::PassSpeciesAbility;

ORVIK_DEFINE_CLASS(HumanPlayerPassActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerPassActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerPassActionRequestPluginNode>());
                   }))

HumanPlayerPassActionRequestPluginNode::HumanPlayerPassActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerPassActionRequestPluginNode::~HumanPlayerPassActionRequestPluginNode() = default;

bool HumanPlayerPassActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return PassSpeciesAbility::staticClass().isInstance(action);
}

bool HumanPlayerPassActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const {
    return true;
}

runtime::Value HumanPlayerPassActionRequestPluginNode::processRequest() {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto choice = chooseActionRequest();
    const auto& actions = RulesSupport::present(RulesSupport::present(seat.playerModel()).availableActions());
    // The position is looked up by class in the seat's current list: a pass in third place gives
    // 2, and a negative result means there is none.
    const int32_t pass = actions.indexOfClass(&PassSpeciesAbility::staticClass());
    if (pass < 0) throw runtime::error::Error("PassSpeciesAbility not found");
    // Set before the request is queued, so the choice already names the pass when the seat is
    // re-evaluated.
    RulesSupport::present(choice).setChoseActionIndex(pass);
    seat.addRequest(choice, true);
    // The qualified name calls exactly this class's version and skips any override further down.
    return quandrel::arbiter::player::PluggablePlayerNode::reevaluateActivePluginResult();
}

}  // namespace tavimore::logic::player::human::plugin::action
