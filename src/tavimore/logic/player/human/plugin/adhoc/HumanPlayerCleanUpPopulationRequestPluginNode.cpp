/*
 * Collects the production tracks that take back cubes which the rules leave to the person's
 * choice. showPopup opens the popup with the population and orbital counts of the request,
 * isFinished waits until the inherited _amounts cover both counts together, and answer writes one
 * target per cube into the same request and queues it. It works like the ambassador clean-up, but
 * takes its total from two counts instead of a colour list.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerCleanUpPopulationRequestPluginNode.h"

#include <cstdlib>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::event::PopupControllerCleanupEvent;
using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(HumanPlayerCleanUpPopulationRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerCleanUpPopulationRequestPluginNode",
                   HumanPlayerResourceChoiceRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerCleanUpPopulationRequestPluginNode>());
                   }))

HumanPlayerCleanUpPopulationRequestPluginNode::HumanPlayerCleanUpPopulationRequestPluginNode(std::string name)
    : HumanPlayerResourceChoiceRequestPluginNode(std::move(name), PopupControllerCleanupEvent::CHANGED) {}

HumanPlayerCleanUpPopulationRequestPluginNode::~HumanPlayerCleanUpPopulationRequestPluginNode() = default;

bool HumanPlayerCleanUpPopulationRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto cleanup = std::dynamic_pointer_cast<CleanupPopulationRequest>(request);
    // A null colour list marks this kind of clean-up; a list that is present, even an empty one,
    // sends the request to the ambassador plugin.
    return cleanup && !cleanup->ambassadorColors();
}

std::string HumanPlayerCleanUpPopulationRequestPluginNode::infoText() const {
    return "CLEAN_UP_POPULATION_TEXT";
}

void HumanPlayerCleanUpPopulationRequestPluginNode::showPopup() {
    auto& cleanup = RulesSupport::present(std::dynamic_pointer_cast<CleanupPopulationRequest>(request()));
    requireUI().updateResourcesAndInfluence();
    requirePopups().showPopulationCleanupPopup(true, cleanup.populationCount(), cleanup.orbitalCount());
}

bool HumanPlayerCleanUpPopulationRequestPluginNode::isFinished(bool) const {
    auto& cleanup = RulesSupport::present(std::dynamic_pointer_cast<CleanupPopulationRequest>(request()));
    // Population and orbital cubes form one total, and the split between them does not matter
    // here. With counts 2 and 1, amounts of -1, -2 and 0 sum to -3, whose size 3 ends the choice.
    // The amounts must share one sign, as opposite signs would cancel out.
    return std::abs(_amounts[0] + _amounts[1] + _amounts[2]) == cleanup.populationCount() + cleanup.orbitalCount();
}

void HumanPlayerCleanUpPopulationRequestPluginNode::answer() {
    auto cleanup = RulesSupport::present(std::dynamic_pointer_cast<CleanupPopulationRequest>(request()))
                       .selfAs<CleanupPopulationRequest>();
    for (const auto& type : model::ResourceType::all()) {
        // The sign is dropped per type, so -2 adds the type twice and 0 adds nothing. Targets come
        // out grouped by type, while the ambassador clean-up deals them out in turns.
        for (int32_t cube = std::abs(_amounts[static_cast<size_t>(type->index())]); cube > 0; --cube) {
            cleanup->addPopulationTarget(type);
        }
    }
    // Queued before the bar and popup are dealt with, so that the seat has its answer by the time
    // the engine resumes.
    requireHumanPlayer().addRequest(cleanup, true);
    resumeOnceBarHidden();
    requirePopups().hidePopulationCleanupPopup(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
