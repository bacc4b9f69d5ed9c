/*
 * Runs the scripted upkeep colonization on top of the normal one: it takes a request only at its
 * step key, shows the tutorial page and puts its own texts and controls on the action bar. Set-up
 * fills the bar directly, while later message changes run the same fill methods through
 * callWhileHidden. Text and accept state both come from the inherited colonizedData(), so the bar
 * has to be filled again for them to follow a changed plan.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatUpkeepColonizationRequestPluginNode.h"

#include <vector>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

namespace tavimore::logic::player::human::tutorial {

using display::navigation::screens::game::controllers::IActionBarController;
using plugin::upkeep::HumanPlayerUpkeepColonizationRequestPluginNode;

ORVIK_DEFINE_CLASS(AncientCombatUpkeepColonizationRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::AncientCombatUpkeepColonizationRequestPluginNode",
                   HumanPlayerUpkeepColonizationRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AncientCombatUpkeepColonizationRequestPluginNode>());
                   }))

namespace {

// The bar's texts of the normal colonization.
const char* const INFO_TEXT = "COLONIZATION_INFO_TEXT";
const char* const NO_MORE_PLANETS_TEXT = "COLONIZATION_NO_MORE_PLANETS_TEXT";
const char* const NO_MORE_SHIPS_TEXT = "COLONIZATION_NO_MORE_SHIPS_INFO_TEXT";

}  // namespace

AncientCombatUpkeepColonizationRequestPluginNode::AncientCombatUpkeepColonizationRequestPluginNode()
    : HumanPlayerUpkeepColonizationRequestPluginNode(NAME) {}

AncientCombatUpkeepColonizationRequestPluginNode::~AncientCombatUpkeepColonizationRequestPluginNode() = default;

bool AncientCombatUpkeepColonizationRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return HumanPlayerUpkeepColonizationRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

// Compares the plan with the planets colonizable on the seat's UI model. With 3 such planets, 2
// planned keep accept off and 3 turn it on. With none colonizable and nothing planned, 0 == 0
// holds and accept is on, so the step can still be left.
bool AncientCombatUpkeepColonizationRequestPluginNode::isAcceptForColonization() const {
    HumanPlayerNode& seat = requireHumanPlayer();
    return static_cast<int32_t>(colonizedData().size()) == seat.colonizablePlanetCount(seat.uiGameModel());
}

void AncientCombatUpkeepColonizationRequestPluginNode::setupDisplays() {
    // The normal set-up with the step's own bar: accept alone.
    TutorialPlayerNode::showPage(*this, PAGE);
    requirePopups().setUserInfoEnabled(false);
    fillColonizationMessage();
    if (auto board = boundBoard()) {
        board->updatePlanetColonizationOverlay();
        std::vector<int32_t> hexes;
        const auto idxes = requireHumanPlayer().colonizableHexIdxes();
        // The list is tested before size() is read, so a null one just leaves hexes empty; the
        // focus call below is made either way.
        for (int32_t i = 0; idxes && i < idxes->size(); ++i) {
            hexes.push_back(static_cast<int32_t>(idxes->get(i).number()));
        }
        board->focusOnHexes(hexes, true, false);
    }
}

void AncientCombatUpkeepColonizationRequestPluginNode::showColonizationMessage(bool animated) {
    requireActionBar().callWhileHidden(animated, [this] { fillColonizationMessage(); });
}

void AncientCombatUpkeepColonizationRequestPluginNode::showNoMoreShipsMessage(bool animated) {
    requireActionBar().callWhileHidden(animated, [this] { fillNoMoreShipsMessage(); });
}

void AncientCombatUpkeepColonizationRequestPluginNode::fillColonizationMessage() {
    IActionBarController& bar = requireActionBar();
    const auto planned = static_cast<int32_t>(colonizedData().size());
    // The comparison is strict: 3 colonizable against 2 planned shows the info text, 3 against 3
    // the no-more-planets text. Accept is decided apart from this, by isAcceptForColonization().
    bar.updateBasicInfoAction(requireHumanPlayer().colonizablePlanetCount() > planned ? INFO_TEXT
                                                                                      : NO_MORE_PLANETS_TEXT);
    bar.appendControls(true, false, false);
    bar.setControlsEnabled(isAcceptForColonization(), false, false);
}

// Accept is on here without asking isAcceptForColonization(): with the ships used up the full
// planet count may be out of reach, and as cancel is not offered the person would be stuck.
void AncientCombatUpkeepColonizationRequestPluginNode::fillNoMoreShipsMessage() {
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(NO_MORE_SHIPS_TEXT);
    bar.appendControls(true, false, false);
    bar.setControlsEnabled(true, false, false);
}

}  // namespace tavimore::logic::player::human::tutorial
