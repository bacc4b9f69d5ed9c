/*
 * Collects the production tracks that take back the cubes of lost ambassadors. showPopup passes
 * the ambassador colours to the popup, isFinished compares the inherited _amounts with the number
 * of colours, and answer turns the amounts into population targets on the pending request. The
 * same request type also serves the population clean-up, and the presence of a colour list decides
 * which of the two plugins takes it.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerCleanUpAmbassadorsRequestPluginNode.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::event::PopupControllerCleanupEvent;
using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(HumanPlayerCleanUpAmbassadorsRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerCleanUpAmbassadorsRequestPluginNode",
                   HumanPlayerResourceChoiceRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerCleanUpAmbassadorsRequestPluginNode>());
                   }))

namespace {

int32_t ambassadorCount(const CleanupPopulationRequest& cleanup) {
    return RulesSupport::present(cleanup.ambassadorColors()).size();
}

}  // namespace

HumanPlayerCleanUpAmbassadorsRequestPluginNode::HumanPlayerCleanUpAmbassadorsRequestPluginNode(std::string name)
    : HumanPlayerResourceChoiceRequestPluginNode(std::move(name), PopupControllerCleanupEvent::CHANGED) {}

HumanPlayerCleanUpAmbassadorsRequestPluginNode::~HumanPlayerCleanUpAmbassadorsRequestPluginNode() = default;

bool HumanPlayerCleanUpAmbassadorsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto cleanup = std::dynamic_pointer_cast<CleanupPopulationRequest>(request);
    // The test is on the presence of the list and not on its length: an empty list is still taken
    // here, and a null one goes to the population clean-up. The two plugins therefore never accept
    // the same request.
    return cleanup && cleanup->ambassadorColors();
}

std::string HumanPlayerCleanUpAmbassadorsRequestPluginNode::infoText() const {
    return "CLEAN_UP_AMBASSADORS_TEXT";
}

void HumanPlayerCleanUpAmbassadorsRequestPluginNode::showPopup() {
    auto& cleanup = RulesSupport::present(std::dynamic_pointer_cast<CleanupPopulationRequest>(request()));
    std::vector<std::shared_ptr<model::PlayerColor>> colors;
    const auto& listed = RulesSupport::present(cleanup.ambassadorColors());
    for (int32_t i = 0; i < listed.size(); ++i) colors.push_back(listed.at(i));
    // Brings the resource and influence display up to date before the popup opens over it.
    requireUI().updateResourcesAndInfluence();
    requirePopups().showAmbassadorCleanupPopup(true, colors);
}

bool HumanPlayerCleanUpAmbassadorsRequestPluginNode::isFinished(bool) const {
    auto& cleanup = RulesSupport::present(std::dynamic_pointer_cast<CleanupPopulationRequest>(request()));
    // Amounts may be counted downwards, so the size of the sum is compared: -2, 0 and -1 give -3,
    // which matches 3 ambassadors. This relies on the amounts sharing one sign, since 2 and -1
    // would cancel to 1. The flag passed in is ignored.
    return std::abs(_amounts[0] + _amounts[1] + _amounts[2]) == ambassadorCount(cleanup);
}

void HumanPlayerCleanUpAmbassadorsRequestPluginNode::answer() {
    auto cleanup = RulesSupport::present(std::dynamic_pointer_cast<CleanupPopulationRequest>(request()))
                       .selfAs<CleanupPopulationRequest>();
    // One cube per pass and type, so each type gets as many targets as cubes were chosen for it.
    Amounts left = _amounts;
    // With amounts -2, 0 and -1 and 3 ambassadors, the first pass adds the types of index 0 and 2,
    // the second adds index 0 again and the third adds nothing. There are enough passes because no
    // single amount exceeds the ambassador count once isFinished holds for amounts of one sign.
    for (int32_t pass = ambassadorCount(*cleanup); pass > 0; --pass) {
        for (const auto& type : model::ResourceType::all()) {
            int32_t& amount = left[static_cast<size_t>(type->index())];
            if (amount == 0) continue;
            cleanup->addPopulationTarget(type);
            // Steps towards zero from either side, so negative and positive amounts yield the same
            // number of targets.
            amount += amount < 0 ? 1 : -1;
        }
    }
    // The filled request is queued before the resume is arranged, so the seat already holds the
    // answer when the pause ends.
    requireHumanPlayer().addRequest(cleanup, true);
    resumeOnceBarHidden();
    requirePopups().hideAmbassadorCleanupPopup(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
