// The battle controller's salvos, hits and casualties.

#include <algorithm>
#include <utility>

#include "engine/audio/SoundManager.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/MoreShotsHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipSelectionHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipShotDragHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"

namespace tavimore::display::navigation::screens::game::controllers {

using model::ship::shippartability::CannonShipPartAbility;
using model::ship::shippartability::MissileShipPartAbility;
using ::tavimore::display::game::battle::BattleLayerDisplay;
using ::tavimore::display::game::battle::center::BattleCenterPanelDisplay;
using ::tavimore::display::game::battle::groups::BattleFleetDisplay;
using ::tavimore::display::game::battle::groups::BattleGroupDisplay;
using ::tavimore::display::game::battle::groups::BattlePlanetDisplay;
using ::tavimore::display::game::battle::ships::BattleShipDisplay;

namespace {

// Calls `action` at the next notice of that type on the target, once.
template <class F>
void listenOnce(engine::notice::NoticeDispatcher& target, const char* type, F action) {
    // The listener has to know its own ID to remove itself, but the ID exists only after
    // addNoticeListener returns. Both therefore share a heap slot that starts at 0 and is filled
    // by the assignment below.
    auto id = std::make_shared<engine::notice::NoticeDispatcher::ListenerId>(0);
    auto* dispatcher = &target;
    *id = target.addNoticeListener(type, [dispatcher, id, action = std::move(action)](engine::notice::Notice&) mutable {
        // Removal comes before the action, so an action that starts another animation or adds
        // another listener on the same target does not meet this listener again.
        dispatcher->removeNoticeListener(*id);
        action();
    });
}

// Lists hold dynamically typed values. A non-number throws with its position rather than being
// converted into some index or unit ID that could exist.
int32_t intAt(const orvik::collection::ArrayList& list, int32_t i) {
    const runtime::Value v = list.get(i);
    if (!v.isNumber()) throw runtime::error::TypeError("list element " + std::to_string(i) + " is not a number");
    return runtime::Number::toInt32(v.number());
}

std::string colorText(const std::shared_ptr<model::PlayerColor>& color) {
    return color ? color->toString() : "null";
}

}  // namespace

// Picks the display ID from the weapon's class and damage: cannons are known for 1, 2 and 4,
// missiles only for 2. Everything else throws, including null, which fails both casts and ends up
// in the last message as "null".
std::string BattleControllerNode::weaponIDForWeapon(const model::ship::shippartability::ShipPartAbility* weapon) {
    if (auto* cannon = dynamic_cast<const CannonShipPartAbility*>(weapon)) {
        switch (cannon->damages()) {
            case 1:
                return "ion-cannon";
            case 2:
                return "plasma-cannon";
            case 4:
                return "antimatter-cannon";
            default:
                throw runtime::error::Error("invalid cannon type");
        }
    }
    if (auto* missile = dynamic_cast<const MissileShipPartAbility*>(weapon)) {
        if (missile->damages() == 2) return "plasma-missiles";
        throw runtime::error::Error("invalid missile type");
    }
    throw runtime::error::Error(std::string("invalid hit.weapon: ") + (weapon ? weapon->toString() : "null"));
}

// More lenient than weaponIDForWeapon: an unknown cannon damage, another weapon class or an absent
// audio manager gives a null sound instead of an error, and a missile gets the same sound whatever
// its damage.
engine::audio::SoundPtr BattleControllerNode::getShotSoundForWeapon(
    const std::shared_ptr<model::ship::shippartability::ShipPartAbility>& weapon) {
    if (!_audioManager) return nullptr;
    if (auto* cannon = dynamic_cast<const CannonShipPartAbility*>(weapon.get())) {
        switch (cannon->damages()) {
            case 1:
                return _audioManager->sound("ion_cannon");
            case 2:
                return _audioManager->sound("plasma_cannon");
            case 4:
                return _audioManager->sound("antimater_cannon");
            default:
                return nullptr;
        }
    }
    if (dynamic_cast<const MissileShipPartAbility*>(weapon.get())) return _audioManager->sound("rocket");
    return nullptr;
}

// Groups the hits by the unit that fired them, starts one salvo per ship and dispatches
// _firedEvent when the last one ends. If hits 0 and 1 come from unit 3 and hit 2 from unit 5, unit
// 3 fires two weapons, unit 5 fires one, and the event waits for both.
void BattleControllerNode::fireSalvos(const ColorPtr& playerColor, const orvik::collection::ArrayList& hitIndexes) {
    checkLayer();
    std::map<UnitIndex, std::vector<std::string>> salvos;
    std::map<UnitIndex, std::vector<engine::audio::SoundPtr>> sounds;
    for (int32_t i = 0; i < hitIndexes.size(); ++i) {
        auto hit = hitAt(intAt(hitIndexes, i));
        const UnitIndex key = unitIndex(playerColor, hit->sourceFleetUnitID());
        salvos[key].push_back(weaponIDForWeapon(hit->weapon().get()));
        // Pushed in step with the weapon ID, null sounds included, so that position i in both
        // lists belongs to the same shot.
        sounds[key].push_back(getShotSoundForWeapon(hit->weapon()));
    }
    // Without a salvo there is no finish notice to wait for, so the caller is answered at once.
    if (salvos.empty()) {
        dispatchKept(_firedEvent);
        return;
    }
    // Every ship is found before any salvo starts, so a fault starts nothing.
    std::vector<std::pair<UnitIndex, std::pair<std::shared_ptr<BattleShipDisplay>, double>>> shooters;
    for (const auto& [key, weapons] : salvos) {
        std::shared_ptr<BattleFleetDisplay> group;
        auto ship = findShip(playerColor, key.unitID, &group);
        if (!ship) throw runtime::error::Error("ship not found for unitID: " + std::to_string(key.unitID));
        shooters.push_back({key, {ship, 2 * group->w()}});
    }
    // All units are entered before the first salvo starts, because the finish listener takes an
    // empty map to mean that everything is done. Were they entered one by one, a first ship
    // finishing early would dispatch the event while others had yet to fire.
    for (const auto& [key, weapons] : salvos) {
        _salvosPerUnitIndex[key] = weapons;
        _soundsPerUnitIndex[key] = sounds[key];
    }
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    for (const auto& [key, shooter] : shooters) {
        // A plain copy for the lambda: C++17 cannot capture a structured binding, and the shooters
        // list is gone by the time the notice arrives.
        const UnitIndex unit = key;
        listenOnce(*shooter.first, BattleShipDisplay::FIRE_SALVO_FINISHED_EVENT, [weak, unit] {
            auto self = weak.lock();
            if (!self) return;
            self->_salvosPerUnitIndex.erase(unit);
            self->_soundsPerUnitIndex.erase(unit);
            if (self->_salvosPerUnitIndex.empty()) self->dispatchKept(self->_firedEvent);
        });
        // The sounds are passed by address from the member map, not from the local one, which ends
        // with this method.
        shooter.first->fireSalvo(_salvosPerUnitIndex[key], shooter.second, &_soundsPerUnitIndex[key],
                                 _audioManager.get());
    }
}

// Works like fireSalvos for the side being hit, grouping by the unit each hit was assigned to. It
// shares _salvosPerUnitIndex with fireSalvos, so the firing has to be finished first; entries left
// from it would hold back _receivedFireEvent.
void BattleControllerNode::receiveSalvos(const ColorPtr& playerColor, const IntMap& unitIDsByHitIndex) {
    checkLayer();
    std::map<UnitIndex, std::vector<std::string>> salvos;
    unitIDsByHitIndex.forEach([&](const int32_t& hitIndex, const int32_t& unitID) {
        // Several hits may name the same unit: hits 0 and 1 on unit 4 and hit 2 on unit 6 give
        // lists of two weapons and one.
        salvos[unitIndex(playerColor, unitID)].push_back(weaponIDForWeapon(hitAt(hitIndex)->weapon().get()));
    });
    if (salvos.empty()) {
        dispatchKept(_receivedFireEvent);
        return;
    }
    std::vector<std::pair<UnitIndex, std::pair<std::shared_ptr<BattleShipDisplay>, double>>> targets;
    for (const auto& [key, weapons] : salvos) {
        std::shared_ptr<BattleFleetDisplay> group;
        auto ship = findShip(playerColor, key.unitID, &group);
        if (!ship) throw runtime::error::Error("ship not found for unitID: " + std::to_string(key.unitID));
        targets.push_back({key, {ship, 2 * group->w()}});
    }
    // Entered completely before any ship starts receiving, since the first finish checks whether
    // the map is empty.
    for (const auto& [key, weapons] : salvos) _salvosPerUnitIndex[key] = weapons;
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    for (const auto& [key, target] : targets) {
        const UnitIndex unit = key;
        listenOnce(*target.first, BattleShipDisplay::RECEIVE_SALVO_FINISHED_EVENT, [weak, unit] {
            auto self = weak.lock();
            if (!self) return;
            self->_salvosPerUnitIndex.erase(unit);
            if (self->_salvosPerUnitIndex.empty()) self->dispatchKept(self->_receivedFireEvent);
        });
        target.first->receiveSalvo(_salvosPerUnitIndex[key], target.second, _hitSound, _audioManager.get());
    }
}

// Planets need only the number of hits, not the weapons. Hits 0 and 1 on planet 1 and hit 2 on
// planet 0 give the counts 1 for planet 0 and 2 for planet 1.
void BattleControllerNode::receivePlanetSalvos(const IntMap& planetIndicesByHitIndex) {
    checkLayer();
    std::map<int32_t, int32_t> counts;
    planetIndicesByHitIndex.forEach([&](const int32_t&, const int32_t& planetIndex) { ++counts[planetIndex]; });
    if (counts.empty()) {
        dispatchKept(_receivedFireEvent);
        return;
    }
    const auto& groups = _layer->defenderGroups();
    std::vector<std::pair<int32_t, std::shared_ptr<BattlePlanetDisplay>>> targets;
    for (const auto& [planetIndex, count] : counts) {
        // The planet index is used directly as a position among the defender groups, so it must
        // lie within the list. The cast below also rejects a group that shows something other than
        // a planet. Both checks are passed for all targets before a count is stored or an
        // animation begun.
        if (planetIndex < 0 || planetIndex >= static_cast<int32_t>(groups.size())) {
            throw runtime::error::RangeError("no planet group at index " + std::to_string(planetIndex));
        }
        auto planet = std::dynamic_pointer_cast<BattlePlanetDisplay>(groups[planetIndex]);
        if (!planet) throw runtime::error::Error("no planet group at index " + std::to_string(planetIndex));
        targets.emplace_back(planetIndex, planet);
    }
    for (const auto& [planetIndex, count] : counts) _salvoCountPerPlanetIndex[planetIndex] = count;
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    for (const auto& [planetIndex, planet] : targets) {
        const int32_t index = planetIndex;
        listenOnce(*planet, BattlePlanetDisplay::RECEIVE_SALVO_FINISHED_EVENT, [weak, index] {
            auto self = weak.lock();
            if (!self) return;
            // Each planet strikes itself off and the one that empties the map reports, so the
            // order in which they finish does not matter.
            self->_salvoCountPerPlanetIndex.erase(index);
            if (self->_salvoCountPerPlanetIndex.empty()) self->dispatchKept(self->_receivedFireEvent);
        });
        planet->receiveSalvo(_salvoCountPerPlanetIndex[planetIndex], 2 * planet->w(), _hitSound, _audioManager.get());
    }
}

void BattleControllerNode::receiveNuke() {
    checkLayer();
    const auto& groups = _layer->defenderGroups();
    // Only a planet battle strikes planets; a layer without defender groups
    // reports at once rather than leave its caller waiting.
    if (groups.empty()) {
        dispatchKept(_receivedNukeEvent);
        return;
    }
    // The delay grows by one step per planet, so with three planets they start after one, two and
    // three times NUKE_DELAY.
    double delay = NUKE_DELAY;
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    for (size_t k = 0; k < groups.size(); ++k) {
        auto planet = std::dynamic_pointer_cast<BattlePlanetDisplay>(groups[k]);
        if (!planet) throw runtime::error::Error("no planet group at index " + std::to_string(k));
        const int32_t maximum = battlePlanet(static_cast<int32_t>(k))->populationPlaces()->size();
        // Only the last planet is listened to. It starts latest, and its finish stands for the
        // whole strike.
        if (k + 1 == groups.size()) {
            listenOnce(*planet, BattlePlanetDisplay::NUKE_FINISHED_EVENT, [weak] {
                if (auto self = weak.lock()) self->dispatchKept(self->_receivedNukeEvent);
            });
        }
        planet->receiveNuke(delay, 0, maximum, _nukeSound, _audioManager.get());
        delay += NUKE_DELAY;
    }
}

void BattleControllerNode::destroyShips(const ColorPtr& playerColor,
                                        const orvik::collection::ArrayListPtr& destroyedUnitIDs) {
    removeShips(playerColor, destroyedUnitIDs, false);
}

void BattleControllerNode::retreatShips(const ColorPtr& playerColor,
                                        const orvik::collection::ArrayListPtr& retreatingUnitIDs) {
    removeShips(playerColor, retreatingUnitIDs, true);
}

// Common path for destroyed and retreating ships, in two phases: the ships animate out, then
// groups left without ships minimise and are removed. The event for the chosen kind is dispatched
// after the second phase, or at once when the list is null or empty.
void BattleControllerNode::removeShips(const ColorPtr& playerColor, const orvik::collection::ArrayListPtr& unitIDs,
                                       bool retreat) {
    checkLayer();
    const EventPtr& finished = retreat ? _shipsRetreatedEvent : _shipsDestroyedEvent;
    if (!unitIDs || unitIDs->isEmpty()) {
        dispatchKept(finished);
        return;
    }
    // One call's own lists: the IDs still leaving and the groups they leave,
    // each group once in the order first met (held weakly: the layer owns them).
    struct Removal {
        std::vector<int32_t> leaving;
        std::vector<std::weak_ptr<BattleFleetDisplay>> groups;
        // Stays empty until the last ship has left, then holds the emptied groups whose minimising
        // has not ended yet.
        std::vector<std::weak_ptr<BattleFleetDisplay>> shrinking;
    };
    auto removal = std::make_shared<Removal>();
    std::vector<std::pair<std::shared_ptr<BattleShipDisplay>, double>> ships;
    for (int32_t i = 0; i < unitIDs->size(); ++i) {
        const int32_t unitID = intAt(*unitIDs, i);
        std::shared_ptr<BattleFleetDisplay> group;
        auto ship = findShip(playerColor, unitID, &group);
        // Every ID is resolved before an animation starts, so an unknown unit throws while all
        // ships are still in place.
        if (!ship) throw runtime::error::Error("ship not found for unitID: " + std::to_string(unitID));
        const auto& groupPtr = group;
        const bool known = std::any_of(removal->groups.begin(), removal->groups.end(),
                                       [&](const auto& g) { return g.lock() == groupPtr; });
        if (!known) removal->groups.push_back(groupPtr);
        // Pushed together with the entry in ships below, so that both lists share their positions;
        // the listener loop further down relies on it.
        removal->leaving.push_back(unitID);
        ships.emplace_back(ship, group->w());
    }
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    const bool attacker = isAttacker(playerColor);
    // Starts the second phase. Each ship's listener carries a copy of this closure, and the one
    // that empties the leaving list runs it.
    auto allLeft = [weak, removal, attacker, retreat] {
        auto self = weak.lock();
        if (!self || !self->_layer) return;
        const EventPtr& event = retreat ? self->_shipsRetreatedEvent : self->_shipsDestroyedEvent;
        // A side's last group is never shrunk away.
        if (self->sideGroups(attacker).size() <= 1) {
            self->dispatchKept(event);
            return;
        }
        for (auto it = removal->groups.rbegin(); it != removal->groups.rend(); ++it) {
            auto group = it->lock();
            // Groups that still have ships stay as they are. The list is walked backwards, so if
            // groups A and B were met in that order and both are empty, B is minimised before A.
            if (group && group->remainingShipCount() == 0) removal->shrinking.push_back(group);
        }
        if (removal->shrinking.empty()) {
            self->dispatchKept(event);
            return;
        }
        // Loops over a copy, because the finish listener erases from the shrinking list and would
        // invalidate the iteration if a group finished while the loop is running.
        for (const auto& weakGroup : std::vector(removal->shrinking)) {
            auto group = weakGroup.lock();
            listenOnce(*group, BattleGroupDisplay::MINIMIZE_FINISHED, [weak, removal, weakGroup, retreat] {
                auto self = weak.lock();
                auto group = weakGroup.lock();
                // The group is detached and disposed of even when the controller is gone; only the
                // event further down needs the controller.
                if (group) {
                    group->removeFromParent();
                    group->dispose();
                }
                auto& list = removal->shrinking;
                // Entries whose group no longer exists are dropped as well, so that they cannot
                // keep the list from becoming empty and the event from going out.
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const auto& g) { return g.lock() == group || g.expired(); }),
                           list.end());
                if (self && list.empty()) {
                    self->dispatchKept(retreat ? self->_shipsRetreatedEvent : self->_shipsDestroyedEvent);
                }
            });
            group->minimize();
        }
    };
    // Listeners are attached in a loop of their own, before any ship moves. A finish erases from
    // the leaving list, and with 3, 5 and 8 leaving, losing 3 in between would make position 1
    // read 8 instead of 5.
    for (size_t i = 0; i < ships.size(); ++i) {
        const int32_t unitID = removal->leaving[i];
        auto& ship = ships[i].first;
        listenOnce(*ship,
                   retreat ? BattleShipDisplay::RETREAT_FINISHED_EVENT : BattleShipDisplay::DESTRUCTION_FINISHED_EVENT,
                   [removal, unitID, allLeft] {
                       auto& leaving = removal->leaving;
                       auto it = std::find(leaving.begin(), leaving.end(), unitID);
                       if (it != leaving.end()) leaving.erase(it);
                       if (leaving.empty()) allLeft();
                   });
    }
    // The figure handed over scales with the width of the ship's group: for a group 200 wide, a
    // retreat gets 300 and a destruction about 220.
    for (auto& [ship, groupWidth] : ships) {
        if (retreat) {
            ship->retreat(1.5 * groupWidth);
        } else {
            ship->destruct(1.1 * groupWidth, false, _explosionSound, _audioManager.get());
        }
    }
}

// Fills the centre panel with one shot per hit and runs a chain: the panel appears, the shots
// enter, then dragging and selection are switched on and _hitsRevealedEvent is dispatched.
void BattleControllerNode::revealHits(const orvik::collection::ArrayList& hitIndexes, const ColorPtr& playerColor) {
    checkLayer();
    auto& panel = *_layer->centerPanel();
    panel.clear();
    const bool attacker = isAttacker(playerColor);
    const char* align = attacker ? "right" : "left";
    for (int32_t i = 0; i < hitIndexes.size(); ++i) {
        const int32_t hitIndex = intAt(hitIndexes, i);
        auto hit = hitAt(hitIndex);
        const int32_t die = hit->value();
        // A hit without a source ship counts as having no computers.
        const int32_t computers = hit->sourceShip() ? hit->sourceShip()->computers() : 0;
        auto shot = panel.addShot(weaponIDForWeapon(hit->weapon().get()), die, computers);
        // The hit index becomes the shot's name, which is how tapHit and untapHit find it later.
        shot->setName(std::to_string(hitIndex));
        // Shots that cannot hit are dimmed. A die of 5 with 1 computer reaches 6 and is bright, 4
        // with 1 stays at 5 and is dim, and a 1 is dim whatever the computers add.
        shot->setAlpha(die > 1 && die + computers >= 6 ? 1 : 0.4);
        shot->setHAlign(align);
    }
    panel.setHAlign(align);
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    std::weak_ptr<BattleLayerDisplay> weakLayer = _layer;
    // The listener on the shots is added only once the panel is in place, and each listener is set
    // before the animation it waits for begins.
    listenOnce(*_layer, BattleLayerDisplay::SHOW_CENTER_PANEL_FINISHED_EVENT, [weak, weakLayer] {
        auto layer = weakLayer.lock();
        if (!layer) return;
        auto& panel = *layer->centerPanel();
        listenOnce(panel, BattleCenterPanelDisplay::SHOT_ENTRY_FINISHED_EVENT, [weak] {
            auto self = weak.lock();
            if (!self || !self->_layer) return;
            // The handler is updated and the input switched on before the event, so whoever reacts
            // to the event finds the shots ready to use.
            if (self->_moreShotsHandler) self->_moreShotsHandler->update();
            self->setUserShipHitDragEnabled(true);
            self->setUserShipHitSelectionEnabled(true);
            self->dispatchKept(self->_hitsRevealedEvent);
        });
        panel.animateShotsEntry();
    });
    _layer->showCenterPanel();
}

// Undoes revealHits in reverse: first the buttons slide out, then the centre panel, then
// _hitsHiddenEvent is dispatched.
void BattleControllerNode::hideHits() {
    checkLayer();
    // The side of the current player decides which button's end is awaited, the same left for
    // attacker and right for defender as in updateCenterPanelButtons.
    const bool attacker = isAttacker(liveModel().currentPlayerColor());
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    std::weak_ptr<BattleLayerDisplay> weakLayer = _layer;
    listenOnce(*_layer,
               attacker ? BattleLayerDisplay::HIDE_LEFT_BUTTON_FINISHED_EVENT
                        : BattleLayerDisplay::HIDE_RIGHT_BUTTON_FINISHED_EVENT,
               [weak, weakLayer] {
                   auto layer = weakLayer.lock();
                   if (!layer) return;
                   listenOnce(*layer, BattleLayerDisplay::HIDE_CENTER_PANEL_FINISHED_EVENT, [weak] {
                       if (auto self = weak.lock()) self->dispatchKept(self->_hitsHiddenEvent);
                   });
                   layer->hideCenterPanel();
                   // The press listeners from updateCenterPanelButtons are dropped on both sides,
                   // so none is left over when the buttons are shown again.
                   layer->removeNoticeListeners(BattleLayerDisplay::LEFT_BUTTON_TRIGGERED_EVENT);
                   layer->removeNoticeListeners(BattleLayerDisplay::RIGHT_BUTTON_TRIGGERED_EVENT);
               });
    _layer->hideLeftButton();
    _layer->hideRightButton();
}

// Dims the shot to the same 0.4 that revealHits gives to misses. It works only for an index
// revealed since the panel was last cleared; any other throws.
void BattleControllerNode::tapHit(int32_t hitIndex) {
    checkLayer();
    auto shot = _layer->centerPanel()->getShotByName(std::to_string(hitIndex));
    if (!shot) throw runtime::error::Error("shot not found for hitIndex: " + std::to_string(hitIndex));
    shot->setAlpha(0.4);
}

void BattleControllerNode::untapHit(int32_t hitIndex) {
    checkLayer();
    auto shot = _layer->centerPanel()->getShotByName(std::to_string(hitIndex));
    if (!shot) throw runtime::error::Error("shot not found for hitIndex: " + std::to_string(hitIndex));
    // Sets full alpha without looking at the die, so it is meant for a shot that tapHit dimmed
    // before.
    shot->setAlpha(1);
}

// Shows the hit counts beside one ship. The counts replace the old ones, so the caller passes
// totals and not increments.
void BattleControllerNode::updateShipHits(int32_t ionCount, int32_t plasmaCount, int32_t antimatterCount,
                                          const ColorPtr& targetColor, int32_t unitID) {
    checkLayer();
    const auto& battle = battleModel();
    bool attacker;
    // Colours are compared as pointers, so the caller must pass the battle's own colour object.
    // The null test keeps a null target from matching a side whose colour is null.
    if (targetColor && targetColor == battle.attackerColor()) {
        attacker = true;
    } else if (targetColor && targetColor == battle.defenderColor()) {
        attacker = false;
    } else {
        throw runtime::error::ArgumentError("invalid target color: " + colorText(targetColor));
    }
    auto fleet = sideFleet(attacker);
    // A side without a fleet ends in the same error as an unknown unit.
    auto unit = fleet ? fleet->fleetUnit(unitID) : nullptr;
    if (!unit) throw runtime::error::Error("ship not found for unitID: " + std::to_string(unitID));
    const std::string name = std::to_string(unitID);
    for (const auto& group : sideGroups(attacker)) {
        auto fleetGroup = std::dynamic_pointer_cast<BattleFleetDisplay>(group);
        // A fleet group carries the name of its ship type, which leads from the unit to its group.
        // Planet groups fail the cast and are passed over.
        if (!fleetGroup || fleetGroup->name() != unit->shipType()->name) continue;
        auto ship = fleetGroup->getShipByName(name);
        if (!ship) throw runtime::error::Error("ship not found for unitID: " + name);
        // A ship without a hit readout is skipped without an error.
        if (auto readout = fleetGroup->getShipHit(*ship)) readout->setHitCount(ionCount, plasmaCount, antimatterCount);
    }
}

void BattleControllerNode::updatePlanetHits(int32_t count, int32_t planetIndex) {
    checkLayer();
    auto planet = battlePlanet(planetIndex);
    const auto& groups = _layer->defenderGroups();
    if (planetIndex >= static_cast<int32_t>(groups.size())) {
        throw runtime::error::RangeError("no planet group at index " + std::to_string(planetIndex));
    }
    auto group = std::dynamic_pointer_cast<BattlePlanetDisplay>(groups[planetIndex]);
    if (!group) throw runtime::error::Error("no planet group at index " + std::to_string(planetIndex));
    // A preview from the model, which stays unchanged: 3 occupied places and 2 hits show 1 colony,
    // while 5 hits would give -2 and are held at 0. The hit count itself is shown uncut.
    const int32_t colonies = std::max(0, planet->occupiedPopulationPlacesCount() - count);
    group->setColonies(colonies, planet->populationPlaces()->size());
    group->setHits(count);
}

// Writes to the one selected-ship display of the group, not to the readout beside a ship as
// updateShipHits does. No unit ID is passed, so the caller must supply the figures of the ship
// that is selected.
void BattleControllerNode::updateSelectedShipHits(int32_t hull, int32_t maxHull, int32_t ionCount, int32_t plasmaCount,
                                                  int32_t antimatterCount, const ColorPtr& targetColor,
                                                  const ShipTypePtr& shipType) {
    auto group = findGroup(targetColor, shipType);
    if (!group) throw runtime::error::Error("no group for ship type " + shipType->name);
    group->selectedHitDisplay()->setHull(hull, maxHull);
    group->selectedHitDisplay()->setHitCount(ionCount, plasmaCount, antimatterCount);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
