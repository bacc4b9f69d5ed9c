/*
 * Lets the player research technologies by dragging, up to the number the chosen ability allows,
 * and tries each one on a clone of the game model. A finished drag goes through onResearchEvent to
 * onResearchFinished, which checks it against the clone, applies it there and stores the name.
 * _researchCount holds the picks left and _researchedNames the picks made; activate sets up the
 * count and the clone, and deactivate clears both. onAccept turns the names into indexes of the
 * live model, while onCancel drops the clone and queues nothing.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerResearchActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "quandrel/event/EventDispatcher.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

namespace controllers = display::navigation::screens::game::controllers;
using controllers::event::UIControllerPlayerInfoEvent;
using controllers::event::UIControllerResearchEvent;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerResearchActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerResearchActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerResearchActionRequestPluginNode>());
                   }))

namespace {

const char* const SELECT_TECHS_TEXT = "RESEARCH_SELECT_TECHS_TEXT";
const char* const SELECT_TECH_TEXT = "RESEARCH_SELECT_TECH_TEXT";

}  // namespace

HumanPlayerResearchActionRequestPluginNode::HumanPlayerResearchActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerResearchActionRequestPluginNode::~HumanPlayerResearchActionRequestPluginNode() = default;

bool HumanPlayerResearchActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::ResearchSpeciesAbility::staticClass().isInstance(action);
}

// Matches the shared Action object by address, not by value.
bool HumanPlayerResearchActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    return &gamePhase == model::GamePhaseType::Action().get();
}

// Taken from the game model and the pending choice, so it gives the full allowance and not the
// picks left.
int32_t HumanPlayerResearchActionRequestPluginNode::researchFactor() const {
    return support::chosenAbility<model::speciesability::ResearchSpeciesAbility>(
               *requireGameModel(), RulesSupport::present(chooseActionRequest()))
        .researchFactor();
}

void HumanPlayerResearchActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    HumanPlayerNode& seat = requireHumanPlayer();
    // The clone comes first, because the disc is taken on it and the research is later applied to
    // it.
    seat.cloneGameModel();
    support::takeActionDiscOnClone(seat);
    _researchCount = researchFactor();
    requirePopups().setUserInfoEnabled(false);
    controllers::IUIController& ui = requireUI();
    // Dragging is switched on only with something to research; both listeners are added either
    // way, and deactivate removes them without looking at the count.
    if (_researchCount > 0) ui.setUserResearchDragEnabled(true);
    ui.eventDispatcher().addEventListener(
        UIControllerResearchEvent::FINISHED,
        Listener::of(this, &HumanPlayerResearchActionRequestPluginNode::onResearchEvent));
    ui.eventDispatcher().addEventListener(
        UIControllerPlayerInfoEvent::SELECTED,
        Listener::of(this, &HumanPlayerResearchActionRequestPluginNode::onPlayerInfoEvent));
}

void HumanPlayerResearchActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto ui = uiController()) {
        // Switched off even if the last pick has already done so, so no drag stays possible after
        // an early end.
        ui->setUserResearchDragEnabled(false);
        ui->eventDispatcher().removeEventListener(
            UIControllerResearchEvent::FINISHED,
            Listener::identity(this, &HumanPlayerResearchActionRequestPluginNode::onResearchEvent));
        ui->eventDispatcher().removeEventListener(
            UIControllerPlayerInfoEvent::SELECTED,
            Listener::identity(this, &HumanPlayerResearchActionRequestPluginNode::onPlayerInfoEvent));
    }
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    _researchedNames.clear();
    // -1 means not active, while 0 means active with the picks used up; onPlayerInfoSelected
    // relies on the difference.
    _researchCount = -1;
}

void HumanPlayerResearchActionRequestPluginNode::onResearchEvent(quandrel::event::Event& event) {
    onResearchFinished(ControllerEventFields::researchTechnologyName(event));
}

void HumanPlayerResearchActionRequestPluginNode::onPlayerInfoEvent(quandrel::event::Event& event) {
    onPlayerInfoSelected(ControllerEventFields::peekedPlayerColor(event));
}

void HumanPlayerResearchActionRequestPluginNode::setupDisplays() {
    controllers::IUIController& ui = requireUI();
    // Noted before the panels are opened below, so cleanUpDisplays can leave open those that
    // already were.
    _researchVisible = ui.researchPanelVisible();
    _technologyVisible = ui.technologyPanelVisible();
    controllers::IActionBarController& bar = requireActionBar();
    // With 3 picks the text is the plural one and receives the number 3; with 1 it is the singular
    // text without a number.
    if (_researchCount > 1) {
        bar.updateBasicInfoAction(SELECT_TECHS_TEXT, {runtime::Value(_researchCount)});
    } else {
        bar.updateBasicInfoAction(SELECT_TECH_TEXT);
    }
    bar.appendControls(true, true, false);
    // Accept is shown but disabled until the first technology has been researched.
    bar.setControlsEnabled(false, true, false);
    if (auto board = boundBoard()) {
        // No hexes are passed, since nothing on the board is picked in this action.
        board->updateHexOverlay();
        board->showOverlay(true);
    }
    ui.updateResearchPanel(nullptr, true);
    ui.showResearchPanel(true);
    ui.showTechnologyPanel(true);
    ui.updateResourcesAndInfluence();
}

void HumanPlayerResearchActionRequestPluginNode::onResearchFinished(const std::string& technologyName) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // The count check refuses drags that arrive after the last pick as well as those while the
    // plugin is inactive.
    if (seat.readyToSend() || _canceled || _researchCount <= 0) return;
    controllers::IUIController& ui = requireUI();
    auto clone = seat.uiGameModel();
    const auto& color = RulesSupport::present(seat.playerModel()).color();
    GameRulesNode& rules = requireGameRules();
    // Looked up on the clone, where earlier picks are already applied, so two technologies that
    // could each be paid for alone may not both be accepted.
    auto technology =
        RulesSupport::present(RulesSupport::present(clone).researchTrack()).technologyWithName(technologyName);
    // The answer is applied unchecked by the state: a technology that is not
    // on the track or that the rest of the science cannot pay is refused.
    if (!technology || !rules.canResearchTechnology(technology, false, color, clone)) {
        // A refused drag costs no pick and leaves the clone as it was; only the panel is redrawn.
        ui.updateResearchPanel(nullptr, true);
        return;
    }
    --_researchCount;
    // The name is kept and not the index, because onAccept looks the index up again in the live
    // model.
    _researchedNames.push_back(technologyName);
    // The index comes from the same clone that is changed, so the two belong together.
    rules.researchTechnologyWithIdx(clone->idxForTechnologyName(technologyName), false, color, clone);
    requireActionBar().setControlsEnabled(true, true, false);
    // Of 2 picks, the first leaves 1 and dragging stays on; the second leaves 0 and turns it off,
    // while accept stays enabled.
    ui.setUserResearchDragEnabled(_researchCount > 0);
    ui.updateResearchPanel(nullptr, true);
    ui.updateTechnologyPanel();
    ui.updateResourcesAndInfluence();
}

void HumanPlayerResearchActionRequestPluginNode::onPlayerInfoSelected(
    const std::shared_ptr<model::PlayerColor>& playerColor) {
    // Only an event without a colour redraws the research panel, and only while the plugin is
    // active.
    if (playerColor || _researchCount < 0) return;
    requireUI().updateResearchPanel(nullptr, true);
}

void HumanPlayerResearchActionRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // An answer needs at least one researched technology, in line with the accept control being
    // disabled until then.
    if (seat.readyToSend() || _canceled || _researchedNames.empty()) return;
    auto live = requireGameModel();
    const auto& track = RulesSupport::present(live->researchTrack());
    auto answer = std::make_shared<request::action::ResearchRequest>();
    // Names are added in the order they were researched, each turned into its index in the live
    // model.
    for (const auto& name : _researchedNames) {
        answer->addResearchTechnology(live->idxForTechnology(track.technologyWithName(name)));
    }
    // The choice precedes the technologies, and the second call alone marks the seat ready.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(answer, true);
    finishProcessing();
}

void HumanPlayerResearchActionRequestPluginNode::onCancel() {
    if (_canceled || requireHumanPlayer().readyToSend()) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    // Dropped here and not left to deactivate, so redraws during the cleanup no longer read the
    // abandoned picks.
    requireHumanPlayer().removeClonedGameModel();
    finishProcessing();
}

void HumanPlayerResearchActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    if (auto board = boundBoard()) board->hideOverlay(true);
    controllers::IUIController& ui = requireUI();
    ui.updateResearchPanel(nullptr, false);
    ui.updateTechnologyPanel();
    // Cancelled, the clone is gone and the panels show the live model.
    ui.updateResourcesAndInfluence();
    // Closes only the panels this action opened itself; one the player already had open stays
    // open.
    if (!_researchVisible) ui.hideResearchPanel(true);
    if (!_technologyVisible) ui.hideTechnologyPanel(true);
}

}  // namespace tavimore::logic::player::human::plugin::action
