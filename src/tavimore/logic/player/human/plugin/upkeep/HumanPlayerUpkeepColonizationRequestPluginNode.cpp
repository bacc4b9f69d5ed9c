/*
 * Lets the person plan where colony ships go during upkeep, and sends the plan as one request. A
 * planet tap fills _scratch with a candidate place; it is planned at once if its resource is
 * fixed, or waits for the resource popup if it is open. Each planned place is an entry in
 * _colonizedData, and its cost in ships and gain in income are applied to the UI clone, so the two
 * must change together. Accepting turns the entries into a ColonizeRequest; cancelling drops the
 * clone. The clone is made in activate, and planning depends on it.
 */
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepColonizationRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::upkeep {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::event::BoardControllerPlanetEvent;
using model::ResourceType;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerUpkeepColonizationRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.upkeep::HumanPlayerUpkeepColonizationRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerUpkeepColonizationRequestPluginNode>());
                   }))

namespace {

// Text keys for the action bar. The first two depend on how many planets remain against the plan,
// the third follows the clone's last ship, and the last two stand while a popup waits for a
// resource.
const char* const INFO_TEXT = "COLONIZATION_INFO_TEXT";
const char* const NO_MORE_PLANETS_TEXT = "COLONIZATION_NO_MORE_PLANETS_TEXT";
const char* const NO_MORE_SHIPS_TEXT = "COLONIZATION_NO_MORE_SHIPS_INFO_TEXT";
const char* const WHITE_INFO_TEXT = "COLONIZATION_WHITE_INFO_TEXT";
const char* const ORBITAL_INFO_TEXT = "COLONIZATION_ORBITAL_INFO_TEXT";

std::vector<int32_t> intsOf(const orvik::collection::ArrayList& list) {
    std::vector<int32_t> ints;
    for (int32_t i = 0; i < list.size(); ++i) ints.push_back(static_cast<int32_t>(list.get(i).number()));
    return ints;
}

}  // namespace

HumanPlayerUpkeepColonizationRequestPluginNode::HumanPlayerUpkeepColonizationRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerUpkeepColonizationRequestPluginNode::~HumanPlayerUpkeepColonizationRequestPluginNode() = default;

bool HumanPlayerUpkeepColonizationRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::coreability::ColonizeSpeciesAbility::staticClass().isInstance(action);
}

// Compares addresses, not contents, so it relies on the phase being the one shared Upkeep()
// object.
bool HumanPlayerUpkeepColonizationRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    return &gamePhase == model::GamePhaseType::Upkeep().get();
}

void HumanPlayerUpkeepColonizationRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    // Planning spends ships and raises income on this copy, which leaves the live player's numbers
    // as they were for onAccept to read.
    requireHumanPlayer().cloneGameModel();
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerPlanetEvent::SELECTED,
                                Listener::of(this, &HumanPlayerUpkeepColonizationRequestPluginNode::onPlanetEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(RESOURCE_SELECTED,
                                 Listener::of(this, &HumanPlayerUpkeepColonizationRequestPluginNode::onPopupResource));
    }
}

void HumanPlayerUpkeepColonizationRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    // The seat is tested here, not required, so that deactivation also gets through when there is
    // no seat.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto board = boardControllerNode()) {
        // The identity has to name the same object and method as the Listener::of in activate, or
        // the listener would stay registered.
        board->removeEventListener(
            BoardControllerPlanetEvent::SELECTED,
            Listener::identity(this, &HumanPlayerUpkeepColonizationRequestPluginNode::onPlanetEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            RESOURCE_SELECTED, Listener::identity(this, &HumanPlayerUpkeepColonizationRequestPluginNode::onPopupResource));
    }
    // cleanUpDisplays finds the ship markers through these entries, so the list is emptied last;
    // clearing it earlier would leave markers on the board.
    _colonizedData.clear();
}

void HumanPlayerUpkeepColonizationRequestPluginNode::setupDisplays() {
    // Switched off for as long as colonization is on display; cleanUpDisplays switches it on
    // again.
    requirePopups().setUserInfoEnabled(false);
    fillColonizationMessage();
    if (auto board = boundBoard()) {
        // The overlay's fade in and out come with the board controller's fades.
        board->updatePlanetColonizationOverlay();
        board->focusOnHexes(intsOf(*requireHumanPlayer().colonizableHexIdxes()), true, false);
    }
}

void HumanPlayerUpkeepColonizationRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    requirePopups().setUserInfoEnabled(true);
    if (auto board = boundBoard()) {
        for (const auto& entry : _colonizedData) board->removeAllColonizationShips(entry.hexIdx, entry.planetIndex);
        // With no marker left no planet stays lifted above the overlay, and
        // the overlay is back at rest (no cut-outs, planets beneath it).
        board->updatePlanetColonizationOverlay(nullptr, true);
        board->updateHexOverlay();
    }
}

// Turns the plan into requests. The ship count comes from the live player, not the clone, whose
// count has already been lowered by planning. With 3 live ships and 2 entries the clone is down to
// 1, but the request starts from 3 and then takes both colonizations.
void HumanPlayerUpkeepColonizationRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A second accept, once the seat is ready to send, would otherwise queue both requests again.
    if (seat.readyToSend()) return;
    auto colonize = std::make_shared<request::action::ColonizeRequest>(
        RulesSupport::present(seat.playerModel()).currentColonyShips());
    for (const auto& entry : _colonizedData) {
        colonize->colonize(entry.hexIdx, entry.planetIndex, entry.populationIndex, entry.resourceType);
    }
    // The chosen action is queued ahead of its details, so the colonization follows the choice it
    // belongs to.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(colonize, true);
    finishProcessing();
}

void HumanPlayerUpkeepColonizationRequestPluginNode::onCancel() {
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    // The clone has to go before the refresh, so that resources and influence are redrawn without
    // the planned changes. The plan's entries stay until deactivate.
    requireHumanPlayer().removeClonedGameModel();
    requireUI().updateResourcesAndInfluence();
    finishProcessing();
}

// The text is filled inside the callback, so it reflects the plan as it stands when the callback
// runs, not when this method is called.
void HumanPlayerUpkeepColonizationRequestPluginNode::showColonizationMessage(bool animated) {
    requireActionBar().callWhileHidden(animated, [this] { fillColonizationMessage(); });
}

void HumanPlayerUpkeepColonizationRequestPluginNode::showNoMoreShipsMessage(bool animated) {
    requireActionBar().callWhileHidden(animated, [this] { fillNoMoreShipsMessage(); });
}

void HumanPlayerUpkeepColonizationRequestPluginNode::fillColonizationMessage() {
    IActionBarController& bar = requireActionBar();
    const auto planned = static_cast<int32_t>(_colonizedData.size());
    // The comparison is strict: with 2 entries planned, a count of 3 still invites more, while a
    // count of 2 shows that no planets are left.
    bar.updateBasicInfoAction(requireHumanPlayer().colonizablePlanetCount() > planned ? INFO_TEXT
                                                                                      : NO_MORE_PLANETS_TEXT);
    bar.appendControls(true, true, false);
    bar.setControlsEnabled(isAcceptForColonization(), isCancelForColonization(), false);
}

bool HumanPlayerUpkeepColonizationRequestPluginNode::isAcceptForColonization() const {
    return !_colonizedData.empty();
}

bool HumanPlayerUpkeepColonizationRequestPluginNode::isCancelForColonization() const {
    return true;
}

void HumanPlayerUpkeepColonizationRequestPluginNode::fillNoMoreShipsMessage() {
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(NO_MORE_SHIPS_TEXT);
    bar.appendControls(true, true, false);
    // Accept needs no test here: this text is shown right after plan(), which has left at least
    // one entry in the list.
    bar.setControlsEnabled(true, true, false);
}

void HumanPlayerUpkeepColonizationRequestPluginNode::onPlanetEvent(quandrel::event::Event& event) {
    // Casting to a reference throws std::bad_cast for an event of another type, so the handler may
    // be registered only for planet events.
    auto& planet = dynamic_cast<BoardControllerPlanetEvent&>(event);
    onPlanetSelected(planet.hexIdx(), planet.planetIndex());
}

void HumanPlayerUpkeepColonizationRequestPluginNode::onPopupResource(quandrel::event::Event& event) {
    onResourceSelected(ControllerEventFields::colonizationResourceType(event));
}

model::player::PlayerModel& HumanPlayerUpkeepColonizationRequestPluginNode::clonePlayer() const {
    return RulesSupport::present(requireHumanPlayer().uiPlayerModel());
}

// Moves the income index by a step relative to its present value. plan() adds 1 and a withdrawal
// takes 1 away for the same resource, so the two must stay paired or the displayed income drifts
// from the plan.
void HumanPlayerUpkeepColonizationRequestPluginNode::changeCloneIncome(const std::shared_ptr<ResourceType>& type,
                                                                       int32_t delta) const {
    auto& track = RulesSupport::present(clonePlayer().populationTrack());
    track.setIncomeIndex(type, track.incomeIndexForResourceType(type) + delta);
}

// Withdrawal searches with a null resource and then reads the resource from the entry it finds, so
// it depends on equals() matching by place and leaving the resource aside. The end iterator means
// not planned.
std::vector<ColonizationData>::iterator HumanPlayerUpkeepColonizationRequestPluginNode::find(
    const ColonizationData& data) {
    for (auto it = _colonizedData.begin(); it != _colonizedData.end(); ++it) {
        if (it->equals(data)) return it;
    }
    return _colonizedData.end();
}

bool HumanPlayerUpkeepColonizationRequestPluginNode::isOrbital(int32_t hexIdx, int32_t planetIndex) const {
    auto clone = RulesSupport::present(requireHumanPlayer().uiGameModel()).boardModel();
    auto& sector = RulesSupport::present(RulesSupport::present(RulesSupport::present(clone).hexModelForIndex(hexIdx)).sector());
    auto planet = model::ModelUtil::elementAt<model::board::sector::Planet>(RulesSupport::present(sector.planets()),
                                                                            planetIndex);
    // A planet that is null or of another kind gives false, which leads the caller to the planet
    // popup.
    return std::dynamic_pointer_cast<model::board::sector::Orbital>(planet) != nullptr;
}

// Handles a tap in one of three ways: it withdraws the planet's entries, plans a place whose
// resource is fixed, or opens a popup and leaves the rest to onResourceSelected. Taps are ignored
// once the seat is ready to send, when there is no clone, or when the rules refuse the planet.
void HumanPlayerUpkeepColonizationRequestPluginNode::onPlanetSelected(int32_t hexIdx, int32_t planetIndex) {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    auto clone = seat.uiGameModel();
    if (!clone || !seat.canColonizePlanet(hexIdx, planetIndex, clone)) return;
    const auto& color = RulesSupport::present(seat.playerModel()).color();
    GameRulesNode& rules = requireGameRules();
    _scratch = ColonizationData(hexIdx, planetIndex);
    _scratch.colonize(clone, rules, color);
    // plan() does not mark the place on the clone's board, so colonize can propose one that is
    // already planned. Say place 0 is planned and proposed again: the second call is given that 0,
    // and if it yields an unplanned place 1, that one is used. If the result is planned too, the
    // index becomes -1, which means withdraw.
    if (find(_scratch) != _colonizedData.end()) {
        const int32_t planned = _scratch.populationIndex;
        _scratch.colonize(clone, rules, color, planned);
        // Every free place of the planet is planned already: the tap
        // withdraws the planet, so the plan keeps one entry per place.
        if (find(_scratch) != _colonizedData.end()) _scratch.populationIndex = -1;
    }
    auto board = boundBoard();
    auto& player = clonePlayer();
    if (_scratch.populationIndex == -1) {
        int32_t removed = 0;
        // Both places are tried, so one tap gives back everything planned on the planet. With
        // Money and Science planned there, each income index drops by 1 and removed ends at 2.
        for (int32_t place = 0; place <= 1; ++place) {
            auto it = find(ColonizationData(hexIdx, planetIndex, nullptr, place));
            if (it == _colonizedData.end()) continue;
            // The resource must be read before the erase, which invalidates the iterator.
            changeCloneIncome(it->resourceType, -1);
            _colonizedData.erase(it);
            ++removed;
            requireUI().updateResourcesAndInfluence();
        }
        if (board) board->removeAllColonizationShips(hexIdx, planetIndex);
        // The ship count is read before the ships are returned: 0 at this point means the last
        // ship had been planned, and only then is the change of text animated. Swapping this with
        // the next line would lose that whenever a ship comes back.
        showColonizationMessage(player.currentColonyShips() == 0);
        player.setCurrentColonyShips(player.currentColonyShips() + removed);
        return;
    }
    // Tested after the withdrawal branch, so that a planet can still be given back when no ships
    // are left.
    if (player.currentColonyShips() <= 0) return;
    if (_scratch.resourceType) {
        plan();
        requireUI().updateResourcesAndInfluence();
        if (player.currentColonyShips() == 0) {
            showNoMoreShipsMessage(true);
        } else {
            showColonizationMessage(false);
        }
        return;
    }
    // From here the resource is open. _scratch keeps the hex, planet and place until the popup
    // answers, and no ship or income is counted before that.
    auto& track = RulesSupport::present(player.populationTrack());
    // Tells whether the track can take one more step. With a size of 5, index 3 has room (4 < 5)
    // and index 4 has none. The clone's track is used, so steps already planned count as well.
    auto room = [&track](const std::shared_ptr<ResourceType>& type) {
        return track.incomeIndexForResourceType(type) + 1 < track.incomeSizeForResourceType(type);
    };
    auto& hex = RulesSupport::present(RulesSupport::present(clone->boardModel()).hexModelForIndex(hexIdx));
    auto& sector = RulesSupport::present(hex.sector());
    auto planet = model::ModelUtil::elementAt<model::board::sector::Planet>(RulesSupport::present(sector.planets()),
                                                                            planetIndex);
    // An orbital offers Money or Science; other planets offer Materials too.
    if (auto orbital = std::dynamic_pointer_cast<model::board::sector::Orbital>(planet)) {
        requireActionBar().updateBasicInfoAction(ORBITAL_INFO_TEXT);
        requirePopups().showOrbitalColonizationPopup(true, sector.sectorNumber(), orbital, room(ResourceType::Money()),
                                                     room(ResourceType::Science()));
    } else {
        requireActionBar().updateBasicInfoAction(WHITE_INFO_TEXT);
        requirePopups().showPlanetColonizationPopup(true, sector.sectorNumber(), planet, room(ResourceType::Money()),
                                                    room(ResourceType::Science()), room(ResourceType::Materials()));
    }
}

// Completes the place that onPlanetSelected left in _scratch. An answer without a resource, or one
// arriving when the last tap was a withdrawal (index -1), is dropped.
void HumanPlayerUpkeepColonizationRequestPluginNode::onResourceSelected(
    const std::shared_ptr<ResourceType>& resourceType) {
    if (requireHumanPlayer().readyToSend() || !resourceType || _scratch.populationIndex < 0) return;
    _scratch.resourceType = resourceType;
    auto& player = clonePlayer();
    if (player.currentColonyShips() <= 0) return;
    // The test has to mirror the one that opened the popup, so that the same popup is closed.
    if (isOrbital(_scratch.hexIdx, _scratch.planetIndex)) {
        requirePopups().hideOrbitalColonizationPopup(true);
    } else {
        requirePopups().hidePlanetColonizationPopup(true);
    }
    plan();
    requireUI().updateResourcesAndInfluence();
    // The bar still shows the popup's own text at this point, so the change is animated in both
    // cases, unlike after a direct plan with ships left.
    if (player.currentColonyShips() == 0) {
        showNoMoreShipsMessage(true);
    } else {
        showColonizationMessage(true);
    }
}

// Books _scratch into the plan. It expects a resource, a place of 0 or more and at least one ship
// on the clone, which both callers check first. With 2 ships and a Money index of 3, planning
// Money leaves 1 ship and index 4.
void HumanPlayerUpkeepColonizationRequestPluginNode::plan() {
    auto& player = clonePlayer();
    auto it = find(_scratch);
    if (it != _colonizedData.end()) {
        *it = _scratch;
    } else {
        _colonizedData.push_back(_scratch);
    }
    changeCloneIncome(_scratch.resourceType, 1);
    // Both callers read this count afterwards to choose their message, so it must be lowered
    // before plan() returns.
    player.setCurrentColonyShips(player.currentColonyShips() - 1);
    // The marker is only display: without a bound board the place is still planned and will be
    // sent.
    if (auto board = boundBoard()) {
        board->addColonizationShip(_scratch.hexIdx, _scratch.planetIndex, _scratch.populationIndex,
                                   _scratch.resourceType);
    }
}

}  // namespace tavimore::logic::player::human::plugin::upkeep
