/*
 * Turns battle controller requests into log entries and test inputs into events. A request method
 * writes one line to the call log at once; those that stand for an animation also queue a step,
 * and settle() later runs the queue in order, so the matching event goes out only then. The input
 * methods skip both log and queue and dispatch their event before they return. A typical test lets
 * the code under test make a request, settles, sends an input and then reads the log or the public
 * state.
 */
#include "tavimore/logic/player/human/support/FakeBattleController.h"

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace humantest {

namespace events = controllers::event;

ORVIK_DEFINE_CLASS(FakeBattleController, "tests.human::FakeBattleController", quandrel::core::Node)

namespace {

// A null pointer is logged as the word "null", so a call made without a colour can still be
// checked in the log instead of crashing the fake.
std::string label(const std::shared_ptr<tavimore::model::PlayerColor>& color) {
    return color ? color->toString() : "null";
}

std::string label(const std::shared_ptr<tavimore::model::ship::ShipType>& type) {
    return type ? type->toString() : "null";
}

}  // namespace

// Sends an event that carries nothing but its type. The queued steps use it to report that an
// animation has ended.
void FakeBattleController::dispatchPlain(const char* type) {
    auto event = std::make_shared<events::BattleControllerEvent>(type);
    dispatchEvent(*event);
}

void FakeBattleController::showBattleDisplay(bool) {
    record("showBattleDisplay");
    // The flag changes inside the step, not at the request, so until settle() the layer still
    // reads as it did before. It is set ahead of the dispatch so that a listener reading
    // layerShown during SHOWN sees the new value.
    later([this] {
        layerShown = true;
        dispatchPlain(events::BattleControllerEvent::SHOWN);
    });
}

void FakeBattleController::hideBattleDisplay(bool, double) {
    record("hideBattleDisplay");
    // Mirrors the show step: layerShown stays as it was until settle(), and is already false when
    // HIDDEN reaches the listeners.
    later([this] {
        layerShown = false;
        dispatchPlain(events::BattleControllerEvent::HIDDEN);
    });
}

// Logs the indexes as one comma-separated word followed by the colour, then queues HITS_REVEALED.
// The list is read now, so later changes to it do not alter the entry.
void FakeBattleController::revealHits(const orvik::collection::ArrayList& hitIndexes, const ColorPtr& color) {
    std::string list;
    for (int32_t i = 0; i < hitIndexes.size(); ++i) {
        // The comma goes before every element but the first, so indexes 0, 1 and 4 give "0,1,4"
        // with no trailing comma. Each value is read as a number and cut to an integer, which
        // keeps decimals out of the log.
        list += (i ? "," : "") + std::to_string(static_cast<int32_t>(hitIndexes.get(i).number()));
    }
    // An empty list leaves its place blank, so the entry then has two spaces between "revealHits"
    // and the colour.
    record("revealHits " + list + " " + label(color));
    later([this] { dispatchPlain(events::BattleControllerEvent::HITS_REVEALED); });
}

void FakeBattleController::hideHits() {
    record("hideHits");
    later([this] { dispatchPlain(events::BattleControllerEvent::HITS_HIDDEN); });
}

// Logs only: no step is queued and no event follows, so a caller cannot wait on this one. The
// order in the entry is ion, plasma, antimatter, colour, unit.
void FakeBattleController::updateShipHits(int32_t ion, int32_t plasma, int32_t antimatter, const ColorPtr& color,
                                          int32_t unitID) {
    record("updateShipHits " + std::to_string(ion) + " " + std::to_string(plasma) + " " + std::to_string(antimatter) +
           " " + label(color) + " " + std::to_string(unitID));
}

void FakeBattleController::updatePlanetHits(int32_t count, int32_t planetIndex) {
    record("updatePlanetHits " + std::to_string(count) + " " + std::to_string(planetIndex));
}

void FakeBattleController::updateSelectedShipHits(int32_t hull, int32_t maxHull, int32_t ion, int32_t plasma,
                                                  int32_t antimatter, const ColorPtr& color,
                                                  const ShipTypePtr& shipType) {
    // Hull and maximum share one word: hull 1 of 3 with ion 2 starts "updateSelectedShipHits 1/3 2
    // 0 0", followed by the colour and ship type labels.
    record("updateSelectedShipHits " + std::to_string(hull) + "/" + std::to_string(maxHull) + " " +
           std::to_string(ion) + " " + std::to_string(plasma) + " " + std::to_string(antimatter) + " " + label(color) +
           " " + label(shipType));
}

void FakeBattleController::selectShip(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID) {
    record("selectShip " + label(color) + " " + label(shipType) + " " + std::to_string(unitID));
}

void FakeBattleController::deselectShip(const ColorPtr& color, const ShipTypePtr& shipType) {
    record("deselectShip " + label(color) + " " + label(shipType));
}

void FakeBattleController::showGroupButtons(bool showAttack, bool showRetreat, const ShipTypePtr& shipType,
                                            const ColorPtr& color) {
    // flags() makes three digits, so the padding third one is cut off: attack without retreat
    // gives "10". Ship type comes before colour here, the reverse of selectShip.
    record("showGroupButtons " + flags(showAttack, showRetreat, false).substr(0, 2) + " " + label(shipType) + " " +
           label(color));
    later([this] { dispatchPlain(events::BattleControllerEvent::BUTTONS_SHOWN); });
}

void FakeBattleController::hideGroupButtons(const ShipTypePtr& shipType, const ColorPtr& color) {
    record("hideGroupButtons " + label(shipType) + " " + label(color));
    later([this] { dispatchPlain(events::BattleControllerEvent::BUTTONS_HIDDEN); });
}

// The button text changes at once, without settle(), because no animation is modelled for it.
void FakeBattleController::updateCenterPanelButtons(const ColorPtr& color, bool all, bool none) {
    record("updateCenterPanelButtons " + label(color) + " " + flags(all, none, false).substr(0, 2));
    // none is tested before all, so if both are true the button reads "SKIP". With neither set,
    // some shots are still open and it reads "AUTO-ASSIGN".
    sideButton = none ? "SKIP" : all ? "SHOOT" : "AUTO-ASSIGN";
}

// The caller picks the button by passing the event type itself; nothing is checked against
// sideButton or the buttons last shown.
void FakeBattleController::press(const char* buttonEventType) {
    auto event = std::make_shared<events::BattleControllerButtonEvent>(buttonEventType);
    dispatchEvent(*event);
}

// No ship is involved yet, so the event carries a null colour and unit -1 beside the hit index.
void FakeBattleController::pickUpShot(int32_t hitIndex) {
    auto event =
        std::make_shared<events::BattleControllerShipHitEvent>(events::BattleControllerShipHitEvent::PICKED_UP);
    dispatchEvent(event->resetEvent(hitIndex, nullptr, -1));
}

void FakeBattleController::dropOnShip(int32_t hitIndex, const ColorPtr& color, int32_t unitID) {
    // A drop is always preceded by its pick-up, so listeners get PICKED_UP and then ASSIGNED for
    // the same hit index. A test that calls pickUpShot() first as well would send the pick-up
    // twice.
    pickUpShot(hitIndex);
    auto event = std::make_shared<events::BattleControllerShipHitEvent>(events::BattleControllerShipHitEvent::ASSIGNED);
    dispatchEvent(event->resetEvent(hitIndex, color, unitID));
}

// Sends CANCELED alone. Unlike dropOnShip() it does not pick the shot up first, so a test wanting
// the full gesture calls pickUpShot() before it.
void FakeBattleController::cancelShot(int32_t hitIndex) {
    auto event = std::make_shared<events::BattleControllerShipHitEvent>(events::BattleControllerShipHitEvent::CANCELED);
    dispatchEvent(event->resetEvent(hitIndex, nullptr, -1));
}

void FakeBattleController::tapShip(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID) {
    auto event = std::make_shared<events::BattleControllerShipEvent>(events::BattleControllerShipEvent::SELECTED);
    dispatchEvent(event->resetEvent(color, shipType, unitID));
}

// Tapping empty space names no ship, hence the null colour and type and the unit -1.
void FakeBattleController::tapAway() {
    auto event = std::make_shared<events::BattleControllerShipEvent>(events::BattleControllerShipEvent::DESELECTED);
    dispatchEvent(event->resetEvent(nullptr, nullptr, -1));
}

void FakeBattleController::tapShipWeapon(const ColorPtr& color, const ShipTypePtr& shipType, int32_t unitID,
                                         const std::string& weaponID) {
    auto event = std::make_shared<events::BattleControllerShipHitSelectedEvent>(
        events::BattleControllerShipHitSelectedEvent::SELECTED);
    dispatchEvent(event->resetEvent(color, shipType, unitID, weaponID));
}

void FakeBattleController::pickUpPlanetShot(int32_t hitIndex) {
    auto event =
        std::make_shared<events::BattleControllerPlanetHitEvent>(events::BattleControllerPlanetHitEvent::PICKED_UP);
    dispatchEvent(event->resetEvent(hitIndex, nullptr, -1));
}

// Same two-step gesture as dropOnShip(), with planet events and a planet index as the target.
void FakeBattleController::dropOnPlanet(int32_t hitIndex, const ColorPtr& color, int32_t planetIndex) {
    pickUpPlanetShot(hitIndex);
    auto event =
        std::make_shared<events::BattleControllerPlanetHitEvent>(events::BattleControllerPlanetHitEvent::ASSIGNED);
    dispatchEvent(event->resetEvent(hitIndex, color, planetIndex));
}

void FakeBattleController::tapPlanetHits(int32_t planetIndex) {
    auto event = std::make_shared<events::BattleControllerPlanetHitSelectedEvent>(
        events::BattleControllerPlanetHitSelectedEvent::SELECTED);
    dispatchEvent(event->resetEvent(planetIndex));
}

// Loops until the queue is empty rather than over a fixed count, because a listener may request
// another animation while a step runs. Returns 0 when nothing was waiting. A chain in which every
// step queues another would never end.
int FakeBattleController::settle() {
    int ran = 0;
    while (!_later.empty()) {
        // The step is moved out and erased before it runs: running it may push to _later, which
        // can reallocate the vector and destroy a function still executing inside it.
        auto step = std::move(_later.front());
        _later.erase(_later.begin());
        step();
        ++ran;
    }
    return ran;
}

std::vector<std::string> FakeBattleController::callsOf(const std::string& kind) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
        // Compares the whole first word, so "updateShipHits" does not match an "updateShipHitsX"
        // entry. An entry without a space works too: find() gives npos and substr() then returns
        // the full text.
        if (call.substr(0, call.find(' ')) == kind) found.push_back(call);
    }
    return found;
}

}  // namespace humantest
