/*
 * Turns the combat state changes announced by the arbiter into battle animations and keeps the
 * engine paused while they play. WILL_SWITCH_STATE reaches onWillSwitchState, which picks a branch
 * from the pair of states; the animation branches go through holdUntil, which pauses, registers a
 * one-shot listener, starts the animation and resumes on its end event. Opening the battle layer
 * is a longer chain of three such waits. The node holds the others by weak pointers, locks them at
 * use and raises a null-reference error where the work cannot go on without one.
 */
#include "tavimore/display/navigation/screens/game/updaters/BattleUpdaterNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/logic/state/game/phase/combat/AssignHitsStateNode.h"
#include "tavimore/logic/state/game/phase/combat/AssignPlanetHitsStateNode.h"
#include "tavimore/logic/state/game/phase/combat/AttackPlanetStateNode.h"
#include "tavimore/logic/state/game/phase/combat/AttackStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CasualtiesStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/combat/HitsResolverStateNode.h"
#include "tavimore/logic/state/game/phase/combat/PlanetHitsResolverStateNode.h"
#include "tavimore/logic/state/game/phase/combat/RetreatStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/InitiativeQueue.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"

namespace tavimore::display::navigation::screens::game::updaters {

using quandrel::arbiter::ArbiterStateEvent;
using quandrel::event::Listener;
namespace combat = logic::state::game::phase::combat;
namespace events = controllers::event;

// Five references are filled in, but just three form the group that triggers
// onNodePropertiesChanged. A change of the board or popup controller therefore does not
// re-register the listener; those two are checked when they are used.
ORVIK_DEFINE_CLASS(
    BattleUpdaterNode, "com.veltrane.display.navigation.screens.game.updaters::BattleUpdaterNode",
    quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<BattleUpdaterNode>()); })
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &BattleUpdaterNode::_gameModel)
        .field("arbiter", "GlobalReference", "GameRoot://Arbiter", &BattleUpdaterNode::_arbiter)
        .field("boardController", "GlobalReference", "GameRoot://Controllers/BoardController",
               &BattleUpdaterNode::_boardController)
        .field("popupController", "GlobalReference", "GameRoot://Controllers/PopupController",
               &BattleUpdaterNode::_popupController)
        .field("battleController", "GlobalReference", "GameRoot://Controllers/BattleController",
               &BattleUpdaterNode::_battleController)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameModel, arbiter, battleController",
                &BattleUpdaterNode::onNodePropertiesChanged))

namespace {

// Gives null both for an empty pointer and for a state of another type, so a branch can test and
// use the result in one step.
template <class T>
const T* as(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state) {
    return dynamic_cast<const T*>(state.get());
}

// Being noreturn, it lets the accessors below dereference right after their check without a dead
// return.
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}

// The reference does not share ownership: something else must keep the object alive while it is
// used.
template <class T>
T& present(const std::shared_ptr<T>& value) {
    if (!value) nullReference();
    return *value;
}

}  // namespace

BattleUpdaterNode::BattleUpdaterNode() : Node(NAME) {}

BattleUpdaterNode::~BattleUpdaterNode() { stopListening(); }

// Unregisters first, so repeated calls leave one listener at the most, and a call with allSet
// false leaves none.
void BattleUpdaterNode::onNodePropertiesChanged(bool allSet) {
    stopListening();
    if (!allSet) return;
    auto arbiter = _arbiter.lock();
    arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                              Listener::of(this, &BattleUpdaterNode::onWillSwitchState));
    // Kept apart from _arbiter, which may already be empty or point to another node at the next
    // change; the removal has to go to the arbiter that got the listener.
    _listenedArbiter = arbiter;
}

void BattleUpdaterNode::stopListening() {
    _oneShots.clear();
    // With nothing registered or the arbiter gone, the lock fails and the removal is skipped, so
    // the method can be called at any time.
    if (auto arbiter = _listenedArbiter.lock()) {
        arbiter->removeEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                                     Listener::identity(this, &BattleUpdaterNode::onWillSwitchState));
    }
    _listenedArbiter.reset();
}

quandrel::arbiter::ArbiterNode& BattleUpdaterNode::arbiter() const { return present(_arbiter.lock()); }

// The reference is typed as a plain Node, so the interface is reached by a dynamic cast; an
// expired reference and a node without the interface both end in the same error.
controllers::IBattleController& BattleUpdaterNode::battle() const {
    auto* controller = dynamic_cast<controllers::IBattleController*>(_battleController.lock().get());
    if (!controller) nullReference();
    return *controller;
}

controllers::IPopupController& BattleUpdaterNode::popups() const {
    auto* controller = dynamic_cast<controllers::IPopupController*>(_popupController.lock().get());
    if (!controller) nullReference();
    return *controller;
}

controllers::BoardControllerNode& BattleUpdaterNode::board() const {
    auto* controller = dynamic_cast<controllers::BoardControllerNode*>(_boardController.lock().get());
    if (!controller) nullReference();
    return *controller;
}

// The pause check makes a second call harmless to a running engine, which matters when several
// one-shot listeners answer the same event.
void BattleUpdaterNode::resume() {
    if (auto arbiter = _arbiter.lock(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

void BattleUpdaterNode::initBattleLayer() {
    auto model = _gameModel.lock();
    const auto& battleModel = present(model).battleModel();
    const auto& place = present(battleModel).battlePlaceHexModel();
    const int32_t idx = present(place).idx();
    auto& boardController = board();
    // These two calls serve as checks only. Whatever may be missing raises its error before the
    // pause below, so a failed start does not leave the engine held.
    popups();
    battle();
    arbiter().pauseExecution();
    // Camera on the battle hex, then the announcement, then the battle layer.
    _oneShots.listenOnce(_boardController.lock(), events::BoardControllerEvent::FOCUSED, [this] {
        _oneShots.listenOnce(_popupController.lock(), events::PopupControllerEvent::HIDE, [this] {
            _oneShots.listenOnce(_battleController.lock(), events::BattleControllerEvent::SHOWN, [this] {
                // Looked up without board(), which would throw: if the board has gone in the
                // meantime, the overlay step is skipped and the engine still resumes.
                if (auto* b = dynamic_cast<controllers::BoardControllerNode*>(_boardController.lock().get())) {
                    b->hideOverlay(false);
                }
                resume();
            });
            battle().createBattleDisplay(true, true);
        });
        popups().showBeginBattlePopup(true);
    });
    boardController.focusOnHex(idx, true, true);
    boardController.updateHexOverlay({idx});
    boardController.showOverlay(true);
}

// Looks through the arbiter's current states rather than a flag of this node, so the answer does
// not depend on _enabled or on an animation playing. Without an arbiter or a state container it is
// false.
bool BattleUpdaterNode::battleInProgress() const {
    auto arbiter = _arbiter.lock();
    auto states = arbiter ? arbiter->states() : nullptr;
    if (!states) return false;
    for (const auto& state : states->nodes()) {
        if (dynamic_cast<const combat::BattleStateNode*>(state.get())) return true;
    }
    return false;
}

// The controller is resolved before the pause, so a missing one throws while the engine still
// runs. The animation is called before this method returns and can be taken by reference, while
// `then` has to outlive the call and is moved into the listener.
void BattleUpdaterNode::holdUntil(const char* type,
                                  const std::function<void(controllers::IBattleController&)>& animation,
                                  std::function<void()> then) {
    auto& controller = battle();
    arbiter().pauseExecution();
    _oneShots.listenOnce(_battleController.lock(), type, [this, then = std::move(then)] {
        if (then) then();
        resume();
    });
    // Started last, so that an animation which reports its end at once still finds the listener in
    // place.
    animation(controller);
}

// The branches are tried in order and the first match wins, so the narrow pairs of current and
// next state must stay ahead of the tests that look at one state alone.
void BattleUpdaterNode::onWillSwitchState(ArbiterStateEvent& event) {
    if (!_enabled) return;
    const auto& current = event.currentState();
    const auto& next = event.newState();
    using Battle = controllers::IBattleController;
    if (as<combat::CombatPhaseStateNode>(current) && as<combat::BattleStateNode>(next)) {
        initBattleLayer();
    } else if (as<combat::BattleStateNode>(current) && as<combat::CombatPhaseStateNode>(next)) {
        holdUntil(events::BattleControllerEvent::DESTROYED, [](Battle& b) { b.destroyBattleDisplay(true, true); });
    } else if (auto* assign = as<combat::AssignHitsStateNode>(next); as<combat::AttackStateNode>(current) && assign) {
        auto color = present(assign->attackerFleet()).ownerColor();
        // A missing hit list becomes an empty one, because the lambda dereferences it; the salvo
        // is then fired with no hits.
        auto hits = assign->hitIndexes() ? assign->hitIndexes() : orvik::collection::ArrayList::create();
        holdUntil(events::BattleControllerEvent::FIRED, [color, hits](Battle& b) { b.fireSalvos(color, *hits); });
    } else if (auto* assignPlanet = as<combat::AssignPlanetHitsStateNode>(next);
               as<combat::AttackPlanetStateNode>(current) && assignPlanet) {
        auto color = present(assignPlanet->attackerFleet()).ownerColor();
        auto hits = assignPlanet->hitIndexes() ? assignPlanet->hitIndexes() : orvik::collection::ArrayList::create();
        holdUntil(events::BattleControllerEvent::FIRED, [color, hits](Battle& b) { b.fireSalvos(color, *hits); });
    } else if (auto* attackPlanet = as<combat::AttackPlanetStateNode>(current);
               attackPlanet && attackPlanet->isNeutronBombs()) {
        // Reached when an attack with neutron bombs leads to some state other than
        // AssignPlanetHitsStateNode; that pair was taken by the branch above and plays salvos.
        holdUntil(events::BattleControllerEvent::RECEIVED_NUKE, [](Battle& b) { b.receiveNuke(); });
    } else if (auto* resolver = as<combat::HitsResolverStateNode>(current);
               resolver && as<combat::CasualtiesStateNode>(next)) {
        auto color = present(resolver->fleetTarget()).ownerColor();
        auto hits = resolver->assignedHits() ? resolver->assignedHits()
                                             : orvik::collection::TypedMap<int32_t, int32_t>::create();
        // The fleets are refreshed when the received fire has played out but before the engine
        // resumes, so the next state does not start on the old display.
        holdUntil(
            events::BattleControllerEvent::RECEIVED_FIRE, [color, hits](Battle& b) { b.receiveSalvos(color, *hits); },
            [this] { battle().updateFleets(); });
    } else if (auto* planetResolver = as<combat::PlanetHitsResolverStateNode>(next);
               as<combat::AssignPlanetHitsStateNode>(current) && planetResolver) {
        // The planet's hits are read from the state being entered, whereas the ships' hits above
        // come from the resolver being left.
        auto hits = planetResolver->assignedHits() ? planetResolver->assignedHits()
                                                   : orvik::collection::TypedMap<int32_t, int32_t>::create();
        holdUntil(events::BattleControllerEvent::RECEIVED_FIRE, [hits](Battle& b) { b.receivePlanetSalvos(*hits); });
    } else if (auto* casualties = as<combat::CasualtiesStateNode>(current)) {
        auto color = present(casualties->fleetTarget()).ownerColor();
        auto destroyed = casualties->destroyedUnitIDs();
        holdUntil(events::BattleControllerEvent::SHIPS_DESTROYED,
                  [color, destroyed](Battle& b) { b.destroyShips(color, destroyed); });
    } else if (auto* retreat = as<combat::RetreatStateNode>(next)) {
        auto model = _gameModel.lock();
        const auto& battleModel = present(present(model).battleModel());
        const auto& queue = retreat->retreatingQueue();
        // A null queue, like an empty one, starts no animation and so never pauses the engine.
        if (!queue) return;
        for (const auto& entry : *queue->initiativeQueueNodes()) {
            const auto& owner = entry->shipOwnerColor();
            // An owner other than the attacker is taken to be the defender; there is no third
            // case.
            const auto& fleet =
                owner == battleModel.attackerColor() ? battleModel.attackerFleet() : battleModel.defenderFleet();
            // Stays empty when the fleet is missing or has no units of this type; the retreat is
            // still requested, with an empty list.
            auto unitIDs = orvik::collection::ArrayList::create();
            if (fleet) {
                if (auto units = fleet->fleetUnits(entry->shipType())) {
                    for (const auto& unit : *units) unitIDs->add(runtime::Value(unit->ID()));
                }
            }
            // Every pending listener answers the first retreat's end: the
            // engine goes on while later retreats may still be playing.
            holdUntil(events::BattleControllerEvent::SHIPS_RETREATED,
                      [owner, unitIDs](Battle& b) { b.retreatShips(owner, unitIDs); });
        }
    } else if (auto* left = as<combat::RetreatStateNode>(current)) {
        const auto& destinations = left->retreatingHexModelIndexes();
        // Returning here means that the board controller is needed only when there are
        // destinations to redraw.
        if (!destinations) return;
        auto& boardController = board();
        // Destinations 4 and 9, for example, give updateHex(4) and updateHex(9). Nothing is
        // animated here, so the engine is not paused.
        for (int32_t i = 0; i < destinations->size(); ++i) {
            boardController.updateHex(static_cast<int32_t>(destinations->get(i).number()));
        }
    }
}

}  // namespace tavimore::display::navigation::screens::game::updaters
