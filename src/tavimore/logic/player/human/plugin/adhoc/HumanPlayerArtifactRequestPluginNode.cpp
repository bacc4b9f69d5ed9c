/*
 * Turns a person's resource picks into the answer to an ArtifactKeyRequest. showPopup opens the
 * artifact popup with the request's packet count, and answer reads the picks from the inherited
 * _amounts and writes them into the pending request. That same request is then queued on the seat,
 * the popup is hidden and the pause is released. The steps in answer must keep this order, so that
 * the seat holds the reply before the engine goes on.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerArtifactRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::event::PopupControllerArtifactEvent;
using request::action::research::ArtifactKeyRequest;

ORVIK_DEFINE_CLASS(HumanPlayerArtifactRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerArtifactRequestPluginNode",
                   HumanPlayerResourceChoiceRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerArtifactRequestPluginNode>());
                   }))

HumanPlayerArtifactRequestPluginNode::HumanPlayerArtifactRequestPluginNode(std::string name)
    : HumanPlayerResourceChoiceRequestPluginNode(std::move(name), PopupControllerArtifactEvent::CHANGED) {}

HumanPlayerArtifactRequestPluginNode::~HumanPlayerArtifactRequestPluginNode() = default;

bool HumanPlayerArtifactRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<ArtifactKeyRequest>(request) != nullptr;
}

std::string HumanPlayerArtifactRequestPluginNode::infoText() const {
    return "ARTIFACT_KEY_TEXT";
}

void HumanPlayerArtifactRequestPluginNode::showPopup() {
    auto& artifact = RulesSupport::present(std::dynamic_pointer_cast<ArtifactKeyRequest>(request()));
    requirePopups().showArtifactPopup(true, artifact.packetsCount());
}

// Takes the caller's flag as it is and does not compare _amounts with packetsCount, unlike the
// clean-up plugins, which ignore the flag and count for themselves.
bool HumanPlayerArtifactRequestPluginNode::isFinished(bool done) const {
    return done;
}

void HumanPlayerArtifactRequestPluginNode::answer() {
    auto artifact = RulesSupport::present(std::dynamic_pointer_cast<ArtifactKeyRequest>(request()))
                        .selfAs<ArtifactKeyRequest>();
    for (const auto& type : model::ResourceType::all()) {
        // An amount of 2 adds the type twice and an amount of 0 adds nothing. A negative amount
        // would add nothing either, as there is no std::abs here as in the population clean-up.
        for (int32_t packet = _amounts[static_cast<size_t>(type->index())]; packet > 0; --packet) {
            artifact->addResource(type);
        }
    }
    requireHumanPlayer().addRequest(artifact, true);
    requirePopups().hideArtifactPopup(true);
    // The pause ends inside the callback, so the engine resumes when the bar runs it and not at
    // the moment of the answer.
    requireActionBar().callWhileHidden(true, [this] { releasePause(); });
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
