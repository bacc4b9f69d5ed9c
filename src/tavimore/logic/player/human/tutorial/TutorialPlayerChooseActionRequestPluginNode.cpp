/*
 * Runs an action choice that is limited to what one tutorial step permits. A request is claimed
 * when the normal test passes and the live key equals the step's; activation then clones the game
 * model, strips the disallowed actions from the clone and listens to the action bar. A triggered
 * action goes on to the inherited handler, and deactivation takes the listener and the clone away
 * again. Subclasses steer all this through the virtual key, filter and page getters.
 */
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

using display::navigation::screens::game::controllers::IActionBarController;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(TutorialPlayerChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::TutorialPlayerChooseActionRequestPluginNode",
                   plugin::action::HumanPlayerChooseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<TutorialPlayerChooseActionRequestPluginNode>());
                   }))

TutorialPlayerChooseActionRequestPluginNode::TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey key,
                                                                                         std::string pageID,
                                                                                         std::string name)
    : HumanPlayerChooseActionRequestPluginNode(std::move(name)), _key(key), _pageID(std::move(pageID)) {}

TutorialPlayerChooseActionRequestPluginNode::~TutorialPlayerChooseActionRequestPluginNode() = default;

bool TutorialPlayerChooseActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The key is read only once the normal test has passed, because reading it raises an error
    // without a live model or seat. A step at (0, 2) matches in round 0 with two entries in the
    // action history and at no other moment.
    return HumanPlayerChooseActionRequestPluginNode::canHandleRequest(request) &&
           TutorialStepKey::current(*this) == TutorialStepKey{requiredRoundNumber(), requiredActionsCount()};
}

bool TutorialPlayerChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility&) const {
    // Nothing is allowed by default, so a step that does not override this leaves the clone with
    // no actions.
    return false;
}

void TutorialPlayerChooseActionRequestPluginNode::activate() {
    // Not the normal choice's activate: its HUD shortcuts stay unheard.
    HumanPlayerPluginNode::activate();
    HumanPlayerNode& seat = requireHumanPlayer();
    // The clone has to exist before the removals below, which change the list they work on in
    // place.
    seat.cloneGameModel();
    auto& clone = RulesSupport::present(seat.uiGameModel());
    auto& current = RulesSupport::present(clone.playerModelForColor(clone.currentPlayerColor()));
    auto& actions = RulesSupport::present(current.availableActions());
    // Walks from the end because a removal shifts the later entries down. With actions A, B, C and
    // only B allowed, C goes at index 2, B stays at 1 and A goes at 0. An empty list starts at -1
    // and skips the loop.
    for (int32_t i = actions.size() - 1; i >= 0; --i) {
        if (!isActionSpeciesAbilityAvailable(RulesSupport::present(actions.at(i)))) actions.removeAt(i);
    }
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED,
                              Listener::of(this, &TutorialPlayerChooseActionRequestPluginNode::onStepBarAction));
    }
}

void TutorialPlayerChooseActionRequestPluginNode::deactivate() {
    // The identity must name the same object and method as the listener added in activate, or the
    // bar would keep calling this step after it ends.
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(
            IActionBarController::ACTION_TRIGGERED,
            Listener::identity(this, &TutorialPlayerChooseActionRequestPluginNode::onStepBarAction));
    }
    // Activation insists on a seat, while this path accepts that there is none and still runs the
    // inherited clean-up.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    HumanPlayerChooseActionRequestPluginNode::deactivate();
}

void TutorialPlayerChooseActionRequestPluginNode::refreshDisplays() {
    TutorialPlayerNode::showPage(*this, tutorialPopupID());
    HumanPlayerChooseActionRequestPluginNode::refreshDisplays();
}

// Only the action's id is taken from the event; the inherited handler makes the choice from it.
void TutorialPlayerChooseActionRequestPluginNode::onStepBarAction(quandrel::event::Event& event) {
    onActionTriggered(plugin::ControllerEventFields::actionID(event));
}

}  // namespace tavimore::logic::player::human::tutorial
