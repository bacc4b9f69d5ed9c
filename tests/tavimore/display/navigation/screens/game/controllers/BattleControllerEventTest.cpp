/*
 * Checks the events of the battle controller as its listeners see them: the exact type strings,
 * the payload carried by an event object that is used again, and the one type string that two
 * classes share. Heard is the listener of the dispatch tests; it turns each event into a line of
 * text as it arrives. The tests fill an event with resetEvent, dispatch it on a real
 * BattleControllerNode and compare the lines afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using namespace tavimore::display::navigation::screens::game::controllers::event;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

// Listeners are registered by type string, so a changed string would cut off those who use the
// literal text without any compile error. The comparison is by position: a new type has to be
// entered at the same place in both lists.
TEST(BattleControllerEventTest, TheTypeStringsAreExactAndOnlyTheTwoHitSelectedOnesAreShared) {
    const std::vector<std::string> types{BattleControllerEvent::CREATED,
                                         BattleControllerEvent::DESTROYED,
                                         BattleControllerEvent::SHOWN,
                                         BattleControllerEvent::HIDDEN,
                                         BattleControllerEvent::FIRED,
                                         BattleControllerEvent::RECEIVED_FIRE,
                                         BattleControllerEvent::RECEIVED_NUKE,
                                         BattleControllerEvent::SHIPS_DESTROYED,
                                         BattleControllerEvent::SHIPS_RETREATED,
                                         BattleControllerEvent::HITS_REVEALED,
                                         BattleControllerEvent::HITS_HIDDEN,
                                         BattleControllerEvent::BUTTONS_SHOWN,
                                         BattleControllerEvent::BUTTONS_HIDDEN,
                                         BattleControllerButtonEvent::AUTO,
                                         BattleControllerButtonEvent::SKIP,
                                         BattleControllerButtonEvent::SHOOT,
                                         BattleControllerButtonEvent::ATTACK,
                                         BattleControllerButtonEvent::RETREAT,
                                         BattleControllerButtonEvent::HIDE,
                                         BattleControllerShipHitEvent::PICKED_UP,
                                         BattleControllerShipHitEvent::ASSIGNED,
                                         BattleControllerShipHitEvent::CANCELED,
                                         BattleControllerPlanetHitEvent::PICKED_UP,
                                         BattleControllerPlanetHitEvent::ASSIGNED,
                                         BattleControllerPlanetHitEvent::CANCELED,
                                         BattleControllerShipEvent::SELECTED,
                                         BattleControllerShipEvent::DESELECTED,
                                         BattleControllerShipHitSelectedEvent::SELECTED,
                                         BattleControllerPlanetHitSelectedEvent::SELECTED};
    const std::vector<std::string> expected{"createdBattleControllerEvent",
                                            "destroyedBattleControllerEvent",
                                            "shownBattleControllerEvent",
                                            "hiddenBattleControllerEvent",
                                            "firedBattleControllerEvent",
                                            "receivedFireBattleControllerEvent",
                                            "receivedNukeBattleControllerEvent",
                                            "shipsDestroyedBattleControllerEvent",
                                            "shipsRetreatedBattleControllerEvent",
                                            "hitsRevealedBattleControllerEvent",
                                            "hitsHiddenBattleControllerEvent",
                                            "buttonsShownBattleControllerEvent",
                                            "buttonsHiddenBattleControllerEvent",
                                            "autoBattleControllerButtonEvent",
                                            "skipBattleControllerButtonEvent",
                                            "shootBattleControllerButtonEvent",
                                            "attackBattleControllerButtonEvent",
                                            "retreatBattleControllerButtonEvent",
                                            "hideBattleControllerButtonEvent",
                                            "pickedUpBattleControllerShipHitEvent",
                                            "assignedBattleControllerShipHitEvent",
                                            "canceledBattleControllerShipHitEvent",
                                            "pickedUpBattleControllerPlanetHitEvent",
                                            "assignedBattleControllerPlanetHitEvent",
                                            "canceledBattleControllerPlanetHitEvent",
                                            "selectedBattleControllerShipEvent",
                                            "deselectedBattleControllerShipEvent",
                                            "selectedBattleControllerShipHitSelectedEvent",
                                            "selectedBattleControllerShipHitSelectedEvent"};
    // The last two entries are meant to be equal: the planet class uses the type string of the
    // ship class, "Ship" included.
    EXPECT_EQ(types, expected);
    // A set keeps equal strings once, so 29 types give 28 distinct ones. One less than the list
    // means that exactly one pair coincides; a second clash by accident would make it 27 and fail.
    EXPECT_EQ(std::set<std::string>(types.begin(), types.end()).size(), types.size() - 1);
}

// Keeps what the listeners were told, as text made during the dispatch. Keeping pointers to the
// events would not do, because the same object is filled anew for the next dispatch and would then
// show the later values for both.
struct Heard {
    std::vector<std::string> payloads;
    // Writes hit index, colour and unit, as in "3,Second,2", with "none" for a missing colour. The
    // cast is unchecked, so this handler may only be registered for types of
    // BattleControllerShipHitEvent.
    void onShipHit(Event& e) {
        auto& hit = static_cast<BattleControllerShipHitEvent&>(e);
        payloads.push_back(std::to_string(hit.hitIndex()) + "," +
                           (hit.destinationColor() ? hit.destinationColor()->toString() : "none") + "," +
                           std::to_string(hit.unitID()));
        EXPECT_FALSE(e.bubbles());
        // resetEvent isn't given a controller, but one must be set by the time a listener runs.
        EXPECT_NE(hit.controller(), nullptr);
    }
    // Serves the type string that two classes share. The string can't tell them apart, so the
    // class of the object decides, and the fields are read only after the cast has succeeded. An
    // event of another class would leave no line, and the comparison in the test would fail.
    void onSelected(Event& e) {
        if (auto* ship = dynamic_cast<BattleControllerShipHitSelectedEvent*>(&e)) {
            payloads.push_back("ship " + ship->playerColor()->toString() + "," + ship->shipType()->name + "," +
                               std::to_string(ship->unitID()) + "," + ship->weaponID());
        } else if (auto* planet = dynamic_cast<BattleControllerPlanetHitSelectedEvent*>(&e)) {
            payloads.push_back("planet " + std::to_string(planet->planetIndex()));
        }
    }
};

TEST(BattleControllerEventTest, EachDispatchOfTheKeptObjectCarriesItsOwnPayloadOnTheControllerOnly) {
    auto parent = Node::create<quandrel::core::ContainerNode>("Controllers");
    auto controller = Node::create<BattleControllerNode>();
    // The controller needs a parent here: only then could a bubbling event reach a second
    // listener, and the empty list of onParent proves something.
    parent->addNode(controller);
    Heard onController, onParent;
    controller->addEventListener(BattleControllerShipHitEvent::ASSIGNED,
                                 Listener::of(&onController, &Heard::onShipHit));
    parent->addEventListener(BattleControllerShipHitEvent::ASSIGNED, Listener::of(&onParent, &Heard::onShipHit));
    auto kept = std::make_shared<BattleControllerShipHitEvent>(BattleControllerShipHitEvent::ASSIGNED);
    // Before the first resetEvent the object names no target: the unit is -1 and the colour is
    // null.
    EXPECT_EQ(kept->unitID(), -1);
    EXPECT_FALSE(kept->destinationColor());
    controller->dispatchEvent(kept->resetEvent(3, PlayerColor::Second(), 2));
    // The second filling has no colour and no unit. The line "4,none,-1" shows that nothing of
    // "3,Second,2" is left over in the object.
    controller->dispatchEvent(kept->resetEvent(4, nullptr, -1));
    EXPECT_EQ(onController.payloads, (std::vector<std::string>{"3,Second,2", "4,none,-1"}));
    EXPECT_TRUE(onParent.payloads.empty());
    // Filling and clearing are two different things: resetEvent sets the payload for the next
    // dispatch, while reset lets go of the controller, so that an object kept between dispatches
    // no longer points to it.
    kept->reset();
    EXPECT_EQ(kept->controller(), nullptr);
}

TEST(BattleControllerEventTest, AListenerOfTheSharedHitSelectedTypeHearsBothClasses) {
    auto controller = Node::create<BattleControllerNode>();
    Heard heard;
    // Registered through the ship class only. The planet event still arrives, because the two
    // constants are the same string; a listener that expects ships alone has to check the class
    // first.
    controller->addEventListener(BattleControllerShipHitSelectedEvent::SELECTED,
                                 Listener::of(&heard, &Heard::onSelected));
    BattleControllerShipHitSelectedEvent ship(BattleControllerShipHitSelectedEvent::SELECTED);
    BattleControllerPlanetHitSelectedEvent planet(BattleControllerPlanetHitSelectedEvent::SELECTED);
    controller->dispatchEvent(ship.resetEvent(PlayerColor::First(), ShipType::Cruiser(), 5, "plasma-cannon"));
    controller->dispatchEvent(planet.resetEvent(2));
    // The ship type appears by its name, which is "02" for the cruiser, and not as a word. The
    // order of the lines is the order of the dispatches.
    EXPECT_EQ(heard.payloads, (std::vector<std::string>{"ship First,02,5,plasma-cannon", "planet 2"}));
}

}  // namespace
