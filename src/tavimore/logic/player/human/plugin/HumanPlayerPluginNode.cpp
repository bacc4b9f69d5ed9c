/*
 * Gives seat plugins access to the screen's controllers and keeps their pauses and one-shot
 * listeners in step with activation. Controllers are held as weak node references and cast to
 * their interfaces on each access; the require methods turn a missing one into an error.
 * pauseAnswer and releasePause share a count of held pauses, while listenOnce stamps each listener
 * with the current generation. deactivate resets the count and advances the generation, which
 * disarms whatever is still outstanding.
 */
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::human::plugin {

namespace controllers = display::navigation::screens::game::controllers;

// Each field ties a global path to a weak member, so the plugin does not keep a controller alive
// and has to lock the reference for each use.
ORVIK_DEFINE_CLASS(
    HumanPlayerPluginNode, "com.veltrane.logic.player.human.plugin::HumanPlayerPluginNode", TavimorePlayerPluginNode,
    .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel", &HumanPlayerPluginNode::_uiGameModel)
        .field("boardController", "GlobalReference", "GameRoot://Controllers/BoardController",
               &HumanPlayerPluginNode::_boardController)
        .field("uiController", "GlobalReference", "GameRoot://Controllers/UIController",
               &HumanPlayerPluginNode::_uiController)
        .field("popupController", "GlobalReference", "GameRoot://Controllers/PopupController",
               &HumanPlayerPluginNode::_popupController)
        .field("actionBarController", "GlobalReference", "GameRoot://Controllers/ActionBarController",
               &HumanPlayerPluginNode::_actionBarController)
        .field("battleController", "GlobalReference", "GameRoot://Controllers/BattleController",
               &HumanPlayerPluginNode::_battleController)
        .field("navigator", "GlobalReference", "TavimoreScreenNavigator", &HumanPlayerPluginNode::_navigator))

namespace {

// The node as the interface it serves, sharing the node's ownership; null
// for no node or a node of another kind.
template <class I>
std::shared_ptr<I> as(const std::shared_ptr<quandrel::core::Node>& node) {
    // dynamic_cast on a null pointer yields null, so an expired reference and a node of the wrong
    // kind take the same path.
    I* served = dynamic_cast<I*>(node.get());
    // The aliasing constructor shares the node's reference count while pointing at the interface,
    // so holding the result keeps the whole node alive.
    return served ? std::shared_ptr<I>(node, served) : nullptr;
}

}  // namespace

HumanPlayerPluginNode::HumanPlayerPluginNode(std::string name) : TavimorePlayerPluginNode(std::move(name)) {}

HumanPlayerPluginNode::~HumanPlayerPluginNode() = default;

std::shared_ptr<controllers::BoardControllerNode> HumanPlayerPluginNode::boardController() const {
    return as<controllers::BoardControllerNode>(_boardController.lock());
}

std::shared_ptr<controllers::IActionBarController> HumanPlayerPluginNode::actionBarController() const {
    return as<controllers::IActionBarController>(_actionBarController.lock());
}

std::shared_ptr<controllers::IPopupController> HumanPlayerPluginNode::popupController() const {
    return as<controllers::IPopupController>(_popupController.lock());
}

std::shared_ptr<controllers::IUIController> HumanPlayerPluginNode::uiController() const {
    return as<controllers::IUIController>(_uiController.lock());
}

std::shared_ptr<controllers::IBattleController> HumanPlayerPluginNode::battleController() const {
    return as<controllers::IBattleController>(_battleController.lock());
}

HumanPlayerNode* HumanPlayerPluginNode::humanPlayer() const noexcept {
    return dynamic_cast<HumanPlayerNode*>(parentNode());
}

HumanPlayerNode& HumanPlayerPluginNode::requireHumanPlayer() const {
    return RulesSupport::present(humanPlayer());
}

// The local pointer ends with this call, so the returned reference is valid only while something
// else owns the node. Use it at once and do not store it; the same holds for the other controller
// require methods.
controllers::IActionBarController& HumanPlayerPluginNode::requireActionBar() const {
    auto bar = actionBarController();
    return RulesSupport::present(bar.get());
}

controllers::IUIController& HumanPlayerPluginNode::requireUI() const {
    auto ui = uiController();
    return RulesSupport::present(ui.get());
}

controllers::IPopupController& HumanPlayerPluginNode::requirePopups() const {
    auto popups = popupController();
    return RulesSupport::present(popups.get());
}

controllers::IBattleController& HumanPlayerPluginNode::requireBattle() const {
    auto battle = battleController();
    return RulesSupport::present(battle.get());
}

std::shared_ptr<controllers::BoardControllerNode> HumanPlayerPluginNode::boundBoard() const {
    auto board = boardController();
    // The condition groups as (board && bound), so a null board is never asked whether it is
    // bound.
    return board && board->isBound() ? board : nullptr;
}

controllers::BoardControllerNode& HumanPlayerPluginNode::requireBoard() const {
    auto board = boardController();
    return RulesSupport::present(board.get());
}

void HumanPlayerPluginNode::deactivate() {
    _heldPauses = 0;
    // One-shot listeners are not removed from their targets here. Those still registered find an
    // older generation when their event comes, unregister themselves and skip their action.
    ++_generation;
    TavimorePlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerPluginNode::pauseAnswer() {
    ++_heldPauses;
    return quandrel::arbiter::ArbiterNode::pauseExecutionResponse();
}

void HumanPlayerPluginNode::releasePause() {
    // A second report for the same pause ends here: after one pauseAnswer the count is 1, the
    // first release takes it to 0, and the next call returns without touching the engine.
    if (_heldPauses <= 0) return;
    auto engine = arbiter();
    // Leaving before the decrement keeps the pause counted when there is no arbiter or the engine
    // is not paused, so a later call can still release it.
    if (!engine || !engine->isPaused()) return;
    --_heldPauses;
    engine->resumeExecution();
}

void HumanPlayerPluginNode::listenOnce(const std::shared_ptr<quandrel::core::Node>& target, const std::string& type,
                                       std::function<void()> action) {
    auto& node = RulesSupport::present(target);
    // A fresh slot for each call keeps listeners apart, so two waiting on the same event type can
    // be removed separately.
    const std::intptr_t slot = ++_nextOneShot;
    // Captured by value to be compared later: a listener made in generation 4 does nothing once
    // deactivate has moved the member to 5.
    const int32_t generation = _generation;
    // A weak reference, because the target stores this listener and a strong one would make the
    // target own itself.
    std::weak_ptr<quandrel::core::Node> weakTarget = target;
    node.addEventListener(type, quandrel::event::Listener::keyed(this, slot, [this, slot, generation, type,
                                                                             weakTarget, action = std::move(action)] {
        // The listener is removed before the action runs, so an action that causes the same event
        // again is not called twice. The empty callback only completes the listener; owner and
        // slot identify the entry.
        if (auto dispatcher = weakTarget.lock()) {
            dispatcher->removeEventListener(type, quandrel::event::Listener::keyed(this, slot, [] {}));
        }
        if (generation == _generation) action();
    }));
}

}  // namespace tavimore::logic::player::human::plugin
